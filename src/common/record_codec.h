// The byte layouts of MASTER and PATDATn: every record is built whole in a buffer of blanks
// and decoded from one, independent of the host's byte order. Pure functions, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"

namespace glucoplan {

using RecordBytes = std::array<unsigned char, kRecordLength>;

RecordBytes BlankRecord();

// Little-endian two's-complement 16-bit values at a 1-based byte position.
void PutInt16(RecordBytes& record, int position, int value);  // clamps to -32768..32767
int GetInt16(const RecordBytes& record, int position);
// Tenths: value x 10 rounded to the nearest whole number.
void PutTenths(RecordBytes& record, int position, double value);
double GetTenths(const RecordBytes& record, int position);
void PutText(RecordBytes& record, int position, std::string_view text, int width);
std::string GetText(const RecordBytes& record, int position, int width);

RecordBytes EncodePatientHeader(const PatientHeader& header);
// name_only: only the name is taken; the other fields stay as in a new header.
PatientHeader DecodePatientHeader(const RecordBytes& record, bool name_only);

RecordBytes EncodeCalendarRecord(const CalendarRecord& calendar);
CalendarRecord DecodeCalendarRecord(const RecordBytes& record);

struct DayRecordBytes {
  RecordBytes part_a;
  RecordBytes part_b;
};
DayRecordBytes EncodeDayRecord(const DayRecord& day);
// first_part_only: only bytes 1-48 and the sick flag of part A are taken (part_b is not read);
// the other fields stay as in a blank day.
DayRecord DecodeDayRecord(const RecordBytes& part_a, const RecordBytes& part_b, bool first_part_only);

// The registry's 101 bytes, followed by blanks to the 128-byte record.
std::string EncodeRegistry(const Registry& registry);
Registry DecodeRegistry(std::string_view bytes);  // at least 101 bytes

// Weight pair: the entered value in the patient's unit gives both weights.
struct Weights {
  int pounds = 0;
  int kilograms = 0;
};
Weights WeightsFromEntry(int value, char weight_unit);

}  // namespace glucoplan
