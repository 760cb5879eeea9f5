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

// An entry with its fullUrl; its resource, with its type and id, to be filled.
Json Entry(const std::string& uuid, const char* resource_type) {
  Json entry = ObjectWithRoom(2);
  entry["fullUrl"] = "urn:uuid:" + uuid;
  Json& resource = entry["resource"] = ObjectWithRoom(10);
  resource["resourceType"] = resource_type;
  resource["id"] = uuid;
  return entry;
}

void SetGlucoseCode(Json& code, GlucoseUnit unit) {
  const bool mmol = unit == GlucoseUnit::kMmolPerL;
  Json& coding = code["coding"].emplace_back(Json::object());
  coding["system"] = "http://loinc.org";
  coding["code"] = mmol ? "14743-9" : "41653-7";
  coding["display"] = mmol ? "Glucose [Moles/volume] in Capillary blood by Glucometer"
                           : "Glucose [Mass/volume] in Capillary blood by Glucometer";
}

void SetQuantity(Json& quantity, Json value, std::string_view unit, std::string_view code) {
  quantity["value"] = std::move(value);
  quantity["unit"] = unit;
  quantity["system"] = kUcum;
  quantity["code"] = code;
}

// mg/dL a whole number, as the file holds it; mmol/L with one decimal, as the suite shows it
// (the nearest double of a tenth prints exactly).
Json GlucoseValue(int mg_per_dl, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) return mg_per_dl;
  return std::round(mg_per_dl / kMgdlPerMmol * 10.0) / 10.0;
}

void SetPatient(Json& resource, const FhirPatient& patient) {
  Json& identifier = resource["identifier"].emplace_back(Json::object());
  identifier["system"] = kPatientNumberSystem;
  identifier["value"] = std::to_string(patient.number);
  if (!patient.name.empty()) resource["name"].emplace_back(Json::object())["text"] = patient.name;
  if (patient.gender == 'M' || patient.gender == 'F') resource["gender"] = patient.gender == 'M' ? "male" : "female";
  if (patient.birth) {
    resource["birthDate"] =
        fmt::format("{:04}-{:02}-{:02}", patient.birth->year, patient.birth->month, patient.birth->day);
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

// The entries of one kind share all but a few values: each kind is built once, with its
// constant parts, and only those values are set for each record (no objects made and freed).
void SetText(Json& slot, std::string_view text) { slot.get_ref<std::string&>().assign(text); }

Json ObservationEntry(GlucoseUnit unit, const std::string& subject) {
  Json entry = Entry("", "Observation");
  Json& resource = entry["resource"];
  resource["status"] = "final";
  Json& category = resource["category"].emplace_back(Json::object())["coding"].emplace_back(Json::object());
  category["system"] = "http://terminology.hl7.org/CodeSystem/observation-category";
  category["code"] = "laboratory";
  SetGlucoseCode(resource["code"], unit);
  resource["subject"]["reference"] = subject;
  resource["effectiveDateTime"] = "";
  const std::string_view unit_name = UnitName(unit);
  SetQuantity(resource["valueQuantity"], GlucoseValue(0, unit), unit_name, unit_name);
  resource["note"].emplace_back(Json::object())["text"] = "";
  return entry;
}

void SetObservation(Json& entry, const std::string& uuid, const DayEvents& day, const GlucoseEvent& glucose,
                    GlucoseUnit unit) {
  SetText(entry["fullUrl"], "urn:uuid:" + uuid);
  Json& resource = entry["resource"];
  SetText(resource["id"], uuid);
  SetText(resource["effectiveDateTime"], LocalInstantOf(day.date, glucose.minute).iso);
  resource["valueQuantity"]["value"] = GlucoseValue(glucose.mg_per_dl, unit);
  SetText(resource["note"][0]["text"], GlucoseTimeWords(glucose.time_of_day));
}

// quantity: "dose" for a dose, "rateQuantity" for the pump's basal rate.
Json AdministrationEntry(const std::string& subject, const char* quantity) {
  Json entry = Entry("", "MedicationAdministration");
  Json& resource = entry["resource"];
  resource["status"] = "completed";
  resource["medicationCodeableConcept"]["text"] = "";
  resource["subject"]["reference"] = subject;
  resource["effectiveDateTime"] = "";
  Json& dosage = resource["dosage"];
  dosage["text"] = "";
  const bool rate = std::string_view(quantity) == "rateQuantity";
  SetQuantity(dosage[quantity], 0.0, rate ? "IU/h" : "IU", rate ? "[IU]/h" : "[IU]");
  return entry;
}

void SetAdministration(Json& entry, const std::string& uuid, const DayEvents& day, const DoseEvent& dose,
                       const char* quantity) {
  SetText(entry["fullUrl"], "urn:uuid:" + uuid);
  Json& resource = entry["resource"];
  SetText(resource["id"], uuid);
  SetText(resource["medicationCodeableConcept"]["text"], dose.insulin);
  SetText(resource["effectiveDateTime"], LocalInstantOf(day.date, dose.minute).iso);
  Json& dosage = resource["dosage"];
  SetText(dosage["text"], dose.words);
  dosage[quantity]["value"] = static_cast<double>(dose.tenths) / 10.0;
}

}  // namespace

std::string FhirBundleText(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  std::string out;
  std::size_t resources = 1;
  for (const DayEvents& day : days) resources += day.glucoses.size() + day.doses.size();
  out.reserve(resources * 720);  // about the size of a resource: the text grows once
  JsonObjectText bundle(out);
  bundle.Member("resourceType", "Bundle");
  bundle.Member("id", StableUuid(BundleName(patient.number, days)));
  bundle.Member("type", "collection");
  bundle.OpenList("entry");
  const std::string patient_uuid = StableUuid(fmt::format("patient {}", patient.number));
  Json patient_entry = Entry(patient_uuid, "Patient");
  SetPatient(patient_entry["resource"], patient);
  bundle.Item(patient_entry);
  const std::string subject = "urn:uuid:" + patient_uuid;
  Json observation = ObservationEntry(unit, subject);
  constexpr const char* kDose = "dose";
  constexpr const char* kRate = "rateQuantity";
  Json dose_entry = AdministrationEntry(subject, kDose);
  Json rate_entry = AdministrationEntry(subject, kRate);
  for (const DayEvents& day : days) {
    const std::string day_name = DayName(patient.number, day.date);
    for (const GlucoseEvent& glucose : day.glucoses) {
      SetObservation(observation, StableUuid(day_name + "/glucose " + std::to_string(glucose.time_of_day)), day,
                     glucose, unit);
      bundle.Item(observation);
    }
    for (const DoseEvent& dose : day.doses) {
      const bool rate = dose.use == DoseUse::kBasalRate;
      Json& entry = rate ? rate_entry : dose_entry;
      SetAdministration(entry, StableUuid(day_name + "/dose " + std::to_string(dose.column)), day, dose,
                        rate ? kRate : kDose);
      bundle.Item(entry);
    }
  }
  bundle.CloseList();
  bundle.Close();
  return out;
}

nlohmann::ordered_json FhirBundle(const FhirPatient& patient, std::span<const DayEvents> days, GlucoseUnit unit) {
  return Json::parse(FhirBundleText(patient, days, unit));
}

}  // namespace glucoplan
