// The key script notation of scripted runs: plain characters stand for themselves, a line end
// is Return, and <CR> <BS> <ESC> <F1>..<F10> <LT> <PRTSC-L> <PRTSC-R> <PRTSC-B> name keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"

namespace glucoplan {

struct KeyScriptError {
  std::string message;
};

// The keys of a script, or the first thing in it that is not a key.
std::vector<Key> ParseKeyScript(std::string_view script, std::optional<KeyScriptError>* error);

}  // namespace glucoplan
