#include "demo/demo_files.h"

#include "admin/new_patient_files.h"
#include "admin/stock_files.h"
#include "common/library.h"
#include "common/physician_password.h"

namespace glucoplan {

namespace {

Status WritePatient(const DataDir& dir, const DemoPatient& patient) {
  const CalendarRecord& calendar = patient.calendar;
  if (Status started = WriteNewPatientFiles(dir, patient.number, patient.header.name, calendar.first_month,
                                            calendar.first_year);
      !started) {
    return started;
  }
  auto file = OpenPatientFile(dir, patient.number);
  if (!file) return file.status();
  if (Status written = file->WritePatientHeader(patient.header); !written) return written;
  for (int i = 0; i < static_cast<int>(patient.days.size()); ++i) {
    const DayRecord& day = patient.days[static_cast<std::size_t>(i)];
    if (day == DayRecord::Blank()) continue;  // written blank already
    if (Status written = file->WriteDayRecord(calendar.first_day_number + i, calendar, day); !written) return written;
  }
  if (Status written = file->WriteCalendarRecord(calendar); !written) return written;
  return SavePrescriptionFiles(dir, {patient.prescription, patient.instructions}, patient.number);
}

}  // namespace

Status WriteDemoData(const DataDir& dir, Settings& settings, const DemoData& data) {
  for (const DemoPatient& patient : data.patients) {
    if (Status written = WritePatient(dir, patient); !written) return written;
  }
  if (Status installed = InstallStockFiles(dir); !installed) return installed;
  if (Status saved = SaveDefaultPasswordWhenUnset(settings); !saved) return saved;
  return CreateRegistry(dir, data.registry).status();
}

}  // namespace glucoplan
