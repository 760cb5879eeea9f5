// What the suggestion and explanation programs read at their start: the patient's name, the
// calendar, the prescription and the days counted back from today.
#pragma once

#include <string>

#include "common/library.h"

namespace glucoplan {

struct AdviceFile {
  PatientFile file;
  std::string patient_name;  // 30 characters
  CalendarRecord calendar;
  Prescription prescription;
  std::string today_text;    // "MM/DD/YY"
};

// The patient's files, or the problem that keeps one of them from being read.
Expected<AdviceFile> OpenAdviceFile(const DataDir& dir, int patient_number, HeaderOnly header_only);

// The day of slot k (1 today, 2 yesterday, ...). A day before the file's first day comes back
// as before_file; a problem when a day that should be there cannot be read.
Expected<DayRecord> ReadSlotDay(const AdviceFile& opened, int slot, const DayRecord& before_file);

// The heading line of a screen: the name, then at column 40 the label and today's date.
std::string NameAndDateLine(const AdviceFile& opened, std::string_view label);

}  // namespace glucoplan
