/*
 * Sends one GET or JSON POST through libcurl, which is loaded at the first request, so that the
 * program also starts where the library is not installed. Both calls run through Perform, which
 * checks the address, builds the query, makes the transfer and frees what it took before it words
 * the outcome. A failed transfer becomes a FileProblem; a completed one is returned whatever its
 * HTTP status, which is left to the caller.
 */
#include "common/http_client.h"

#include <cstdlib>

#include <dlfcn.h>

#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

namespace glucoplan {

namespace {

// libcurl's functions as its own header declares them, looked up once.
struct CurlApi {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_escape) easy_escape = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

// Loads the library once for the process, under call_once so that threads may race to the first
// request. A failure is kept too: later calls return nullptr without another try. The library is
// not closed, since the pointers in api lead into it.
const CurlApi* OpenCurl() {
  static std::once_flag once;
  static CurlApi api;
  static bool opened = false;
  std::call_once(once, [] {
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a request.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto find = [&](auto& pointer, const char* name) {
      pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(::dlsym(library, name));
      return pointer != nullptr;
    };
    // The chain stops at the first name not found, leaving later pointers null, so api is handed
    // out only when all of it held. global_init comes last because it is called through a pointer
    // found earlier in the chain.
    opened = find(api.global_init, "curl_global_init") && find(api.easy_init, "curl_easy_init") &&
             find(api.easy_setopt, "curl_easy_setopt") && find(api.easy_perform, "curl_easy_perform") &&
             find(api.easy_getinfo, "curl_easy_getinfo") && find(api.easy_cleanup, "curl_easy_cleanup") &&
             find(api.easy_escape, "curl_easy_escape") && find(api.free, "curl_free") &&
             find(api.slist_append, "curl_slist_append") && find(api.slist_free_all, "curl_slist_free_all") &&
             find(api.easy_strerror, "curl_easy_strerror") && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  });
  return opened ? &api : nullptr;
}

// Borrows the text it fills, so the response must outlive the transfer.
struct Body {
  std::string* text;
  std::size_t largest;
  bool too_large = false;
};

// Called by libcurl for each piece of the body; data has no closing zero, so the length counts.
// The limit is tested before the piece is added: with a largest of 10 and 8 bytes held, 2 more are
// taken and 3 end the transfer.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
  Body& body = *static_cast<Body*>(user);
  const std::size_t n = size * count;
  if (body.text->size() + n > body.largest) {
    body.too_large = true;
    return 0;  // ends the transfer
  }
  body.text->append(data, n);
  return n;
}

// The address as messages show it: the scheme, host and path, never a query.
std::string Shown(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// A null json_body makes a GET. From easy_init to easy_cleanup there is no early return, so the
// handle and the header list are freed on every outcome; a new return in between would leak them.
Expected<HttpResponse> Perform(const HttpRequest& request, const std::string* json_body) {
  const CurlApi* curl = OpenCurl();
  if (curl == nullptr) {
    return FileProblem{
        "The network library libcurl (libcurl.so.4) is not installed: install the package "
        "libcurl4 to reach a site."};
  }
  if (!request.url.starts_with("https://") && !request.url.starts_with("http://")) {
    return FileProblem{fmt::format("The address {} is no http:// or https:// address.", Shown(request.url))};
  }
  CURL* handle = curl->easy_init();
  if (handle == nullptr) return FileProblem{"The network library could not start a request."};
  // The query, each value escaped by libcurl.
  std::string url = request.url;
  auto parameters = request.query;
  if (request.token) parameters.emplace_back("token", *request.token);
  // An address that already has a query is continued with '&'; otherwise the first parameter takes
  // '?' and the later ones '&'.
  char separator = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [name, value] : parameters) {
    // Escaping keeps a value from ending its parameter: "a&b" is sent as "a%26b".
    char* escaped_name = curl->easy_escape(handle, name.c_str(), static_cast<int>(name.size()));
    char* escaped_value = curl->easy_escape(handle, value.c_str(), static_cast<int>(value.size()));
    if (escaped_name != nullptr && escaped_value != nullptr) {
      url += separator;
      url += escaped_name;
      url += '=';
      url += escaped_value;
      separator = '&';
    }
    // libcurl allocated these strings, so its own free must release them; it accepts null.
    curl->free(escaped_name);
    curl->free(escaped_value);
  }

  HttpResponse response;
  Body body{&response.body, request.largest_body};
  char error[CURL_ERROR_SIZE] = {};
  curl_slist* headers = curl->slist_append(nullptr, "Accept: application/json");
  if (json_body != nullptr) headers = curl->slist_append(headers, "Content-Type: application/json");
  curl->easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);  // a token goes to the host named only
  // Keeps libcurl from using signals for its timeouts, which would disturb other threads.
  curl->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, request.connect_timeout_seconds);
  curl->easy_setopt(handle, CURLOPT_TIMEOUT, request.timeout_seconds);
  curl->easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl->easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl->easy_setopt(handle, CURLOPT_USERAGENT, "glucoplan");
  curl->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl->easy_setopt(handle, CURLOPT_WRITEDATA, &body);
  // libcurl keeps only the pointers to error, body and headers, so these must live until the
  // handle is cleaned up.
  curl->easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  if (json_body != nullptr) {
    // Setting the fields turns the request into a POST. The text is not copied and must stay alive
    // through the transfer; the size goes along so that its length is not sought by a closing
    // zero.
    curl->easy_setopt(handle, CURLOPT_POSTFIELDS, json_body->c_str());
    curl->easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json_body->size()));
  }
  const CURLcode code = curl->easy_perform(handle);
  curl->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
  char* content_type = nullptr;
  if (curl->easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK && content_type != nullptr) {
    // Copied now because the pointer belongs to the handle and dies with easy_cleanup.
    response.content_type = content_type;
  }
  curl->easy_cleanup(handle);
  curl->slist_free_all(headers);
  const std::string shown = Shown(request.url);
  // Looked at before the code: stopping in TakeBody makes libcurl report a write error, which
  // would otherwise come out as a general failure.
  if (body.too_large) {
    // The shift gives whole megabytes: 5242880 becomes 5, and a limit under one megabyte becomes 0
    // and is named in bytes.
    const std::size_t mb = request.largest_body >> 20;
    return FileProblem{fmt::format("The answer of {} is larger than {}: not read.", shown,
                                   mb != 0 ? fmt::format("{} MB", mb) : fmt::format("{} bytes", request.largest_body))};
  }
  switch (code) {
    // OK means that the transfer completed, so a 404 or an unfollowed redirect arrives here as a
    // response with its status.
    case CURLE_OK: return response;
    case CURLE_OPERATION_TIMEDOUT:
      return FileProblem{fmt::format("{} did not answer in time ({} seconds).", shown, request.timeout_seconds)};
    case CURLE_COULDNT_RESOLVE_HOST: return FileProblem{fmt::format("The host of {} is not known.", shown)};
    case CURLE_COULDNT_CONNECT: return FileProblem{fmt::format("{} could not be reached (no answer).", shown)};
    default: {
      // libcurl's own words name the host or the certificate, never the query with the token.
      const std::string why = error[0] != '\0' ? std::string(error) : std::string(curl->easy_strerror(code));
      // Cut at the first question mark or line break, so that an address quoted in the words loses
      // its query and the message stays on one line.
      return FileProblem{fmt::format("{} could not be read: {}.", shown, why.substr(0, why.find_first_of("?\n")))};
    }
  }
}

}  // namespace

Expected<HttpResponse> HttpGet(const HttpRequest& request) { return Perform(request, nullptr); }

Expected<HttpResponse> HttpPostJson(const HttpRequest& request, const std::string& json_body) {
  return Perform(request, &json_body);
}

// A typed token wins over the environment, even an empty one; an empty variable counts as not set.
std::optional<std::string> SiteToken(const std::optional<std::string>& typed) {
  if (typed) return typed;
  const char* value = std::getenv(kTokenVariable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace glucoplan
