#include "outbound/fhir_bundle.h"

#include <cmath>

#include <fmt/format.h>

#include "common/glucose_unit.h"
#include "outbound/local_instant.h"
#include "outbound/nightscout_document.h"
#include "outbound/stable_ids.h"

namespace glucoplan {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUcum = "http://unitsofmeasure.org";

// A new entry at the end of entries with its fullUrl; its resource, with its type and id, to be
// filled. Objects are filled in place: a bundle has a resource or two for every day.
Json& AddEntry(Json& entries, const std::string& uuid, const char* resource_type) {
  Json& entry = entries.emplace_back(Json::object());
  entry["fullUrl"] = "urn:uuid:" + uuid;
  Json& resource = entry["resource"];
  resource["resourceType"] = resource_type;
  resource["id"] = uuid;
  return resource;
}

void SetGlucoseCode(Json& code, GlucoseUnit unit) {
  const bool mmol = unit == GlucoseUnit::kMmolPerL;
  Json& coding = code["coding"].emplace_back(Json::object());
  coding["system"] = "http://loinc.org";
  coding["code"] = mmol ? "14743-9" : "41653-7";
  coding["display"] = mmol ? "Glucose [Moles/volume] in Capillary blood by Glucometer"
                           : "Glucose [Mass/volume] in Capillary blood by Glucometer";
}

void SetQuantity(Json& quantity, double value, std::string_view unit, std::string_view code) {
  quantity["value"] = value;
  quantity["unit"] = unit;
  quantity["system"] = kUcum;
  quantity["code"] = code;
}

void SetGlucoseQuantity(Json& quantity, int mg_per_dl, GlucoseUnit unit) {
  const std::string_view unit_name = UnitName(unit);
  if (unit == GlucoseUnit::kMgPerDl) {
    quantity["value"] = mg_per_dl;  // a whole number, as the file holds it
    quantity["unit"] = unit_name;
    quantity["system"] = kUcum;
    quantity["code"] = unit_name;
    return;
  }
  // mmol/L with one decimal, as the suite shows it; the nearest double of a tenth prints exactly.
  SetQuantity(quantity, std::round(mg_per_dl / kMgdlPerMmol * 10.0) / 10.0, unit_name, unit_name);
}

void SetPatient(Json& resource, const FhirPatient& patient) {
  Json& identifier = resource["identifier"].emplace_back(Json::object());
  identifier["system"] = kPatientNumberSystem;
  identifier["value"] = std::to_string(patient.number);
  if (!patient.name.empty()) resource["name"].emplace_back(Json::object())["text"] = patient.name;
  if (patient.gender == 'M' || patient.gender == 'F') resource["gender"] = patient.gender == 'M' ? "male" : "female";
  if (patient.birth) {
    resource["birthDate"] = fmt::format("{:04}-{:02}-{:02}", patient.birth->year, patient.birth->month, patient.birth->day);
  }
}

std::string DayName(int patient_number, const FullDate& date) {
  return fmt::format("patient {}/{:04}-{:02}-{:02}", patient_number, date.year, date.month, date.day);
}

// The bundle is named by its patient and the dates of its first and last day.
std::string BundleName(int patient_number, std::span<const DayEvents> days) {
  if (days.empty()) return fmt::format("patient {}/bundle", patient_number);
  return fmt::format("{}/bundle to {}", DayName(patient_number, days.front().date),
                     DayName(patient_number, days.back().date));
}

}  // namespace

nlohmann::ordered_json FhirBundle(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  Json bundle = Json::object();
  bundle["resourceType"] = "Bundle";
  bundle["id"] = StableUuid(BundleName(patient.number, days));
  bundle["type"] = "collection";
  Json& entries = bundle["entry"] = Json::array();
  const std::string patient_uuid = StableUuid(fmt::format("patient {}", patient.number));
  SetPatient(AddEntry(entries, patient_uuid, "Patient"), patient);
  const std::string subject = "urn:uuid:" + patient_uuid;
  for (const DayEvents& day : days) {
    const std::string day_name = DayName(patient.number, day.date);
    for (const GlucoseEvent& glucose : day.glucoses) {
      Json& resource =
          AddEntry(entries, StableUuid(fmt::format("{}/glucose {}", day_name, glucose.time_of_day)), "Observation");
      resource["status"] = "final";
      Json& category = resource["category"].emplace_back(Json::object())["coding"].emplace_back(Json::object());
      category["system"] = "http://terminology.hl7.org/CodeSystem/observation-category";
      category["code"] = "laboratory";
      SetGlucoseCode(resource["code"], unit);
      resource["subject"]["reference"] = subject;
      resource["effectiveDateTime"] = LocalInstantOf(day.date, glucose.minute).iso;
      SetGlucoseQuantity(resource["valueQuantity"], glucose.mg_per_dl, unit);
      resource["note"].emplace_back(Json::object())["text"] = GlucoseTimeWords(glucose.time_of_day);
    }
    for (const DoseEvent& dose : day.doses) {
      Json& resource =
          AddEntry(entries, StableUuid(fmt::format("{}/dose {}", day_name, dose.column)), "MedicationAdministration");
      resource["status"] = "completed";
      resource["medicationCodeableConcept"]["text"] = dose.insulin;
      resource["subject"]["reference"] = subject;
      resource["effectiveDateTime"] = LocalInstantOf(day.date, dose.minute).iso;
      Json& dosage = resource["dosage"];
      dosage["text"] = dose.words;
      const double units = static_cast<double>(dose.tenths) / 10.0;
      if (dose.use == DoseUse::kBasalRate) {
        SetQuantity(dosage["rateQuantity"], units, "IU/h", "[IU]/h");
      } else {
        SetQuantity(dosage["dose"], units, "IU", "[IU]");
      }
    }
  }
  return bundle;
}

}  // namespace glucoplan
