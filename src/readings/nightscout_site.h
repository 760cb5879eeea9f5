// The readings of a period from a Nightscout site over its REST API v1: the entries
// (/api/v1/entries.json, find[date][$gte] and [$lte] in milliseconds) and the BG checks among
// the treatments (/api/v1/treatments.json, eventType "BG Check", find[created_at][$gte] and
// [$lte]), each asked with a count large enough for every record of the period (a site gives 10
// when no count is sent). The access token goes with each request; it is never shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/result.h"
#include "readings/nightscout_json.h"

namespace glucoplan {

struct SiteRequest {
  std::string url;  // the site, such as https://example.org
  std::optional<std::string> token;
  std::int64_t from_ms = 0;  // the period, as instants in milliseconds since 1970
  std::int64_t to_ms = 0;
  long timeout_seconds = 60;
};

// The records of both answers, counted on from the entries to the treatments; a problem naming
// what went wrong (no answer, the token refused, no Nightscout site, an answer of bad JSON).
Expected<JsonSourceRead> ReadNightscoutSite(const SiteRequest& request, const LocalZone& zone,
                                            const std::function<void(const Reading&)>& sink);

}  // namespace glucoplan
