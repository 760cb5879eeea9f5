// The suggested dose display as lines of text: the choice screen's entries, the dose screen's
// TODAY'S and TOMORROW'S blocks and the glucoses to check after the chosen dose. Pure.
#pragma once

#include <string>
#include <vector>

#include "advice/dose_display.h"

namespace glucoplan {

struct DoseScreenData {
  AdviceDays days;
  int regimen = 0;
  std::string mask;               // DayMask of the day in the calculation's view
  OneBased<int, 13> affected;     // AffectedGlucose(regimen, kDoseDisplay)
  std::string intermediate_name;  // the prescription's, 20 characters blank padded; or ULTRALENTE
};

DoseScreenData MakeDoseScreenData(const AdviceDays& days, const Prescription& prescription);

// The highest entry of the choice screen: 6 for the pump (regimen 6), else 5.
int HighestDoseChoice(int regimen);
// The choice as the rest of the display uses it: the pump's 5 and 6 become 4 and 5.
int LoweredDoseChoice(int regimen, int choice);
// The typed choice (Return or 0 mean 1); 0 when it is refused.
int ParseDoseChoice(std::string_view answer, int regimen);
// The numbered entries of the choice screen, from row 6.
std::vector<std::string> DoseChoiceEntries(int regimen);

// The dose screen after its first row, for the (lowered) choice 1..5.
std::vector<std::string> DoseScreenLines(const DoseScreenData& data, int choice);
// The glucoses to check: the nine glucose times after the chosen dose whose flag is set.
std::vector<std::string> GlucosesToCheckLines(const OneBased<int, 8>& glucose_flag, int choice);

}  // namespace glucoplan
