/*
 * Fills in the records' starting values and answers lookups on them; slot searches run upwards
 * from 1 and return 0, which is no valid slot, when nothing matches.
 */
#include "common/records.h"

#include "common/text.h"

namespace glucoplan {

Registry Registry::Empty() {
  Registry r;
  r.slot_in_use.fill('N');
  r.current_patient = 0;
  r.mode = kSimpleMode;
  return r;
}

int Registry::LowestInUse() const {
  for (int slot = 1; slot <= kMaxPatients; ++slot) {
    if (slot_in_use[slot] == 'Y') return slot;
  }
  return 0;
}

// Looks for 'N' itself, so a slot holding any other letter counts as not free.
int Registry::LowestFree() const {
  for (int slot = 1; slot <= kMaxPatients; ++slot) {
    if (slot_in_use[slot] == 'N') return slot;
  }
  return 0;
}

int Registry::CountInUse() const {
  int count = 0;
  for (char c : slot_in_use) count += c == 'Y';
  return count;
}

PatientHeader PatientHeader::WithName(std::string_view name) {
  PatientHeader header;
  header.name = PadRight(name, kNameLength);
  return header;
}

// Row 1 reads items 1 to 3 and row 10 items 28 to 30; the row is not checked here.
SupplementRow TableRow(const SupplementTable& table, int row) {
  return {table[3 * row - 2], table[3 * row - 1], table[3 * row]};
}

Instructions BlankInstructions() { return Filled<std::string, kInstructionLines>(kBlankInstructionLine); }

char CauseLetter(int code) {
  if (code < 0 || code >= static_cast<int>(CAUSE_LETTERS.size())) return '?';
  return CAUSE_LETTERS[static_cast<std::size_t>(code)];
}

}  // namespace glucoplan
