#include "outbound/nightscout_document.h"

#include <algorithm>
#include <array>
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

// A treatment to be written once the list is in time order: what it tells and when.
struct Timed {
  LocalInstant at;
  Kind kind = Kind::kCheck;
  const GlucoseEvent* glucose = nullptr;  // kCheck
  const DoseEvent* dose = nullptr;        // the boluses
  std::string note;                       // kNote
};

// The records of one kind share all but a few values: each kind is built once and only those
// values are set for each record (no objects made and freed for each).
void SetText(Json& slot, std::string_view text) { slot.get_ref<std::string&>().assign(text); }

// A treatment's first fields.
Json Treatment(std::string_view event_type) {
  Json treatment = ObjectWithRoom(7);
  treatment["eventType"] = event_type;
  treatment["created_at"] = "";
  treatment["enteredBy"] = kExportDevice;
  return treatment;
}

void SetTime(Json& treatment, const LocalInstant& at) { SetText(treatment["created_at"], at.iso); }

Json EntryRecord() {
  Json entry = ObjectWithRoom(6);
  entry["type"] = "mbg";
  entry["mbg"] = 0;
  entry["date"] = std::int64_t{0};
  entry["dateString"] = "";
  entry["sysTime"] = "";
  entry["device"] = kExportDevice;
  return entry;
}

Json CheckRecord() {
  Json check = Treatment("BG Check");
  check["glucose"] = 0;
  check["glucoseType"] = "Finger";
  check["units"] = "mg/dl";
  check["notes"] = "";
  return check;
}

Json BolusRecord(std::string_view event_type) {
  Json given = Treatment(event_type);
  given["insulin"] = 0.0;
  given["notes"] = "";
  return given;
}

Json NoteRecord() {
  Json note = Treatment("Note");
  note["notes"] = "";
  return note;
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

std::string NightscoutDocumentText(std::span<const DayEvents> days) {
  std::string out;
  std::size_t records = 0;
  for (const DayEvents& day : days) records += 2 * day.glucoses.size() + day.doses.size() + day.notes.size();
  out.reserve(records * 240);  // about the size of a record: the text grows once
  JsonObjectText document(out);
  // The entries go out as they come (in time order); the treatments are put in order first.
  document.OpenList("entries");
  std::vector<Timed> treatments;
  Json entry = EntryRecord();
  for (const DayEvents& day : days) {
    for (const GlucoseEvent& glucose : day.glucoses) {
      const LocalInstant at = LocalInstantOf(day.date, glucose.minute);
      entry["mbg"] = glucose.mg_per_dl;
      entry["date"] = at.epoch_ms;
      SetText(entry["dateString"], at.iso);
      SetText(entry["sysTime"], at.iso);
      document.Item(entry);
      treatments.push_back({at, Kind::kCheck, &glucose, nullptr, {}});
    }
    // Notes of one clock time become one note: the site keeps one note per time.
    std::map<int, std::string> notes;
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
      treatments.push_back({LocalInstantOf(day.date, dose.minute),
                            meal ? Kind::kMealBolus : Kind::kCorrectionBolus,
                            nullptr,
                            &dose,
                            {}});
    }
    for (const NoteEvent& event : day.notes) add_note(event.minute, event.text);
    for (auto& [minute, text] : notes) {
      treatments.push_back({LocalInstantOf(day.date, minute), Kind::kNote, nullptr, nullptr, std::move(text)});
    }
  }
  std::stable_sort(treatments.begin(), treatments.end(), [](const Timed& a, const Timed& b) {
    return std::pair(a.at.epoch_ms, a.kind) < std::pair(b.at.epoch_ms, b.kind);
  });
  document.CloseList();
  document.OpenList("treatments");
  Json check = CheckRecord();
  Json meal_bolus = BolusRecord("Meal Bolus");
  Json correction_bolus = BolusRecord("Correction Bolus");
  Json note = NoteRecord();
  for (const Timed& timed : treatments) {
    switch (timed.kind) {
      case Kind::kCheck:
        SetTime(check, timed.at);
        check["glucose"] = timed.glucose->mg_per_dl;
        SetText(check["notes"], GlucoseTimeWords(timed.glucose->time_of_day));
        document.Item(check);
        break;
      case Kind::kMealBolus:
      case Kind::kCorrectionBolus: {
        Json& given = timed.kind == Kind::kMealBolus ? meal_bolus : correction_bolus;
        SetTime(given, timed.at);
        given["insulin"] = Units(timed.dose->tenths);
        SetText(given["notes"], timed.dose->words);
        document.Item(given);
        break;
      }
      case Kind::kNote:
        SetTime(note, timed.at);
        SetText(note["notes"], timed.note);
        document.Item(note);
        break;
    }
  }
  document.CloseList();
  document.Close();
  return out;
}

nlohmann::ordered_json NightscoutDocument(std::span<const DayEvents> days) {
  return Json::parse(NightscoutDocumentText(days));
}

}  // namespace glucoplan
