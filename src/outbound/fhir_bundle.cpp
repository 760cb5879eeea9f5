/*
 * Writes a patient and a span of days as a FHIR bundle of type "collection", piece by piece into a
 * JsonText. The patient entry comes first, then for each day an Observation per glucose and a
 * MedicationAdministration per dose; the notes of a day are not written. Every id is made from a
 * name built of the patient number, the date and the record's place in the day, so exporting the
 * same record again gives the same id. FhirBundleText and FhirBundle both go through
 * WriteFhirBundle and differ only in the form they return.
 */
#include "outbound/fhir_bundle.h"

#include <cmath>

#include <fmt/format.h>

#include "common/glucose_unit.h"
#include "outbound/json_text.h"
#include "outbound/local_instant.h"
#include "outbound/nightscout_document.h"
#include "outbound/stable_ids.h"

namespace glucoplan {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUcum = "http://unitsofmeasure.org";

// An entry's fullUrl and the start of its resource, with its type and id; the caller writes
// the rest of the resource and ends both objects (EndEntry).
void StartEntry(JsonText& json, const Uuid& uuid, const char* resource_type) {
  json.StartObject();
  // The array holds the nine characters of the prefix and the id, with no terminating zero, so it
  // may only be read through a view that carries its length.
  char url[9 + kUuidLength] = {'u', 'r', 'n', ':', 'u', 'u', 'i', 'd', ':'};
  std::copy(uuid.begin(), uuid.end(), url + 9);
  json.Member("fullUrl", std::string_view(url, sizeof url));
  json.Key("resource");
  json.StartObject();
  json.Member("resourceType", resource_type);
  json.Member("id", std::string_view(uuid.data(), uuid.size()));
}

// Closes the resource and then the entry, the two objects StartEntry left open. Each StartEntry
// needs exactly one EndEntry, or the rest of the bundle is nested wrongly.
void EndEntry(JsonText& json) {
  json.EndObject();
  json.EndObject();
}

void GlucoseCode(JsonText& json, GlucoseUnit unit) {
  // LOINC has separate codes for glucose as moles and as mass per volume, so the code must follow
  // the same unit as the value in valueQuantity.
  const bool mmol = unit == GlucoseUnit::kMmolPerL;
  json.Key("code");
  json.StartObject();
  json.Key("coding");
  json.StartArray();
  json.StartObject();
  json.Member("system", "http://loinc.org");
  json.Member("code", mmol ? "14743-9" : "41653-7");
  json.Member("display", mmol ? "Glucose [Moles/volume] in Capillary blood by Glucometer"
                              : "Glucose [Mass/volume] in Capillary blood by Glucometer");
  json.EndObject();
  json.EndArray();
  json.EndObject();
}

// value is written by the caller's write_value.
template <typename WriteValue>
void Quantity(JsonText& json, std::string_view key, WriteValue write_value, std::string_view unit,
              std::string_view code) {
  // The key "value" is already out when write_value runs, so the callback has to write exactly one
  // value, no more and no less.
  json.Key(key);
  json.StartObject();
  json.Key("value");
  write_value();
  json.Member("unit", unit);
  json.Member("system", kUcum);
  json.Member("code", code);
  json.EndObject();
}

// The reference has to equal the fullUrl of the patient entry, since that is how a reader of the
// bundle finds the patient.
void Subject(JsonText& json, std::string_view subject) {
  json.Key("subject");
  json.StartObject();
  json.Member("reference", subject);
  json.EndObject();
}

// mg/dL a whole number, as the file holds it; mmol/L with one decimal, as the suite shows it
// (the nearest double of a tenth prints exactly).
void GlucoseValue(JsonText& json, int mg_per_dl, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) {
    json.Int(mg_per_dl);
  } else {
    // Rounding is done on tenths: a quotient of 5.37 becomes 53.7, then 54, then 5.4.
    json.Double(std::round(mg_per_dl / kMgdlPerMmol * 10.0) / 10.0);
  }
}

void PatientEntry(JsonText& json, const Uuid& uuid, const FhirPatient& patient) {
  StartEntry(json, uuid, "Patient");
  json.Key("identifier");
  json.StartArray();
  json.StartObject();
  json.Member("system", kPatientNumberSystem);
  json.Member("value", std::to_string(patient.number));
  json.EndObject();
  json.EndArray();
  // Name, gender and birth date are left out when they are not known, rather than written empty.
  // Only the number is always there.
  if (!patient.name.empty()) {
    json.Key("name");
    json.StartArray();
    json.StartObject();
    json.Member("text", patient.name);
    json.EndObject();
    json.EndArray();
  }
  // Any letter other than M or F gives no gender member at all.
  if (patient.gender == 'M' || patient.gender == 'F') json.Member("gender", patient.gender == 'M' ? "male" : "female");
  if (patient.birth) {
    json.Member("birthDate",
                fmt::format("{:04}-{:02}-{:02}", patient.birth->year, patient.birth->month, patient.birth->day));
  }
  EndEntry(json);
}

// This text goes into the ids of the bundle and of the records of a day, so a change to its
// format, even to the zero padding, gives them new ids.
std::string DayName(int patient_number, const FullDate& date) {
  return fmt::format("patient {}/{:04}-{:02}-{:02}", patient_number, date.year, date.month, date.day);
}

// The bundle is named by its patient and the dates of its first and last day.
std::string BundleName(int patient_number, std::span<const DayEvents> days) {
  // Without days there is no first or last date; front and back must not be called on an empty
  // span.
  if (days.empty()) return fmt::format("patient {}/bundle", patient_number);
  // The days are not sorted here: the first and last elements are taken as they stand, so the
  // caller's order decides the name.
  return fmt::format("{}/bundle to {}", DayName(patient_number, days.front().date),
                     DayName(patient_number, days.back().date));
}

