// The suite's one way to the network: GET and POST of JSON over HTTP(S) through libcurl, which is
// opened (dlopen "libcurl.so.4") the first time a request is made, so that no other start of the
// suite loads it. Without libcurl a request fails with a message saying what to install.
// An access token goes as the query parameter "token" (as the sites' REST API v1 takes
// it): it is never part of a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/result.h"

namespace glucoplan {

struct HttpRequest {
  std::string url;                                         // http:// or https://, without a query
  std::vector<std::pair<std::string, std::string>> query;  // escaped by libcurl
  std::optional<std::string> token;                        // sent as "token", never shown
  long connect_timeout_seconds = 10;
  long timeout_seconds = 60;
  std::size_t largest_body = 256u << 20;  // an answer beyond it is refused, not held
};

struct HttpResponse {
  long status = 0;  // the HTTP status, 200 ...
  std::string content_type;
  std::string body;
};

// The name of the environment variable that holds a site's access token when --token is not
// given: a command line is visible to every user of the machine (ps), the environment of a
// process only to its owner.
inline constexpr const char* kTokenVariable = "NIGHTSCOUT_TOKEN";
// The token of a site: the one typed with --token, else the environment's (nullopt: neither, or
// an empty variable).
std::optional<std::string> SiteToken(const std::optional<std::string>& typed);

// The answer of the site, whatever its status; a problem (one sentence, no token in it) when no
// answer came: libcurl missing, no connection, a time-out, an answer too large.
Expected<HttpResponse> HttpGet(const HttpRequest& request);
// The same with json_body sent as "application/json".
Expected<HttpResponse> HttpPostJson(const HttpRequest& request, const std::string& json_body);

}  // namespace glucoplan
