#include "demo/demo_files.h"

#include "admin/stock_files.h"
#include "common/library.h"
#include "common/physician_password.h"

namespace glucoplan {

namespace {

// The patient's data file built whole with its days, then the prescription with its
// instructions: an empty folder gets new files, with nothing to keep in backup/.
Status WritePatient(const DataDir& dir, const DemoPatient& patient) {
  const CalendarRecord& calendar = patient.calendar;
  PatientFileImage image(patient.header, calendar);
  for (int i = 0; i < static_cast<int>(patient.days.size()); ++i) {
    image.SetDay(calendar.first_day_number + i, calendar, patient.days[static_cast<std::size_t>(i)]);
  }
  if (Status written = WritePatientFile(dir, patient.number, image); !written) return written;
  return SavePrescriptionFiles(dir, {patient.prescription, patient.instructions}, patient.number);
}

}  // namespace

Status WriteDemoData(const DataDir& dir, Settings& settings, const DemoData& data, std::optional<GlucoseUnit> unit) {
  for (const DemoPatient& patient : data.patients) {
    if (Status written = WritePatient(dir, patient); !written) return written;
  }
  if (Status installed = InstallStockFiles(dir); !installed) return installed;
  if (Status saved = SaveDefaultPasswordWhenUnset(settings); !saved) return saved;
  if (unit) {
    settings.Set(kGlucoseUnitKey, UnitSettingName(*unit));
    if (Status saved = settings.Save(); !saved) return saved;
  }
  return CreateRegistry(dir, data.registry).status();
}

}  // namespace glucoplan
