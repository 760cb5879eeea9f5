// Sending a Nightscout document to a site over its REST API v1: the entries to
// `api/v1/entries`, the treatments to `api/v1/treatments`, as JSON arrays of at most
// kUploadBatch records a POST, the access token as the `token` query parameter
// (common/http_client.h). The site keeps one entry per `sysTime` and `type` and one treatment
// per `created_at` and `eventType`, updating the one it has; the document holds each pair once,
// so the same days sent again leave one copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace glucoplan {

inline constexpr std::size_t kUploadBatch = 500;

struct UploadResult {
  std::string problem;  // empty when the site took everything; else what went wrong (never the token)
  std::string site;     // the site's address as given, without a trailing "/"
  std::size_t entries = 0;
  std::size_t treatments = 0;
};

// site: "https://example.org" or with a path below which the site lives; no query (the
// token is given apart). token may be empty for a site open to writing.
UploadResult UploadToNightscout(std::string_view site, std::string_view token, const nlohmann::ordered_json& document);

}  // namespace glucoplan
