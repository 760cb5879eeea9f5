/*
 * Turns typed text into whole mg/dL and glucoses back into text, in either unit. Typed text is
 * trimmed once and handed to the parser of its unit. A glucose shown or judged in mmol/L takes its
 * tenths from the same rounding, looked up for 0 to 999 and computed outside that range, so what
 * is compared agrees with what is printed. Statistics skip that rounding and are converted with
 * their fraction.
 */
#include "common/glucose.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {
namespace {

// An empty text is refused, which is how ".5" fails in ParseMmol on its whole part and "7." on its
// decimal. A sign or an inner blank is no digit and fails too.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<Glucose> ParseMgdl(std::string_view trimmed) {
  if (!AllDigits(trimmed)) return std::nullopt;
  const std::optional<int> value = WholeNumberAnswer(trimmed, 0, kHighestGlucose);
  if (!value) return std::nullopt;
  return Glucose{*value};
}

// Works in whole tenths up to the last step: "7.8" gives 7 and '8', so 78 tenths, and 7.8 *
// 18.0156 = 140.52 is kept as 141. Without a point, find returns npos, so the whole text is the
// whole part and the decimal is "0".
std::optional<Glucose> ParseMmol(std::string_view trimmed) {
  const std::size_t point = trimmed.find('.');
  const std::string_view whole = trimmed.substr(0, point);
  const std::string_view decimal = point == std::string_view::npos ? "0" : trimmed.substr(point + 1);
  if (!AllDigits(whole) || decimal.size() != 1 || !AllDigits(decimal)) return std::nullopt;
  const std::optional<int> units = WholeNumberAnswer(whole, 0, kHighestGlucoseMmolTenths / 10);
  if (!units) return std::nullopt;
  const int tenths = *units * 10 + (decimal[0] - '0');
  // The bound on the whole part lets 55 through, so 55.5 to 55.9 are refused only here.
  if (tenths > kHighestGlucoseMmolTenths) return std::nullopt;
  return Glucose{MgdlFromMmol(tenths / 10.0)};
}

// x rounded half away from zero, for x >= 0, as std::lround does, but usable at compile time.
constexpr long RoundedUp(double x) {
  // The cast cuts toward zero, which is the floor only because x is not negative.
  const auto whole = static_cast<long>(x);
  return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

long TenthsOf(double mg_dl) { return std::lround(mg_dl * 10.0 / kMgdlPerMmol); }

// The shown tenths of mmol/L and the judged mg/dL of every glucose a day can hold (0-999), worked
// out when the suite is built: a report shows and judges thousands of them. The same arithmetic
// as TenthsOf and MgdlFromMmol (a test compares them).
struct MmolTable {
  std::array<std::int16_t, kHighestGlucose + 1> tenths{};
  std::array<std::int16_t, kHighestGlucose + 1> judged{};
};

constexpr MmolTable MakeMmolTable() {
  MmolTable t;
  for (int mg = 0; mg <= kHighestGlucose; ++mg) {
    const auto at = static_cast<std::size_t>(mg);
    t.tenths[at] = static_cast<std::int16_t>(RoundedUp(mg * 10.0 / kMgdlPerMmol));
    // Judged from the rounded tenths, not from mg, so that all values shown alike get one number:
    // 140 and 141 both show as 7.8 and are both judged as 141. The top entry, 999, shows as 55.5
    // and is judged as 1000.
    t.judged[at] = static_cast<std::int16_t>(RoundedUp(t.tenths[at] / 10.0 * kMgdlPerMmol));
  }
  return t;
}

constexpr MmolTable kMmolTable = MakeMmolTable();

const MmolTable& Table() { return kMmolTable; }

bool InTable(Glucose glucose) { return glucose.mg_dl >= 0 && glucose.mg_dl <= kHighestGlucose; }

// "12.4" (a negative value, which only a damaged file holds, keeps its sign before the whole part),
// between the given blanks.
std::string MmolDigits(Glucose glucose, std::string_view before = "", std::string_view after = "") {
  const long tenths = MmolTenths(glucose);
  std::array<char, 32> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), std::labs(tenths) / 10).ptr;
  std::string text;
  text.reserve(before.size() + after.size() + 8);
  text += before;
  // The sign comes from the tenths because the whole part can be 0: -3 tenths must give "-0.3".
  if (tenths < 0) text += '-';
  text.append(digits.data(), end);
  text += '.';
  text += static_cast<char>('0' + std::labs(tenths) % 10);
  text += after;
  return text;
}

}  // namespace

