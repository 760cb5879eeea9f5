/*
 * Lists the patients a prescription may be borrowed from, one page at a time; next_slot is the
 * start for the following call.
 */
#include "prescription/borrow_listing.h"

namespace glucoplan {

bool MayBorrowFrom(const Registry& registry, int current_patient, int slot) {
  return registry.InUse(slot) && slot != current_patient;
}

ListingPage NextListingPage(const Registry& registry, int current_patient, int start_slot) {
  ListingPage page;
  int slot = start_slot;
  for (; slot <= kMaxPatients && static_cast<int>(page.slots.size()) < kPatientsPerPage; ++slot) {
    if (MayBorrowFrom(registry, current_patient, slot)) page.slots.push_back(slot);
  }
  // A page filled by the very last slot also counts as past the end.
  page.passed_end = slot > kMaxPatients;
  page.next_slot = page.passed_end ? 1 : slot;
  return page;
}

}  // namespace glucoplan
