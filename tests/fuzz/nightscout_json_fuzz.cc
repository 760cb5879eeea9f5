// The Nightscout JSON reader on any bytes: bad JSON is a message, never a crash, and the records
// it counts are the readings it gave, the ones skipped and the problems.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "readings/nightscout_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  static const auto zone = LocalZone::Open(std::nullopt, nullptr);
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::size_t given = 0;
  const JsonSourceRead read = ReadNightscoutJson(input, *zone, [&](const Reading& reading) {
    if (reading.mgdl < 0) std::abort();
    ++given;
  });
  if (read.counts.readings != given) std::abort();
  if (read.problems.size() > read.counts.problems) std::abort();
  return 0;
}
