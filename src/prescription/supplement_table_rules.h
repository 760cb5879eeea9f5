// The rules of the supplement table screen without its dialogue: which rows are listed, what
// each of the 30 items accepts, the clearing after a high of 999, and the checks a table must
// pass before the editor goes on to the next table. The glucoses of a table are shown and typed
// in the run's unit and judged as shown; the table keeps whole mg/dL, each row starting one
// mg/dL above the previous row's high.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/glucose_unit.h"
#include "common/records.h"
#include "prescription/number_entry.h"

namespace glucoplan {

// Rows shown on the table screen: row 1, then every row whose previous row's high is not 0.
int ListedSupplementRows(const SupplementTable& table);

// The low of row r as it is shown: in mmol/L a row that starts one mg/dL above the previous
// row's high starts, as shown, at the tenth after that high's, since a glucose belongs to the
// first row whose high it does not pass (a table typed in mg/dL shows no two rows at one tenth);
// else the low as it stands.
double ShownSupplementLow(const SupplementTable& table, int row, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

struct SupplementItemRule {
  enum class Kind { kLow, kHigh, kUnits };
  Kind kind = Kind::kUnits;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
  // The low of a row after a row ending at 999 cannot be entered: the table starts over.
  bool restart_table = false;
  // In mg/dL (a low or high) or units. A low takes only `lower`; a high, in mmol/L, any tenth
  // shown from `lower` on.
  double lower = 0;
  double upper = 0;
  double low_as_shown = 0;  // a low: `lower` as it is shown and typed
  NumberMode mode = NumberMode::kWhole;
  bool refuse_998 = false;  // a high may not be 998
  std::string prompt;
};
// What item n (1..30) of the table accepts, with its prompt.
SupplementItemRule SupplementItemRuleFor(const SupplementTable& table, int item,
                                         GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The value a typed answer gives the item, as stored; nullopt when the rule refuses it (a high of
// 998 is left to refuse_998).
std::optional<double> CheckSupplementItem(const SupplementItemRule& rule, std::string_view answer);

// Stores value as item n; a high of 999 (items 2, 5, ... 26) sets items n+2 to 30 to 0.
void SetSupplementItem(SupplementTable* table, int item, double value);

// The first fault of the table, row by row from row 1 while rows are used, as the message the
// editor shows; nullopt when the table passes.
std::optional<std::string> CheckSupplementTable(const SupplementTable& table, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

}  // namespace glucoplan
