/*
 * Checks a site's address, then POSTs a document's entries and after them its treatments in
 * batches, one request at a time. Each answer is judged before the next batch goes out, and the
 * first problem ends the whole upload, so treatments are sent only once the entries were taken.
 * Problems travel up as text, with an empty string for success, and UploadToNightscout adds which
 * kind of record failed.
 */
#include "outbound/nightscout_upload.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/http_client.h"

namespace glucoplan {
namespace {

// What went wrong with an answer of the site to a POST of its records; empty when it took them.
std::string AnswerProblem(const std::string& address, const HttpResponse& answer) {
  if (answer.status == 401 || answer.status == 403) {
    return fmt::format("the site refused the access token (HTTP {}): give one that may write with --token",
                       answer.status);
  }
  if (answer.status == 404) return fmt::format("{} is not a Nightscout site's API (HTTP 404)", address);
  if (answer.status < 200 || answer.status > 299) return fmt::format("{} answered HTTP {}", address, answer.status);
  // A site answers with the records it keeps; anything else (a login page, a proxy's notice)
  // means the records did not reach Nightscout.
  const auto body = nlohmann::json::parse(answer.body, nullptr, false);
  // Parsing with exceptions off gives a discarded value for text that is no JSON. A bare string or
  // number is valid JSON but is turned down too.
  if (body.is_discarded() || !(body.is_array() || body.is_object())) {
    return fmt::format("the answer of {} is not Nightscout's (no JSON): nothing can be known to be sent", address);
  }
  return "";
}

std::string Post(const std::string& address, std::string_view token, const nlohmann::ordered_json& records) {
  HttpRequest request;
  request.url = address;
  if (!token.empty()) request.token = std::string(token);
  request.connect_timeout_seconds = 10;
  request.timeout_seconds = 60;
  request.largest_body = 64u << 20;
  // 1200 records go as 0-499, 500-999 and 1000-1199; an empty list makes no request and so counts
  // as sent.
  for (std::size_t from = 0; from < records.size(); from += kUploadBatch) {
    const auto to = std::min(records.size(), from + kUploadBatch);
    const nlohmann::ordered_json batch(records.begin() + static_cast<std::ptrdiff_t>(from),
                                       records.begin() + static_cast<std::ptrdiff_t>(to));
    const Expected<HttpResponse> answer = HttpPostJson(request, batch.dump());
    if (!answer) return answer.problem().message;
    if (std::string problem = AnswerProblem(address, *answer); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace

UploadResult UploadToNightscout(std::string_view site, std::string_view token, const nlohmann::ordered_json& document) {
  UploadResult result;
  while (site.ends_with('/')) site.remove_suffix(1);
  result.site = std::string(site);
  if (site.find_first_of("?#") != std::string_view::npos) {
    result.problem = "--nightscout wants the site's address without a query (the token goes with --token)";
    // The address may carry a token in its query, so neither the message nor the result repeats
    // it.
    result.site.clear();
    return result;
  }
  if (!site.starts_with("https://") && !site.starts_with("http://")) {
    result.problem = fmt::format("--nightscout wants the site's address (https://...), not \"{}\"", site);
    return result;
  }
  for (const char* kind : {"entries", "treatments"}) {
    // at() throws when the document lacks the key, so both lists must be present, even if empty.
    const auto& records = document.at(kind);
    if (std::string problem = Post(result.site + "/api/v1/" + kind, token, records); !problem.empty()) {
      if (problem.ends_with('.')) problem.pop_back();  // the sentence goes on
      result.problem = fmt::format(
          "sending the {} to Nightscout: {}; what the site took stays there, and the same "
          "days sent again add no copy",
          kind, problem);
      return result;
    }
  }
  // Set only after both lists went through; these count the records sent, not the ones new to the
  // site.
  result.entries = document.at("entries").size();
  result.treatments = document.at("treatments").size();
  return result;
}

}  // namespace glucoplan
