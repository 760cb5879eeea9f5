// The files first-time setup finds in a folder it sets up again: the earlier patients' files it
// moves into backup/, and the screen that names them before it asks to move them.
#pragma once

#include <string>
#include <vector>

namespace glucoplan {

struct EarlierPatient {
  int slot = 0;
  std::string name;                // as the listing shows it (or "(patient file missing)")
  std::vector<std::string> files;  // those of PATDATn, PARAMn, FREEPn that are there
};

// The most patients the screen lists one by one; the rest are counted on one line.
inline constexpr int kEarlierPatientsListed = 12;

// The question's lines, ending with "Move them and go on with setup ( Y or N )"; with_registry
// when MASTER, listing patients, is moved with them.
std::vector<std::string> SetupMoveLines(bool with_registry, const std::vector<EarlierPatient>& patients);

}  // namespace glucoplan
