#include "outbound/nightscout_document.h"

#include <algorithm>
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

// A treatment dumped, with what puts it in its place in the list.
struct Timed {
  std::int64_t epoch_ms = 0;
  int order = 0;  // within one instant: BG Check, boluses, note
  std::string dumped;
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

std::string GlucoseTimeWords(int time_of_day) {
  return fmt::format("{}; clock time from the patient's usual times", GLUCOSE_TIME_NAMES[time_of_day]);
}

std::string NightscoutDocumentText(std::span<const DayEvents> days) {
  std::string out;
  JsonObjectText document(out);
  // The entries go out as they come (in time order); the treatments are put in order at the end.
  document.OpenList("entries");
  std::vector<Timed> treatments;
  Json entry = EntryRecord();
  Json check = CheckRecord();
  Json meal_bolus = BolusRecord("Meal Bolus");
  Json correction_bolus = BolusRecord("Correction Bolus");
  Json note = NoteRecord();
  std::string joined;
  for (const DayEvents& day : days) {
    for (const GlucoseEvent& glucose : day.glucoses) {
      const LocalInstant at = LocalInstantOf(day.date, glucose.minute);
      entry["mbg"] = glucose.mg_per_dl;
      entry["date"] = at.epoch_ms;
      SetText(entry["dateString"], at.iso);
      SetText(entry["sysTime"], at.iso);
      document.Item(entry);
      SetTime(check, at);
      check["glucose"] = glucose.mg_per_dl;
      SetText(check["notes"], GlucoseTimeWords(glucose.time_of_day));
      treatments.push_back({at.epoch_ms, 0, check.dump()});
    }
    // Notes of one clock time become one note: the site keeps one note per time.
    std::map<int, std::vector<std::string_view>> notes;
    for (const DoseEvent& dose : day.doses) {
      const bool meal = dose.use == DoseUse::kMealBolus;
      if (!meal && dose.use != DoseUse::kCorrectionBolus) {
        notes[dose.minute].push_back(dose.words);
        continue;
      }
      const LocalInstant at = LocalInstantOf(day.date, dose.minute);
      Json& given = meal ? meal_bolus : correction_bolus;
      SetTime(given, at);
      given["insulin"] = Units(dose.tenths);
      SetText(given["notes"], dose.words);
      treatments.push_back({at.epoch_ms, meal ? 1 : 2, given.dump()});
    }
    for (const NoteEvent& event : day.notes) notes[event.minute].push_back(event.text);
    for (const auto& [minute, texts] : notes) {
      const LocalInstant at = LocalInstantOf(day.date, minute);
      SetTime(note, at);
      joined.clear();
      for (const std::string_view text : texts) {
        if (!joined.empty()) joined += ". ";
        joined += text;
      }
      SetText(note["notes"], joined);
      treatments.push_back({at.epoch_ms, 3, note.dump()});
    }
  }
  std::stable_sort(treatments.begin(), treatments.end(), [](const Timed& a, const Timed& b) {
    return std::pair(a.epoch_ms, a.order) < std::pair(b.epoch_ms, b.order);
  });
  document.CloseList();
  document.OpenList("treatments");
  for (const Timed& timed : treatments) document.DumpedItem(timed.dumped);
  document.CloseList();
  document.Close();
  return out;
}

nlohmann::ordered_json NightscoutDocument(std::span<const DayEvents> days) {
  return Json::parse(NightscoutDocumentText(days));
}

}  // namespace glucoplan
