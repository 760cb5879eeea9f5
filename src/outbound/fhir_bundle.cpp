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

Json Entry(const std::string& uuid, Json resource) {
  return Json{{"fullUrl", "urn:uuid:" + uuid}, {"resource", std::move(resource)}};
}

Json GlucoseCode(GlucoseUnit unit) {
  const bool mmol = unit == GlucoseUnit::kMmolPerL;
  return Json{{"coding", Json::array({Json{
                             {"system", "http://loinc.org"},
                             {"code", mmol ? "14743-9" : "41653-7"},
                             {"display", mmol ? "Glucose [Moles/volume] in Capillary blood by Glucometer"
                                              : "Glucose [Mass/volume] in Capillary blood by Glucometer"},
                         }})}};
}

Json GlucoseQuantity(int mg_per_dl, GlucoseUnit unit) {
  const std::string unit_name(UnitName(unit));
  Json quantity{{"value", mg_per_dl}, {"unit", unit_name}, {"system", kUcum}, {"code", unit_name}};
  // mmol/L with one decimal, as the suite shows it; the nearest double of a tenth prints exactly.
  if (unit == GlucoseUnit::kMmolPerL) quantity["value"] = std::round(mg_per_dl / kMgdlPerMmol * 10.0) / 10.0;
  return quantity;
}

Json PatientResource(const FhirPatient& patient, const std::string& uuid) {
  Json resource{{"resourceType", "Patient"},
                {"id", uuid},
                {"identifier", Json::array({Json{{"system", kPatientNumberSystem},
                                                 {"value", std::to_string(patient.number)}}})}};
  if (!patient.name.empty()) resource["name"] = Json::array({Json{{"text", patient.name}}});
  if (patient.gender == 'M' || patient.gender == 'F') resource["gender"] = patient.gender == 'M' ? "male" : "female";
  if (patient.birth) {
    resource["birthDate"] = fmt::format("{:04}-{:02}-{:02}", patient.birth->year, patient.birth->month, patient.birth->day);
  }
  return resource;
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
  const std::string patient_uuid = StableUuid(fmt::format("patient {}", patient.number));
  const Json subject{{"reference", "urn:uuid:" + patient_uuid}};
  Json entries = Json::array({Entry(patient_uuid, PatientResource(patient, patient_uuid))});
  for (const DayEvents& day : days) {
    const std::string day_name = DayName(patient.number, day.date);
    for (const GlucoseEvent& glucose : day.glucoses) {
      const std::string uuid = StableUuid(fmt::format("{}/glucose {}", day_name, glucose.time_of_day));
      entries.push_back(Entry(
          uuid, Json{{"resourceType", "Observation"},
                     {"id", uuid},
                     {"status", "final"},
                     {"category", Json::array({Json{{"coding", Json::array({Json{
                                                     {"system",
                                                      "http://terminology.hl7.org/CodeSystem/observation-category"},
                                                     {"code", "laboratory"}}})}}})},
                     {"code", GlucoseCode(unit)},
                     {"subject", subject},
                     {"effectiveDateTime", LocalInstantOf(day.date, glucose.minute).iso},
                     {"valueQuantity", GlucoseQuantity(glucose.mg_per_dl, unit)},
                     {"note", Json::array({Json{{"text", GlucoseTimeWords(glucose.time_of_day)}}})}}));
    }
    for (const DoseEvent& dose : day.doses) {
      const std::string uuid = StableUuid(fmt::format("{}/dose {}", day_name, dose.column));
      entries.push_back(Entry(
          uuid, Json{{"resourceType", "MedicationAdministration"},
                     {"id", uuid},
                     {"status", "completed"},
                     {"medicationCodeableConcept", Json{{"text", dose.insulin}}},
                     {"subject", subject},
                     {"effectiveDateTime", LocalInstantOf(day.date, dose.minute).iso},
                     {"dosage", Json{{"text", dose.words},
                                     {"dose", Json{{"value", static_cast<double>(dose.tenths) / 10.0},
                                                   {"unit", "IU"},
                                                   {"system", kUcum},
                                                   {"code", "[IU]"}}}}}}));
    }
  }
  return Json{{"resourceType", "Bundle"},
              {"id", StableUuid(BundleName(patient.number, days))},
              {"type", "collection"},
              {"entry", std::move(entries)}};
}

}  // namespace glucoplan
