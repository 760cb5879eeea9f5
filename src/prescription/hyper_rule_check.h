// The check a period's hyperglycemia rule must pass before the editor shows the next period.
#pragma once

#include <optional>
#include <string>

#include "common/records.h"

namespace glucoplan {

// The message for a rule that checks fewer days than either count, or whose two counts are
// both zero; nullopt when the rule passes.
std::optional<std::string> CheckHyperRule(const HyperRule& rule);

}  // namespace glucoplan
