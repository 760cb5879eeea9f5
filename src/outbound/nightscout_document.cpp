#include "outbound/nightscout_document.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/records.h"
#include "outbound/json_text.h"
#include "outbound/local_instant.h"

namespace glucoplan {
namespace {

using Json = nlohmann::ordered_json;

double Units(long tenths) { return static_cast<double>(tenths) / 10.0; }

// Within one instant: the BG Check, the boluses, the note.
enum class Kind { kCheck, kMealBolus, kCorrectionBolus, kNote };

// A treatment to be written once the list is in time order: what it tells and when (small, as
// thousands of them are sorted).
struct Timed {
  LocalInstant at;
  Kind kind = Kind::kCheck;
  const GlucoseEvent* glucose = nullptr;  // kCheck
  const DoseEvent* dose = nullptr;        // the boluses
  const std::string* note = nullptr;      // kNote
};

// A treatment's first fields; the caller writes the rest and ends the object.
void StartTreatment(JsonText& json, std::string_view event_type, const LocalInstant& at) {
  json.StartObject();
  json.Member("eventType", event_type);
  json.Member("created_at", at.iso());
  json.Member("enteredBy", kExportDevice);
}

void Entry(JsonText& json, const LocalInstant& at, const GlucoseEvent& glucose) {
  json.StartObject();
  json.Member("type", "mbg");
  json.Member("mbg", glucose.mg_per_dl);
  json.Member("date", at.epoch_ms);
  json.Member("dateString", at.iso());
  json.Member("sysTime", at.iso());
  json.Member("device", kExportDevice);
  json.EndObject();
}

void Treatment(JsonText& json, const Timed& timed) {
  switch (timed.kind) {
    case Kind::kCheck:
      StartTreatment(json, "BG Check", timed.at);
      json.Member("glucose", timed.glucose->mg_per_dl);
      json.Member("glucoseType", "Finger");
      json.Member("units", "mg/dl");
      json.Member("notes", GlucoseTimeWords(timed.glucose->time_of_day));
      break;
    case Kind::kMealBolus:
    case Kind::kCorrectionBolus:
      StartTreatment(json, timed.kind == Kind::kMealBolus ? "Meal Bolus" : "Correction Bolus", timed.at);
      json.Member("insulin", Units(timed.dose->tenths));
      json.Member("notes", timed.dose->words);
      break;
    case Kind::kNote:
      StartTreatment(json, "Note", timed.at);
      json.Member("notes", *timed.note);
      break;
  }
  json.EndObject();
}

}  // namespace

const std::string& GlucoseTimeWords(int time_of_day) {
  // Made once: every glucose of an export says one of them.
  static const std::array<std::string, 9> words = [] {
    std::array<std::string, 9> made;
    for (int t = 1; t <= 8; ++t) {
      made[static_cast<std::size_t>(t)] =
          fmt::format("{}; clock time from the patient's usual times", kGlucoseTimeNames[t]);
    }
    return made;
  }();
  return words.at(static_cast<std::size_t>(time_of_day));
}

void WriteNightscoutDocument(JsonText& json, std::span<const DayEvents> days) {
  std::size_t records = 0;
  for (const DayEvents& day : days) records += 2 * day.glucoses.size() + day.doses.size() + day.notes.size();
  json.Reserve(records * 240);  // about the size of a record: the text grows once
  json.StartObject();
  // The entries go out as they come (in time order); the treatments are put in order first.
  json.Key("entries");
  json.StartArray();
  std::vector<Timed> treatments;
  treatments.reserve(records);
  // Notes of one clock time become one note: the site keeps one note per time. The joined
  // notes of every day, kept for the treatments to point at.
  std::map<int, std::string> notes;
  std::deque<std::string> joined_notes;
  for (const DayEvents& day : days) {
    const DayInstants instants(day.date);
    for (const GlucoseEvent& glucose : day.glucoses) {
      const LocalInstant at = instants.At(glucose.minute);
      Entry(json, at, glucose);
      treatments.push_back({at, Kind::kCheck, &glucose, nullptr, nullptr});
    }
    notes.clear();
    const auto add_note = [&notes](int minute, std::string_view text) {
      std::string& joined = notes[minute];
      if (!joined.empty()) joined += ". ";
      joined += text;
    };
    for (const DoseEvent& dose : day.doses) {
      const bool meal = dose.use == DoseUse::kMealBolus;
      if (!meal && dose.use != DoseUse::kCorrectionBolus) {
        add_note(dose.minute, dose.words);
        continue;
      }
      treatments.push_back(
          {instants.At(dose.minute), meal ? Kind::kMealBolus : Kind::kCorrectionBolus, nullptr, &dose, nullptr});
    }
    for (const NoteEvent& event : day.notes) add_note(event.minute, event.text);
    for (auto& [minute, text] : notes) {
      joined_notes.push_back(std::move(text));
      treatments.push_back({instants.At(minute), Kind::kNote, nullptr, nullptr, &joined_notes.back()});
    }
  }
  std::stable_sort(treatments.begin(), treatments.end(), [](const Timed& a, const Timed& b) {
    return std::pair(a.at.epoch_ms, a.kind) < std::pair(b.at.epoch_ms, b.kind);
  });
  json.EndArray();
  json.Key("treatments");
  json.StartArray();
  for (const Timed& timed : treatments) Treatment(json, timed);
  json.EndArray();
  json.EndObject();
}

std::string NightscoutDocumentText(std::span<const DayEvents> days) {
  JsonText json;
  WriteNightscoutDocument(json, days);
  return std::string(json.View());
}

nlohmann::ordered_json NightscoutDocument(std::span<const DayEvents> days) {
  return Json::parse(NightscoutDocumentText(days));
}

}  // namespace glucoplan