void ObservationEntry(JsonText& json, const Uuid& uuid, std::string_view subject, const LocalInstant& at,
                      const GlucoseEvent& glucose, GlucoseUnit unit) {
  StartEntry(json, uuid, "Observation");
  json.Member("status", "final");
  json.Key("category");
  json.StartArray();
  json.StartObject();
  json.Key("coding");
  json.StartArray();
  json.StartObject();
  json.Member("system", "http://terminology.hl7.org/CodeSystem/observation-category");
  json.Member("code", "laboratory");
  json.EndObject();
  json.EndArray();
  json.EndObject();
  json.EndArray();
  GlucoseCode(json, unit);
  Subject(json, subject);
  json.Member("effectiveDateTime", at.iso());
  // The same text serves as the readable unit and as the UCUM code, so what UnitName returns has
  // to be valid as both.
  const std::string_view unit_name = UnitName(unit);
  Quantity(
      json, "valueQuantity", [&] { GlucoseValue(json, glucose.mg_per_dl, unit); }, unit_name, unit_name);
  // The clock time comes from the usual times and not from a measurement, so the note says which
  // time of day the reading belongs to.
  json.Key("note");
  json.StartArray();
  json.StartObject();
  json.Member("text", GlucoseTimeWords(glucose.time_of_day));
  json.EndObject();
  json.EndArray();
  EndEntry(json);
}

// The pump's basal rate is a rate ("rateQuantity", [IU]/h), every other dose a "dose" in [IU].
void AdministrationEntry(JsonText& json, const Uuid& uuid, std::string_view subject, const LocalInstant& at,
                         const DoseEvent& dose) {
  StartEntry(json, uuid, "MedicationAdministration");
  json.Member("status", "completed");
  json.Key("medicationCodeableConcept");
  json.StartObject();
  json.Member("text", dose.insulin);
  json.EndObject();
  Subject(json, subject);
  json.Member("effectiveDateTime", at.iso());
  json.Key("dosage");
  json.StartObject();
  // The words can tell more than the quantity: after a reduction they say "6 units, reduced by 1.5
  // units" while the value below is 4.5.
  json.Member("text", dose.words);
  // One flag picks the member name, the unit and the code together, so an hourly rate cannot end
  // up labelled as a single dose.
  const bool rate = dose.use == DoseUse::kBasalRate;
  Quantity(
      json, rate ? "rateQuantity" : "dose", [&] { json.Double(static_cast<double>(dose.tenths) / 10.0); },
      rate ? "IU/h" : "IU", rate ? "[IU]/h" : "[IU]");
  json.EndObject();
  EndEntry(json);
}

}  // namespace

void WriteFhirBundle(JsonText& json, const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  // Starts at 1 for the patient entry, which is written even when there are no days.
  std::size_t resources = 1;
  for (const DayEvents& day : days) resources += day.glucoses.size() + day.doses.size();
  json.Reserve(resources * 640);  // about the size of a resource: the text grows once
  json.StartObject();
  json.Member("resourceType", "Bundle");
  json.Member("id", StableUuid(BundleName(patient.number, days)));
  json.Member("type", "collection");
  json.Key("entry");
  json.StartArray();
  // The name has no date in it, so the patient keeps one id across bundles of different days.
  const std::string patient_uuid = StableUuid(fmt::format("patient {}", patient.number));
  // One buffer serves all entries and is overwritten for each record. The patient entry is written
  // before the loop reuses it, and subject is built from the string, so it stays valid.
  Uuid uuid{};
  std::copy(patient_uuid.begin(), patient_uuid.end(), uuid.begin());
  PatientEntry(json, uuid, patient);
  const std::string subject = "urn:uuid:" + patient_uuid;
  // "patient 1/1986-10-14/glucose 2": the name of each record, its day's part written once.
  std::string name;
  for (const DayEvents& day : days) {
    const DayInstants instants(day.date);
    name = DayName(patient.number, day.date);
    const std::size_t day_part = name.size();
    for (const GlucoseEvent& glucose : day.glucoses) {
      // Cuts the name back to its day part, so the ending of the record before does not stay in
      // front of the new one.
      name.resize(day_part);
      // The time of day is used and not the position in the list or the minute, so a missing
      // reading or changed usual times leave the other ids as they were.
      fmt::format_to(std::back_inserter(name), "/glucose {}", glucose.time_of_day);
      StableUuidTo(name, uuid);
      ObservationEntry(json, uuid, subject, instants.At(glucose.minute), glucose, unit);
    }
    for (const DoseEvent& dose : day.doses) {
      name.resize(day_part);
      // The column is unique within a day and stays the same when other doses are absent; the word
      // "dose" keeps it apart from a glucose with the same number.
      fmt::format_to(std::back_inserter(name), "/dose {}", dose.column);
      StableUuidTo(name, uuid);
      AdministrationEntry(json, uuid, subject, instants.At(dose.minute), dose);
    }
  }
  json.EndArray();
  json.EndObject();
}

std::string FhirBundleText(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  JsonText json;
  WriteFhirBundle(json, patient, days, unit);
  // The text is copied out because the view would not outlive json, which ends with this function.
  return std::string(json.View());
}

nlohmann::ordered_json FhirBundle(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  // Parsing the finished text keeps both forms alike, and ordered_json keeps the members in the
  // order written. Text that is not valid JSON would throw here.
  return Json::parse(FhirBundleText(patient, days, unit));
}

}  // namespace glucoplan
