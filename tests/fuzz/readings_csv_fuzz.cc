// The CSV readers of readings on any bytes, recognised or named: every reading they give has a
// value of the day grid's range or beyond, every problem names a line, and placing the readings
// accounts for each of them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "readings/placement.h"
#include "readings/reading_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  if (size < 1) return 0;
  static const auto zone = LocalZone::Open(std::nullopt, nullptr);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int choice = data[0] % 6;
  const std::optional<SourceFormat> format =
      choice < 4 ? std::optional(static_cast<SourceFormat>(choice)) : std::nullopt;
  ReadingPlacer placer(UsualTimes{}, (data[0] & 0x10) != 0);
  std::size_t given = 0;
  CsvSourceReader reader(format, choice == 5 ? DateOrder::kDayFirst : DateOrder::kMonthFirst, *zone,
                         [&](const Reading& reading) {
                           if (reading.mgdl < 0) std::abort();
                           ++given;
                           placer.Add(reading);
                         });
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    reader.Line(text.substr(at, end - at));
    at = end + 1;
  }
  reader.Finish();
  for (const SourceProblem& problem : reader.problems()) {
    if (problem.message.empty()) std::abort();
  }
  if (reader.counts().readings != given) std::abort();
  const Placement placement = placer.Finish();
  if (placement.placed.size() + placement.not_placed.size() + placement.sensor_unused != given) std::abort();
  return 0;
}
