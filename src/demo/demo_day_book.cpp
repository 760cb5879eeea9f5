/*
 * Keeps the day slots in a vector indexed by day number less the window's first day number. Each
 * record passes through the file encoding before it is kept, so later calculations start from the
 * rounded values a real file would return. Window and Write answer a day outside the slots with a
 * problem.
 */
#include "demo/demo_day_book.h"

#include <cassert>

#include <fmt/format.h>

#include "common/record_codec.h"

namespace glucoplan {

namespace {

FileProblem OutsideTheWindow(int day_number) {
  return {fmt::format("Day {} lies outside the demo patient's window.", day_number)};
}

}  // namespace

DemoDayBook::DemoDayBook(const CalendarRecord& calendar)
    : first_day_number_(calendar.first_day_number), days_(kDaysPerFile, AsStored(DayRecord::Blank())) {}

bool DemoDayBook::Holds(int day_number) const {
  return day_number >= first_day_number_ && day_number - first_day_number_ < kDaysPerFile;
}

const DayRecord& DemoDayBook::Day(int day_number) const {
  assert(Holds(day_number));
  return days_[static_cast<std::size_t>(day_number - first_day_number_)];
}

Expected<HistoryWindow> DemoDayBook::Window(int day_number) {
  if (!Holds(day_number)) return OutsideTheWindow(day_number);
  HistoryWindow window;
  for (int k = kWindowDays; k >= 1; --k) {
    // Slot 1 is the day itself and higher slots lie further back. If the window starts at day 100,
    // asking for 101 fills slots 1 and 2; earlier days keep the default record.
    const int n = day_number - k + 1;
    if (n >= first_day_number_) window.slot[k] = Day(n);
  }
  return window;
}

Status DemoDayBook::Write(int day_number, const DayRecord& day) {
  if (!Holds(day_number)) return OutsideTheWindow(day_number);
  days_[static_cast<std::size_t>(day_number - first_day_number_)] = AsStored(day);
  return Status::Ok();
}

DayRecord AsStored(const DayRecord& day) {
  const DayRecordBytes bytes = EncodeDayRecord(day);
  return DecodeDayRecord(bytes.part_a, bytes.part_b, false);
}

}  // namespace glucoplan
