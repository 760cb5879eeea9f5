#include "admin/new_patient_files.h"

#include "admin/new_patient.h"
#include "common/library.h"

namespace glucoplan {

Status WriteNewPatientFiles(const DataDir& dir, int number, std::string_view name, int first_month, int first_year,
                            const std::function<void(int day, int last)>& on_day) {
  // Each file is replaced whole: files an earlier patient of this slot left behind are kept in
  // backup/, and a failure (a full disk) leaves no part of a file. The patient data file first,
  // the prescription pair after it.
  const CalendarRecord calendar = NewPatientCalendar(first_month, first_year);
  const int first = calendar.first_day_number;
  const int last = first + kDaysPerFile - 1;
  if (on_day) {
    for (int day = first; day <= last; ++day) on_day(day, last);
  }
  const PatientFileImage image(PatientHeader::WithName(name), calendar);
  if (Status written = WritePatientFile(dir, number, image); !written) return written;
  return SavePrescriptionFiles(dir, {Prescription::NewPatient(), BlankInstructions()}, number);
}

}  // namespace glucoplan
