/*
 * Hands out a command's words by name and marks those handed out in taken_, which runs parallel to
 * args_. Options come first, then Positionals(), then Finish(): on "--patient 2", an early
 * Positionals() would take the 2 and leave the option without its value. Problems are kept in
 * error_ rather than thrown, so a caller can take everything and ask once at the end.
 */
#include "console/verb_arguments.h"

#include <fmt/format.h>

namespace glucoplan {

VerbArguments::VerbArguments(std::vector<std::string> args) : args_(std::move(args)), taken_(args_.size(), false) {}

void VerbArguments::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
}

std::optional<std::string> VerbArguments::Value(std::string_view option) {
  std::optional<std::string> found;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (taken_[i] || args_[i] != option) continue;
    taken_[i] = true;
    // The next word is the value whatever it looks like: "--out --dry-run" takes "--dry-run" as
    // the value of --out.
    if (i + 1 >= args_.size() || taken_[i + 1]) {
      Fail(std::string(option) + " needs a value");
      return std::nullopt;
    }
    taken_[i + 1] = true;
    if (found) {
      Fail(std::string(option) + " is given twice");
      return std::nullopt;
    }
    found = args_[i + 1];
  }
  return found;
}

std::optional<int> VerbArguments::Number(std::string_view option, int low, int high) {
  const std::optional<std::string> text = Value(option);
  if (!text) return std::nullopt;
  int value = 0;
  bool digits = !text->empty() && text->size() <= 9;
  for (char c : *text) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    value = value * 10 + (c - '0');
  }
  if (!digits || value < low || value > high) {
    Fail(fmt::format("{} takes a whole number from {} to {}, not \"{}\"", option, low, high, *text));
    return std::nullopt;
  }
  return value;
}

// Repeats are all marked, so a flag given twice is no error, unlike an option in Value().
bool VerbArguments::Flag(std::string_view option) {
  bool found = false;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (!taken_[i] && args_[i] == option) {
      taken_[i] = true;
      found = true;
    }
  }
  return found;
}

std::vector<std::string> VerbArguments::Positionals() {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    // A lone "-" counts as a positional; an untaken "-5" is left for Finish() to report.
    if (taken_[i] || (args_[i].size() > 1 && args_[i][0] == '-')) continue;
    taken_[i] = true;
    found.push_back(args_[i]);
  }
  return found;
}

std::string VerbArguments::Finish() const {
  if (!error_.empty()) return error_;
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (!taken_[i]) return "unknown argument \"" + args_[i] + "\"";
  }
  return {};
}

}  // namespace glucoplan
