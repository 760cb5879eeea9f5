#include "common/open_patient.h"

namespace glucoplan {

Expected<OpenedPatient> OpenPatient(const DataDir& dir, int patient_number, PatientNeeds needs) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) return file.problem();
  auto header = file->ReadPatientHeader();
  if (!header) return header.problem();
  OpenedPatient patient{std::move(*file), std::move(*header), {}, {}, BlankInstructions()};
  if (needs.calendar) {
    auto calendar = patient.file.ReadCalendarRecord();
    if (!calendar) return calendar.problem();
    patient.calendar = *calendar;
  }
  if (needs.prescription != PrescriptionPart::kNone) {
    const HeaderOnly part = needs.prescription == PrescriptionPart::kHeader ? HeaderOnly::kYes : HeaderOnly::kNo;
    auto prescription = LoadPrescription(dir, patient_number, 0, part);
    if (!prescription) return prescription.problem();
    patient.prescription = std::move(*prescription);
  }
  if (needs.instructions) {
    auto instructions = LoadFreeText(dir, patient_number);
    if (!instructions) return instructions.problem();
    patient.instructions = std::move(*instructions);
  }
  return patient;
}

}  // namespace glucoplan
