#include "demo/demo_day_book.h"

#include <cassert>

#include "common/record_codec.h"

namespace glucoplan {

DemoDayBook::DemoDayBook(const CalendarRecord& calendar)
    : first_day_number_(calendar.first_day_number), days_(kDaysPerFile, AsStored(DayRecord::Blank())) {}

const DayRecord& DemoDayBook::Day(int day_number) const {
  const int index = day_number - first_day_number_;
  assert(index >= 0 && index < kDaysPerFile);
  return days_[static_cast<std::size_t>(index)];
}

Expected<HistoryWindow> DemoDayBook::Window(int day_number) {
  HistoryWindow window;
  for (int k = kWindowDays; k >= 1; --k) {
    const int n = day_number - k + 1;
    if (n >= first_day_number_) window.slot[k] = Day(n);
  }
  return window;
}

Status DemoDayBook::Write(int day_number, const DayRecord& day) {
  const int index = day_number - first_day_number_;
  assert(index >= 0 && index < kDaysPerFile);
  days_[static_cast<std::size_t>(index)] = AsStored(day);
  return Status::Ok();
}

DayRecord AsStored(const DayRecord& day) {
  const DayRecordBytes bytes = EncodeDayRecord(day);
  return DecodeDayRecord(bytes.part_a, bytes.part_b, false);
}

}  // namespace glucoplan
