#include "common/glucose.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {
namespace {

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

std::optional<Glucose> ParseMmol(std::string_view trimmed) {
  const std::size_t point = trimmed.find('.');
  const std::string_view whole = trimmed.substr(0, point);
  const std::string_view decimal = point == std::string_view::npos ? "0" : trimmed.substr(point + 1);
  if (!AllDigits(whole) || decimal.size() != 1 || !AllDigits(decimal)) return std::nullopt;
  const std::optional<int> units = WholeNumberAnswer(whole, 0, kHighestGlucoseMmolTenths / 10);
  if (!units) return std::nullopt;
  const int tenths = *units * 10 + (decimal[0] - '0');
  if (tenths > kHighestGlucoseMmolTenths) return std::nullopt;
  return Glucose{MgdlFromMmol(tenths / 10.0)};
}

std::string MmolDigits(Glucose glucose) {
  const long tenths = MmolTenths(glucose);
  // A negative value (only a damaged file holds one) keeps its sign before the whole part.
  return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", std::labs(tenths) / 10, std::labs(tenths) % 10);
}

}  // namespace

std::optional<Glucose> ParseGlucose(std::string_view text, GlucoseUnit unit) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  return unit == GlucoseUnit::kMmolPerL ? ParseMmol(trimmed) : ParseMgdl(trimmed);
}

long MmolTenths(Glucose glucose) { return std::lround(glucose.mg_dl * 10.0 / kMgdlPerMmol); }

std::string GlucoseDigits(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return MmolDigits(glucose);
  return ShortestDigits(glucose.mg_dl);
}

std::string GlucoseText(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return " " + MmolDigits(glucose) + " ";
  return NumberText(glucose.mg_dl);
}

std::string GlucoseTextNoTrailingBlank(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMmolPerL) return " " + MmolDigits(glucose);
  return NumberTextNoTrailingBlank(glucose.mg_dl);
}

Glucose JudgedGlucose(Glucose glucose, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl || glucose.IsMissing()) return glucose;
  return {MgdlFromMmol(MmolTenths(glucose) / 10.0)};
}

int JudgedMgdl(int mg_dl, GlucoseUnit unit) { return JudgedGlucose({mg_dl}, unit).mg_dl; }

std::string GlucoseStatisticText(double mg_per_dl, int mg_decimals, GlucoseUnit unit) {
  const int decimals = unit == GlucoseUnit::kMmolPerL ? mg_decimals + 1 : mg_decimals;
  return fmt::format("{:.{}f}", InUnit(mg_per_dl, unit), decimals);
}

std::string_view GlucoseUnitLabel(GlucoseUnit unit) { return unit == GlucoseUnit::kMmolPerL ? "mmol/L" : "mg%"; }

}  // namespace glucoplan
