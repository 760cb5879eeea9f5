// The one way a program opens its patient: the patient data file with its header and, as the
// program needs them, the calendar, the prescription and the additional instructions, read in
// that order; or the problem of the first that cannot be read, for the orderly message.
#pragma once

#include "common/data_dir.h"
#include "common/patient_file.h"
#include "common/prescription_file.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

enum class PrescriptionPart { kNone, kHeader, kWhole };  // kHeader: items 1-9

struct PatientNeeds {
  bool calendar = true;
  PrescriptionPart prescription = PrescriptionPart::kWhole;
  bool instructions = false;
};

struct OpenedPatient {
  PatientFile file;
  PatientHeader header;
  CalendarRecord calendar;    // as read when needed
  Prescription prescription;  // as read when needed (items 1-9 only for kHeader)
  Instructions instructions = BlankInstructions();
};

Expected<OpenedPatient> OpenPatient(const DataDir& dir, int patient_number, PatientNeeds needs = {});

}  // namespace glucoplan
