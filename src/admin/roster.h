// The patient roster's rules without the dialogue: which names may be added, the two-column
// list of patients, which patient a typed name deletes and the registry after a deletion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace glucoplan {

inline constexpr int kShortestName = 5;
inline constexpr std::string_view kLeaveAddName = "11111";  // typed at the add prompt: back to the menu

// A typed name without the blanks around it: blanks do not show on the screen, so a name is
// neither stored with them nor compared with them.
std::string TypedName(std::string_view answer);
// A typed name (as TypedName gives it) may be stored: 5 to 30 characters and no comma.
bool NameAcceptable(std::string_view name);

// The list screen's rows: the 1st, 3rd ... name at column 1, the 2nd, 4th ... at column 40.
std::vector<std::string> TwoColumnLines(const std::vector<std::string>& names);

struct ListedPatient {
  int slot = 0;
  std::string name;  // as stored, 30 characters
};
// The first patient whose stored name, without the blanks around it, is exactly the typed name
// (as TypedName gives it); 0 when there is none.
int PatientToDelete(const std::vector<ListedPatient>& patients, std::string_view typed);

// The registry once slot is freed: the lowest remaining patient is current (0 when none).
Registry WithoutPatient(Registry registry, int slot);

}  // namespace glucoplan
