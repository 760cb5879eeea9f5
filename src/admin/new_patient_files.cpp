#include "admin/new_patient_files.h"

#include "admin/new_patient.h"
#include "common/library.h"

namespace glucoplan {

Status WriteNewPatientFiles(const DataDir& dir, int number, std::string_view name, int first_month, int first_year,
                            const std::function<void(int day, int last)>& on_day) {
  const auto patient_data = dir.Path(DataDir::PatientDataName(number));
  for (const std::string& file_name :
       {DataDir::PatientDataName(number), DataDir::PrescriptionName(number, 0), DataDir::FreeTextName(number, 0)}) {
    if (Status kept = KeepBackupCopy(dir.Path(file_name)); !kept) return kept;
  }
  // The new file holds nothing of the old one.
  if (Status deleted = DeleteFile(patient_data); !deleted) return deleted;

  auto file = OpenPatientFile(dir, number, CreateFile::kYes);
  if (!file) return file.status();
  if (Status written = file->WritePatientHeader(PatientHeader::WithName(name)); !written) return written;
  const CalendarRecord calendar = NewPatientCalendar(first_month, first_year);
  if (Status written = file->WriteCalendarRecord(calendar); !written) return written;
  const int first = calendar.first_day_number;
  const int last = first + kDaysPerFile - 1;
  for (int day = first; day <= last; ++day) {
    if (on_day) on_day(day, last);
    if (Status written = file->WriteDayRecord(day, calendar, DayRecord::Blank()); !written) return written;
  }
  return SavePrescriptionFiles(dir, {Prescription::NewPatient(), BlankInstructions()}, number);
}

}  // namespace glucoplan
