// The patient file's record decoders on any bytes (a header, a calendar record, a day's two
// records): decoding what was encoded from a decoded record gives that record again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/record_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  RecordBytes a = BlankRecord(), b = BlankRecord();
  std::copy_n(data, std::min<std::size_t>(size, kRecordLength), a.begin());
  if (size > kRecordLength)
    std::copy_n(data + kRecordLength, std::min<std::size_t>(size - kRecordLength, kRecordLength), b.begin());

  for (bool name_only : {false, true}) {
    const RecordBytes header = EncodePatientHeader(DecodePatientHeader(a, name_only));
    if (EncodePatientHeader(DecodePatientHeader(header, name_only)) != header) std::abort();
  }
  const CalendarRecord calendar = DecodeCalendarRecord(a);
  if (DecodeCalendarRecord(EncodeCalendarRecord(calendar)) != calendar) std::abort();
  for (bool first_part_only : {false, true}) {
    const DayRecord day = DecodeDayRecord(a, b, first_part_only);
    const DayRecordBytes encoded = EncodeDayRecord(day);
    if (!(DecodeDayRecord(encoded.part_a, encoded.part_b, first_part_only) == day)) std::abort();
  }
  return 0;
}
