// The monthly update without the dialogue: the question screen's lines and the plan that moves
// the fourth month of the window to its start and blanks the three months after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace glucoplan {

struct RolloverPlan {
  // The days of the old fourth month, in the old numbering; day d goes to day
  // d - moved_first + old first_day_number (also in the old numbering).
  int moved_first = 0;
  int moved_last = 0;
  // The calendar record after the update: the new window, today's date unchanged.
  CalendarRecord calendar;
  // The days to blank, in the new numbering: the three months after the new first month.
  int blank_first = 0;
  int blank_last = 0;
};

// The plan for a calendar whose window starts in first_month 1, 4, 7 or 10.
RolloverPlan PlanRollover(const CalendarRecord& old);

// The question screen, from the title line to "Do you want to run this program ( Y or N )".
std::vector<std::string> RolloverQuestionLines(std::string_view patient_name, const CalendarRecord& calendar);

}  // namespace glucoplan