std::optional<Glucose> ParseGlucose(std::string_view text, GlucoseUnit unit) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  return unit == GlucoseUnit::kMmolPerL ? ParseMmol(trimmed) : ParseMgdl(trimmed);
}

long MmolTenths(Glucose glucose) {
  return InTable(glucose) ? Table().tenths[static_cast<std::size_t>(glucose.mg_dl)] : TenthsOf(glucose.mg_dl);
}

std::string GlucoseDigits(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return MmolDigits(glucose);
  return ShortestDigits(glucose.mg_dl);
}

std::string GlucoseText(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return MmolDigits(glucose, " ", " ");
  return NumberText(glucose.mg_dl);
}

std::string GlucoseTextNoTrailingBlank(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return MmolDigits(glucose, " ");
  return NumberTextNoTrailingBlank(glucose.mg_dl);
}

int WholeMgdl(double mg_dl) {
  constexpr double kFar = 99999;
  // Negated because a comparison with NaN is false, so NaN ends at -99999. Both bounds are applied
  // before lround, so the result fits an int.
  if (!(mg_dl > -kFar)) return static_cast<int>(-kFar);  // NaN too
  if (mg_dl > kFar) return static_cast<int>(kFar);
  return static_cast<int>(std::lround(mg_dl));
}

std::string PlanGlucoseText(double mg_dl, GlucoseUnit unit) {
  return unit == GlucoseUnit::kMmolPerL ? GlucoseText(Glucose{WholeMgdl(mg_dl)}, unit) : NumberText(mg_dl);
}

std::string PlanGlucoseDigits(double mg_dl, GlucoseUnit unit) {
  return unit == GlucoseUnit::kMmolPerL ? GlucoseDigits(Glucose{WholeMgdl(mg_dl)}, unit) : ShortestDigits(mg_dl);
}

Glucose JudgedGlucose(Glucose glucose, GlucoseUnit unit) {
  // A missing glucose is let through before any arithmetic, as a converted marker would no longer
  // compare equal to Missing().
  if (unit == GlucoseUnit::kMgPerDl || glucose.IsMissing()) return glucose;
  if (InTable(glucose)) return {Table().judged[static_cast<std::size_t>(glucose.mg_dl)]};
  // The table's two steps done at run time: -55 shows as -3.1 and is judged as -56.
  return {MgdlFromMmol(MmolTenths(glucose) / 10.0)};
}

int JudgedMgdl(int mg_dl, GlucoseUnit unit) { return JudgedGlucose({mg_dl}, unit).mg_dl; }

std::string GlucoseStatisticText(double mg_per_dl, int mg_decimals, GlucoseUnit unit) {
  // One mmol/L spans about 18 mg/dL, hence the extra decimal: 152.4 is 8.459 mmol/L and gives
  // "8.5" with mg_decimals 0 and "8.46" with 1.
  const int decimals = unit == GlucoseUnit::kMmolPerL ? mg_decimals + 1 : mg_decimals;
  return fmt::format("{:.{}f}", InUnit(mg_per_dl, unit), decimals);
}

std::string_view GlucoseUnitLabel(GlucoseUnit unit) { return unit == GlucoseUnit::kMmolPerL ? "mmol/L" : "mg%"; }

}  // namespace glucoplan
