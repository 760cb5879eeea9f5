// The import's check of a CSV file on any bytes: every refusal is a message, every day it takes
// lies in the window, and what it takes exports again (in mg/dL and in mmol/L) to a file that the
// check reads back to the same days.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "admin/new_patient.h"
#include "exchange/csv_text.h"
#include "exchange/day_rows.h"
#include "exchange/import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  static const DayContext context = MakeDayContext(NewPatientCalendar(7, 26), 'P', "Rosa Example (demo)");
  static const std::vector<DayRecord> held(context.window_dates.size(), DayRecord::Blank());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ImportCheck check = CheckImport("days.csv", text, context, held);
  for (const std::string& error : check.errors) {
    if (error.empty()) std::abort();
  }
  const int first = context.calendar.first_day_number;
  for (const ImportedDay& day : check.days) {
    if (day.day_number < first || day.day_number >= first + static_cast<int>(held.size())) std::abort();
  }
  if (!check.errors.empty() || check.days.empty()) return 0;
  for (const GlucoseUnit unit : {GlucoseUnit::kMgPerDl, GlucoseUnit::kMmolPerL}) {
    std::string again = CsvLine(HeaderRow(unit));
    for (const ImportedDay& day : check.days) again += CsvLine(DayRow(day.day_number, day.imported, context, unit));
    const ImportCheck back = CheckImport("again.csv", again, context, held);
    if (!back.errors.empty() || back.days.size() != check.days.size()) std::abort();
    for (std::size_t i = 0; i < back.days.size(); ++i) {
      if (!(back.days[i].imported == check.days[i].imported)) std::abort();
    }
  }
  return 0;
}
