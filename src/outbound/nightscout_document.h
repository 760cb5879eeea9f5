// A patient's days as a Nightscout site takes them over its REST API v1: `entries` (each glucose
// as a meter reading, `type` "mbg") and `treatments` (each glucose again as a "BG Check", the
// regular doses as "Meal Bolus" and "Correction Bolus", everything else as "Note"). Insulin
// that is not regular (intermediate, ULTRALENTE, the pump's basal rate) is never put in
// `insulin`, where the site would count it as a bolus: it is told in a note. Pure.
//
// A site keeps one entry per `sysTime` and `type` and one treatment per `created_at` and
// `eventType`; the document holds each such pair once (the notes of one clock time are one
// note), so sending the same days again replaces what is there instead of adding a copy.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "outbound/day_events.h"
#include "outbound/json_text.h"

namespace glucoplan {

inline constexpr const char* kExportDevice = "glucoplan";

// {"entries": [...], "treatments": [...]}, each in time order: written to json, as the compact
// JSON text, and the same as a tree (for the upload, which sends it in batches).
void WriteNightscoutDocument(JsonText& json, std::span<const DayEvents> days);
std::string NightscoutDocumentText(std::span<const DayEvents> days);
nlohmann::ordered_json NightscoutDocument(std::span<const DayEvents> days);

// The words that say where a glucose's clock time comes from ("before breakfast; clock time
// from the patient's usual times").
const std::string& GlucoseTimeWords(int time_of_day);

}  // namespace glucoplan
