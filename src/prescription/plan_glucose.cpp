/*
 * Converts between the whole mg/dL the prescription keeps and the tenths of mmol/L a user reads
 * and types. In mg/dL the functions pass values through or use the plain number check; in mmol/L
 * they go by way of tenths. TypableRange supplies the bounds PromptInUnit shows, and
 * CheckPlanGlucose compares the converted answer with the stored bounds.
 */
#include "prescription/plan_glucose.h"

#include <cmath>

#include "common/numbers.h"
#include "common/text.h"
#include "prescription/number_entry.h"

namespace glucoplan {

namespace {

constexpr bool InMmol(GlucoseUnit unit) { return unit == GlucoseUnit::kMmolPerL; }

// The mg/dL a tenth of mmol/L is kept as.
int MgdlOfTenths(long tenths) { return MgdlFromMmol(static_cast<double>(tenths) / 10); }

}  // namespace

TypableGlucoses TypableRange(int lower, int upper, GlucoseUnit unit) {
  if (!InMmol(unit)) return {lower, upper};
  long low = MmolTenths({lower});
  // Rounding may leave the tenth outside the bounds, so it moves one step inward: 80 mg/dL gives
  // 4.4, which is 79, so 4.5 is used.
  if (MgdlOfTenths(low) < lower) ++low;
  long high = MmolTenths({upper});
  if (MgdlOfTenths(high) > upper) --high;
  return {MgdlOfTenths(low), MgdlOfTenths(high)};
}

std::string PromptInUnit(std::string_view prompt, int lower, int upper, GlucoseUnit unit) {
  std::string text(prompt);
  if (!InMmol(unit)) return text;
  const std::string bounds = ShortestDigits(lower) + " - " + ShortestDigits(upper);
  const std::size_t at = text.find(bounds);
  // A prompt without exactly this text stays as it is.
  if (at == std::string::npos) return text;
  const TypableGlucoses typable = TypableRange(lower, upper, unit);
  return text.replace(at, bounds.size(),
                      GlucoseDigits({typable.lowest}, unit) + " - " + GlucoseDigits({typable.highest}, unit));
}

std::optional<int> CheckPlanGlucose(std::string_view answer, int lower, int upper, GlucoseUnit unit) {
  if (!InMmol(unit)) {
    const auto value = CheckNumberAnswer(answer, lower, upper, NumberMode::kWhole);
    if (!value) return std::nullopt;
    return static_cast<int>(std::lround(*value));
  }
  // A blank answer counts as 0 and is refused by a lower bound such as 40.
  const auto glucose = IsBlank(answer) ? Glucose{0} : ParseGlucose(answer, unit);
  if (!glucose || glucose->mg_dl < lower || glucose->mg_dl > upper) return std::nullopt;
  return glucose->mg_dl;
}

int NextShownGlucose(int mg_dl, GlucoseUnit unit) {
  return InMmol(unit) ? MgdlOfTenths(MmolTenths({mg_dl}) + 1) : mg_dl + 1;
}

std::optional<int> TypedTableHigh(std::string_view answer, GlucoseUnit unit) {
  if (!InMmol(unit)) {
    const auto value = CheckNumberAnswer(answer, 0, kHighestGlucose, NumberMode::kWhole);
    if (!value) return std::nullopt;
    return static_cast<int>(std::lround(*value));
  }
  if (Trim(answer) == GlucoseDigits({kHighestGlucose}, unit)) return kHighestGlucose;
  const auto glucose = ParseGlucose(answer, unit);
  if (!glucose) return std::nullopt;
  // 7.9 converts to 142; 143 shows as 7.9 too and 144 no longer does, so 143 is kept.
  int high = glucose->mg_dl;
  while (high < kHighestGlucose && MmolTenths({high + 1}) == MmolTenths(*glucose)) ++high;
  return high;
}

}  // namespace glucoplan
