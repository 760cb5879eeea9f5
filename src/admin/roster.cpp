/*
 * Applies the roster's rules to names and registry values in memory, without reading or saving a
 * file. Typed text goes through TypedName first, as the other checks do not trim it.
 */
#include "admin/roster.h"

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

std::string TypedName(std::string_view answer) { return std::string(Trim(answer)); }

// The leave word "11111" passes this test, so it must be recognized before a name is judged.
bool NameAcceptable(std::string_view name) {
  return name.size() >= static_cast<std::size_t>(kShortestName) &&
         name.size() <= static_cast<std::size_t>(kNameLength) && name.find(',') == std::string_view::npos;
}

std::vector<std::string> TwoColumnLines(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < names.size(); i += 2) {
    PrintLine line(names[i]);
    if (i + 1 < names.size()) line.Tab(40).Add(names[i + 1]);
    lines.push_back(line.str());
  }
  return lines;
}

int PatientToDelete(const std::vector<ListedPatient>& patients, std::string_view typed) {
  for (const ListedPatient& patient : patients) {
    if (Trim(patient.name) == typed) return patient.slot;
  }
  return 0;
}

Registry WithoutPatient(Registry registry, int slot) {
  // The slot is freed before the search, or LowestInUse could choose the deleted patient again.
  registry.slot_in_use[slot] = 'N';
  registry.current_patient = registry.LowestInUse();
  return registry;
}

}  // namespace glucoplan
