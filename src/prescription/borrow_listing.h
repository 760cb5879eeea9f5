// The pages of ZBORROW's patient listing: up to 15 patients in use a page, the current patient
// left out, from a starting slot to slot 99.
#pragma once

#include <vector>

#include "common/records.h"

namespace glucoplan {

inline constexpr int kPatientsPerPage = 15;

struct ListingPage {
  std::vector<int> slots;   // the slots listed, in order
  int next_slot = 1;        // where the next page continues
  bool passed_end = false;  // slot 99 has been passed: the next page starts again from slot 1
};

// The page starting at start_slot (1..99).
ListingPage NextListingPage(const Registry& registry, int current_patient, int start_slot);

// Whether slot may be chosen at all: in use and not the current patient.
bool MayBorrowFrom(const Registry& registry, int current_patient, int slot);

}  // namespace glucoplan
