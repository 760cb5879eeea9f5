// The key script parser on any text: a script it reads whole, written twice with <CR> between,
// reads as its keys, Return and its keys again; a script it refuses says where.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::optional<KeyScriptError> error;
  const std::vector<Key> keys = ParseKeyScript(script, &error);
  if (error) {
    if (error->message.empty()) std::abort();
    return 0;
  }
  std::vector<Key> twice = keys;
  twice.push_back(Key::Of(KeyCode::kReturn));
  twice.insert(twice.end(), keys.begin(), keys.end());
  std::optional<KeyScriptError> again;
  if (ParseKeyScript(std::string(script) + "<CR>" + std::string(script), &again) != twice || again) std::abort();
  return 0;
}
