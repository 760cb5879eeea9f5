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

SupplementRow TableRow(const SupplementTable& table, int row) {
  return {table[3 * row - 2], table[3 * row - 1], table[3 * row]};
}

Instructions BlankInstructions() { return Filled<std::string, kInstructionLines>(kBlankInstructionLine); }

char CauseLetter(int code) {
  if (code < 0 || code >= static_cast<int>(CAUSE_LETTERS.size())) return '?';
  return CAUSE_LETTERS[static_cast<std::size_t>(code)];
}

char ColumnMaskLetter(int regimen, int column) {
  if (regimen < 1 || regimen > 7 || column < 1 || column > 13) return 'n';
  return COLUMN_MASK[static_cast<std::size_t>(regimen)][static_cast<std::size_t>(column - 1)];
}

char RegimenMaskLetter(int regimen, int column) {
  if (regimen < 1 || regimen > 6 || column < 1 || column > 13) return 'N';
  return REGIMEN_MASK[static_cast<std::size_t>(regimen)][static_cast<std::size_t>(column - 1)];
}

int PeriodInsulin(int regimen, int period) {
  switch (period) {
    case 1:
      switch (regimen) {
        case 1: return 9;
        case 2: case 3: return 12;
        case 4: case 5: return 3;
        case 6: return 13;
        default: return 9;
      }
    case 2: return 1;
    case 3: return regimen <= 2 ? 3 : 4;
    default: return 7;
  }
}

}  // namespace glucoplan
