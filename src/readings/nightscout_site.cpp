/*
 * Fetches a period's readings from a Nightscout site with two GET requests, the entries and then
 * the BG checks, and passes each answer through ReadNightscoutJson. The record numbering and the
 * set of meter readings carry over from the first answer to the second, so a fingerstick found in
 * both reaches the sink once. The first failure ends the read with a problem. By then the sink may
 * already have readings from the earlier answer, so a caller must not act on them until the result
 * is good.
 */
#include "readings/nightscout_site.h"

#include <sstream>

#include <fmt/format.h>

#include "common/http_client.h"

namespace glucoplan {

namespace {

// Writes the instant in UTC with its milliseconds dropped. Each division rounds down for negative
// values too: -1 ms gives second -1, minute -1 and day -1, so of_day is 86399 and the time reads
// 23:59:59 of the day before.
std::string IsoInstant(std::int64_t ms) {
  const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const std::int64_t minute = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
  const std::int64_t day = minute >= 0 ? minute / 1440 : -((-minute + 1439) / 1440);
  const CivilDate date = CivilDateOfDay(day);
  const int of_day = static_cast<int>(seconds - day * 86400);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000Z", date.year, date.month, date.day, of_day / 3600,
                     of_day / 60 % 60, of_day % 60);
}

// One request to make: the path put after the site, and its query.
struct Answer {
  const char* path;
  std::vector<std::pair<std::string, std::string>> query;
};

}  // namespace

Expected<JsonSourceRead> ReadNightscoutSite(const SiteRequest& request, const LocalZone& zone,
                                            const std::function<void(const Reading&)>& sink) {
  std::string site = request.url;
  while (site.ends_with('/')) site.pop_back();
  // Anything after a "?" or "#" would take in the path appended below, so the request would not go
  // to the API.
  if (site.find_first_of("?#") != std::string::npos) {
    return FileProblem{"--nightscout takes the site's address alone (the token goes with --token)."};
  }
  // At most a record a minute from each of two uploaders, and some over.
  const std::string count = std::to_string((request.to_ms - request.from_ms) / 60'000 * 2 + 1000);
  // Both requests use the same count: a period of 86,400,000 ms gives 1440 * 2 + 1000 = 3880.
  const Answer answers[] = {
      {"/api/v1/entries.json",
       {{"find[date][$gte]", std::to_string(request.from_ms)},
        {"find[date][$lte]", std::to_string(request.to_ms)},
        {"count", count}}},
      {"/api/v1/treatments.json",
       {{"find[eventType]", "BG Check"},
        {"find[created_at][$gte]", IsoInstant(request.from_ms)},
        {"find[created_at][$lte]", IsoInstant(request.to_ms)},
        {"count", count}}},
  };
  JsonSourceRead all;
  int next_record = 1;
  MeterReadingsSeen seen;  // a fingerstick the site has as an entry and as a BG Check is one
  for (const Answer& answer : answers) {
    HttpRequest http{site + answer.path, answer.query, request.token};
    http.timeout_seconds = request.timeout_seconds;
    auto response = HttpGet(http);
    if (!response) return response.problem();
    const std::string shown = site + answer.path;
    if (response->status == 401 || response->status == 403) {
      return FileProblem{
          fmt::format("{} refused the access token (HTTP {}): give --token with a token that may "
                      "read the site.",
                      shown, response->status)};
    }
    if (response->status != 200) {
      return FileProblem{fmt::format("{} answered HTTP {} instead of its records.", shown, response->status)};
    }
    // Looks only at the first character that is not blank, so a web page beginning with "<" gets
    // this message rather than a parser error.
    const auto first = response->body.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (response->body[first] != '[' && response->body[first] != '{')) {
      return FileProblem{fmt::format("{} does not answer as a Nightscout site (no list of records).", site)};
    }
    std::istringstream body(std::move(response->body));
    JsonSourceRead read = ReadNightscoutJson(body, zone, sink, next_record, &seen);
    if (!read.bad_json.empty()) {
      return FileProblem{fmt::format("The answer of {} is no JSON list of records ({}).", shown, read.bad_json)};
    }
    // Every record falls in exactly one of these counts, so the sum is the length of the answer. A
    // sum equal to the count asked for may mean that the site cut the list short, so it is
    // refused.
    const std::size_t records = read.counts.readings + read.counts.skipped + read.counts.problems;
    if (std::to_string(records) == count) {
      return FileProblem{
          fmt::format("{} gave as many records as were asked for: narrow the period with --from and --to.", shown)};
    }
    // After 5 entries the first treatment is number 6.
    next_record += static_cast<int>(records);
    all.counts.readings += read.counts.readings;
    all.counts.skipped += read.counts.skipped;
    all.counts.problems += read.counts.problems;
    for (auto& problem : read.problems) {
      // Each read may bring up to kProblemsKept problems, so the limit is applied again to the two
      // together.
      if (all.problems.size() < kProblemsKept) all.problems.push_back(std::move(problem));
    }
  }
  return all;
}

}  // namespace glucoplan
