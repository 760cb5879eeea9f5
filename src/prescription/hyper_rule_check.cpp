/*
 * Compares a rule's two required counts with its number of days and returns the first message that
 * applies, the days check coming first.
 */
#include "prescription/hyper_rule_check.h"

namespace glucoplan {

std::optional<std::string> CheckHyperRule(const HyperRule& rule) {
  if (rule.hyper_days < rule.hyper_no_hypo_count || rule.hyper_days < rule.hyper_high_count) {
    return "Number of days to check in #3 can't be less than #1 or #2";
  }
  if (rule.hyper_no_hypo_count == 0 && rule.hyper_high_count == 0) return "Numbers 1 and 2 can't both be zero";
  return std::nullopt;
}

}  // namespace glucoplan
