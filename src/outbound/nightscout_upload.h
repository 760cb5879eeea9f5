// Sending a Nightscout document to a site over its REST API v1: the entries to
// `api/v1/entries`, the treatments to `api/v1/treatments`, each as one JSON array in a POST,
// with the access token as the `token` query parameter. The site keeps one entry per `sysTime`
// and `type` and one treatment per `created_at` and `eventType` (it updates what it has), so
// the same days sent again leave one copy.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace glucoplan {

struct UploadResult {
  std::string problem;  // empty when both were taken; else what went wrong, the token never in it
  std::string site;     // the site's address as shown (without the token)
  int entries = 0;
  int treatments = 0;
};

UploadResult UploadToNightscout(std::string_view site, std::string_view token, const nlohmann::ordered_json& document);

}  // namespace glucoplan
