// A patient's days as an HL7 FHIR R4 Bundle of type "collection": the Patient, an Observation
// per glucose (LOINC 41653-7 in mg/dL, or 14743-9 in mmol/L) and a MedicationAdministration per
// insulin dose (the insulin by name, the dose in UCUM [IU], the pump's basal rate as a rate in
// [IU]/h). Every fullUrl and id is a
// StableUuid of what the resource is, so two exports of the same days are identical. Pure.
#pragma once

#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "common/dates.h"
#include "common/glucose_unit.h"
#include "outbound/day_events.h"
#include "outbound/json_text.h"

namespace glucoplan {

struct FhirPatient {
  int number = 0;     // the patient's number in the data folder: its identifier there
  std::string name;   // as the roster holds it, printable UTF-8
  char gender = ' ';  // 'M', 'F' or unknown
  std::optional<FullDate> birth;
};

// The identifier system of the patient numbers of a data folder.
inline constexpr const char* kPatientNumberSystem = "urn:glucoplan:patient-number";

// unit chooses the glucoses' code and quantity (the export: the run's glucose unit). Written
// to json, as the compact JSON text, and the same as a tree.
void WriteFhirBundle(JsonText& json, const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit);
std::string FhirBundleText(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit);
nlohmann::ordered_json FhirBundle(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit);

}  // namespace glucoplan
