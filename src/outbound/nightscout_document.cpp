#include "outbound/nightscout_document.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "common/records.h"
#include "outbound/local_instant.h"

namespace glucoplan {
namespace {

using Json = nlohmann::ordered_json;

double Units(long tenths) { return static_cast<double>(tenths) / 10.0; }

struct Timed {
  std::int64_t epoch_ms = 0;
  int order = 0;  // within one instant: BG Check, boluses, note
  Json treatment;
};

// A treatment's first fields; objects are filled in place (a document has thousands).
Json Treatment(std::string_view event_type, const LocalInstant& at) {
  Json treatment = Json::object();
  treatment["eventType"] = event_type;
  treatment["created_at"] = at.iso;
  treatment["enteredBy"] = kExportDevice;
  return treatment;
}

}  // namespace

std::string GlucoseTimeWords(int time_of_day) {
  return fmt::format("{}; clock time from the patient's usual times", GLUCOSE_TIME_NAMES[time_of_day]);
}

nlohmann::ordered_json NightscoutDocument(std::span<const DayEvents> days) {
  Json entries = Json::array();
  std::vector<Timed> treatments;
  for (const DayEvents& day : days) {
    for (const GlucoseEvent& glucose : day.glucoses) {
      const LocalInstant at = LocalInstantOf(day.date, glucose.minute);
      Json& entry = entries.emplace_back(Json::object());
      entry["type"] = "mbg";
      entry["mbg"] = glucose.mg_per_dl;
      entry["date"] = at.epoch_ms;
      entry["dateString"] = at.iso;
      entry["sysTime"] = at.iso;
      entry["device"] = kExportDevice;
      Json check = Treatment("BG Check", at);
      check["glucose"] = glucose.mg_per_dl;
      check["glucoseType"] = "Finger";
      check["units"] = "mg/dl";
      check["notes"] = GlucoseTimeWords(glucose.time_of_day);
      treatments.push_back({at.epoch_ms, 0, std::move(check)});
    }
    // Notes of one clock time become one note: the site keeps one note per time.
    std::map<int, std::vector<std::string>> notes;
    for (const DoseEvent& dose : day.doses) {
      const bool bolus = dose.use == DoseUse::kMealBolus || dose.use == DoseUse::kCorrectionBolus;
      if (!bolus) {
        notes[dose.minute].push_back(dose.words);
        continue;
      }
      const LocalInstant at = LocalInstantOf(day.date, dose.minute);
      Json given = Treatment(dose.use == DoseUse::kMealBolus ? "Meal Bolus" : "Correction Bolus", at);
      given["insulin"] = Units(dose.tenths);
      given["notes"] = dose.words;
      treatments.push_back({at.epoch_ms, dose.use == DoseUse::kMealBolus ? 1 : 2, std::move(given)});
    }
    for (const NoteEvent& note : day.notes) notes[note.minute].push_back(note.text);
    for (const auto& [minute, texts] : notes) {
      const LocalInstant at = LocalInstantOf(day.date, minute);
      Json note = Treatment("Note", at);
      std::string joined;
      for (const std::string& text : texts) joined += (joined.empty() ? "" : ". ") + text;
      note["notes"] = joined;
      treatments.push_back({at.epoch_ms, 3, std::move(note)});
    }
  }
  std::stable_sort(treatments.begin(), treatments.end(), [](const Timed& a, const Timed& b) {
    return std::pair(a.epoch_ms, a.order) < std::pair(b.epoch_ms, b.order);
  });
  Json document = Json::object();
  document["entries"] = std::move(entries);
  Json& list = document["treatments"] = Json::array();
  for (Timed& timed : treatments) list.push_back(std::move(timed.treatment));
  return document;
}

}  // namespace glucoplan
