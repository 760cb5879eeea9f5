// The instruction reader on any bytes: what it reads is written and read back to the same lines,
// every line of exactly 70 characters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/prescription_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto lines = ParseFreeText(text, "FREEP1");
  if (!lines) return 0;
  for (int i = 1; i <= kInstructionLines; ++i) {
    if ((*lines)[i].size() != static_cast<std::size_t>(kInstructionLength)) std::abort();
  }
  const std::string written = FormatFreeText(*lines);
  auto again = ParseFreeText(written, "FREEP1");
  if (!again || !(*again == *lines)) std::abort();
  return 0;
}
