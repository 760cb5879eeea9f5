/*
 * Collects what a program needs of one patient into a single result, giving up at the first read
 * that fails and returning that problem. Parts not asked for keep their default or blank values.
 * The patient file stays open inside the result, so the caller can go on to read and write days
 * through it.
 */
#include "common/open_patient.h"

namespace glucoplan {

Expected<OpenedPatient> OpenPatient(const DataDir& dir, int patient_number, PatientNeeds needs) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) return file.problem();
  auto header = file->ReadPatientHeader();
  if (!header) return header.problem();
  CalendarRecord calendar;
  if (needs.calendar) {
    auto read = file->ReadCalendarRecord();
    if (!read) return read.problem();
    calendar = *read;
  }
  Prescription prescription;
  if (needs.prescription != PrescriptionPart::kNone) {
    const HeaderOnly part = needs.prescription == PrescriptionPart::kHeader ? HeaderOnly::kYes : HeaderOnly::kNo;
    auto read = LoadPrescription(dir, patient_number, 0, part);
    if (!read) return read.problem();
    prescription = std::move(*read);
  }
  Instructions instructions = BlankInstructions();
  if (needs.instructions) {
    auto read = LoadFreeText(dir, patient_number);
    if (!read) return read.problem();
    instructions = std::move(*read);
  }
  // PatientFile cannot be copied, so the move hands its open descriptor to the result.
  return OpenedPatient{std::move(*file), std::move(*header), calendar, std::move(prescription),
                       std::move(instructions)};
}

}  // namespace glucoplan
