// The usual times reader on any text: what it accepts is four ordered times that are written
// back as they were read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/usual_times.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto times = ParseUsualTimes(text);
  if (!times) return 0;
  if (UsualTimesProblem(*times)) std::abort();
  if (ParseUsualTimes(FormatUsualTimes(*times)) != times) std::abort();
  return 0;
}
