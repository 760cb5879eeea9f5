/*
 * Answers questions about a day's 13 insulin columns from a regimen number: which are used, what
 * their insulin is called, and which glucose judges them. DayMask builds its letters through
 * ColumnLetter, which reads COLUMN_MASK; the naming functions build on IntermediateInsulinName,
 * and ControllingColumn on PeriodInsulin. Nothing here keeps state, so calls may come in any
 * order, and an unknown regimen gets a fallback value rather than an error.
 */
#include "common/regimen.h"

#include "common/text.h"

namespace glucoplan {

namespace {

// The glucose time judging each column's dose, before the changes of regimens 4 and 5.
constexpr std::array<int, 14> AFFECTED_GLUCOSE = {0, 4, 0, 6, 6, 0, 0, 8, 0, 2, 0, 0, 2, 2};

bool ViewHasColumns(ColumnView view, int regimen) {
  if (view == ColumnView::kCalculation) return regimen >= 1 && regimen <= 6;
  return RegimenHasColumns(regimen);
}

}  // namespace

bool RegimenHasColumns(int regimen) { return regimen >= 1 && regimen <= 7; }

char ColumnLetter(ColumnView view, int regimen, int column) {
  // The range check must come before the lookup: regimen 8 or column 0 would otherwise index
  // outside COLUMN_MASK.
  if (column < 1 || column > 13 || !ViewHasColumns(view, regimen)) return view == ColumnView::kDayGrid ? 'n' : 'N';
  const char letter = COLUMN_MASK[static_cast<std::size_t>(regimen)][static_cast<std::size_t>(column - 1)];
  return view == ColumnView::kDayGrid || letter == 'Y' ? letter : 'N';
}

std::string DayMask(ColumnView view, int regimen, bool bedtime_supplement) {
  std::string mask;
  for (int c = 1; c <= 13; ++c) mask += ColumnLetter(view, regimen, c);
  // Index 10 is letter 11. The day's decision overwrites the table's letter for every regimen, so
  // regimen 7's 'Y' turns to 'N' without the supplement, and regimen 0 on the day grid gets one
  // 'N' among its 'n's.
  mask[10] = bedtime_supplement ? 'Y' : 'N';
  return mask;
}

bool BedtimeSupplementAllowed(char sick, const Prescription& p) {
  return (sick == 'N' && p.bedtime_supp_well == "Y") || (sick == 'Y' && p.bedtime_supp_sick == "Y");
}

bool BedtimeSupplementNotRefused(char sick, const Prescription& p) {
  return !(sick == 'N' && p.bedtime_supp_well == "N") && !(sick == 'Y' && p.bedtime_supp_sick == "N");
}

bool UsesUltralente(int regimen) { return regimen == 4 || regimen == 5; }

bool UsesPump(int regimen) { return regimen == 6; }

std::string IntermediateInsulinName(int regimen, std::string_view intermediate_insulin) {
  return UsesUltralente(regimen) ? std::string("ULTRALENTE") : std::string(intermediate_insulin);
}

std::string LongActingInsulinName(int regimen, std::string_view intermediate_insulin) {
  return UsesPump(regimen) ? std::string("BASAL RATE") : IntermediateInsulinName(regimen, intermediate_insulin);
}

std::string InsulinKindName(int regimen, std::string_view intermediate_insulin, int kind) {
  if (kind != 3) return "REGULAR";
  // For the pump this is still the intermediate insulin's name; DoseColumnName handles the basal
  // rate separately, as column 13.
  return std::string(TrimRight(IntermediateInsulinName(regimen, intermediate_insulin)));
}

std::string DoseColumnName(int regimen, std::string_view intermediate_insulin, int column) {
  if (column == 13) return "basal rate";
  if (column < 1 || column > 12) return "";
  return std::string(kDoseTimeNames[static_cast<std::size_t>(DoseTimeOfColumn(column))]) + " " +
         InsulinKindName(regimen, intermediate_insulin, KindOfColumn(column));
}

std::string ThirdColumnHeading(int regimen, std::string_view intermediate_insulin) {
  if (UsesUltralente(regimen)) return "Ultr";
  if (UsesPump(regimen)) return "Basl";
  return PadRight(intermediate_insulin.substr(0, 4), 4);
}

int PeriodInsulin(int regimen, int period) {
  switch (period) {
    case 1:
      switch (regimen) {
        case 1: return 9;
        case 2:
        case 3: return 12;
        case 4:
        case 5: return 3;
        case 6: return 13;
        default: return 9;
      }
    case 2: return 1;
    // Regimens 0 to 2 take column 3, the breakfast intermediate; 7 falls on the other side and
    // takes column 4, the routine lunch REGULAR.
    case 3: return regimen <= 2 ? 3 : 4;
    default: return 7;
  }
}

bool DefinesResponsibleInsulin(int regimen) { return regimen >= 1 && regimen <= 6; }

int ControllingColumn(int regimen, int time_of_day) {
  // Regimen 7 becomes 1 before the call, so time 6 (period 3) gives column 3, where
  // PeriodInsulin(7, 3) gives 4.
  return PeriodInsulin(regimen >= 2 && regimen <= 6 ? regimen : 1, (time_of_day + 1) / 2);
}

OneBased<int, 13> AffectedGlucose(int regimen, AffectedUse use) {
  OneBased<int, 13> affected;
  for (int c = 1; c <= 13; ++c) affected[c] = AFFECTED_GLUCOSE[static_cast<std::size_t>(c)];
  if (UsesUltralente(regimen)) {
    affected[3] = 2;
    if (use == AffectedUse::kDoseDisplay) affected[9] = 0;
  }
  return affected;
}

bool IsNightInsulin(int regimen, int column) {
  // The explanation reading keeps column 9 a night insulin in regimens 4 and 5, where the dose
  // display has 0. The column is not checked here and must be 1 to 13.
  return AffectedGlucose(regimen, AffectedUse::kExplanation)[column] == 2;
}

std::string RegimenText(const Prescription& p) {
  const std::string i(TrimRight(p.intermediate_insulin));
  switch (p.regimen) {
    case 1: return " REGULAR and " + i + " at breakfast and dinner ";
    case 2: return " REGULAR and " + i + " at breakfast, REGULAR at dinner, " + i + " at bedtime";
    case 3: return " REGULAR at meals, " + i + " at bedtime ";
    case 4: return " REGULAR at meals, ULTRALENTE at breakfast and dinner ";
    case 5: return " REGULAR at meals, ULTRALENTE at breakfast ";
    case 6: return " Insulin pump:  basal rate and before meal boluses ";
    case 7: return " REGULAR and " + i + " - no suggestions allowed ";
    default: return " not one of the regimens 1 to 7 ";
  }
}

}  // namespace glucoplan
