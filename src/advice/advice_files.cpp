#include "advice/advice_files.h"

namespace glucoplan {

Expected<AdviceFile> OpenAdviceFile(const DataDir& dir, int patient_number, HeaderOnly header_only) {
  auto file = OpenPatientFile(dir, patient_number);
  if (!file) return file.problem();
  auto header = file->ReadPatientHeader(NameOnly::kYes);
  if (!header) return header.problem();
  auto calendar = file->ReadCalendarRecord();
  if (!calendar) return calendar.problem();
  auto prescription = LoadPrescription(dir, patient_number, 0, header_only);
  if (!prescription) return prescription.problem();
  return AdviceFile{std::move(*file), header->name, *calendar, *prescription,
                    TodayText(*calendar)};
}

Expected<DayRecord> ReadSlotDay(const AdviceFile& opened, int slot, const DayRecord& before_file) {
  const int day = opened.calendar.today_day_number - slot + 1;
  if (day < opened.calendar.first_day_number) return before_file;
  return opened.file.ReadDayRecord(day, opened.calendar);
}

std::string NameAndDateLine(const AdviceFile& opened, std::string_view label) {
  return PrintLine(opened.patient_name).Tab(40).Add(label).Add(opened.today_text).str();
}

}  // namespace glucoplan
