/*
 * Converts headers, calendars, day records and the registry to fixed-width bytes and back. Every
 * 85-column style record starts from BlankRecord and is filled through the Put helpers, and its
 * decoder reads the same 1-based positions through Byte and the Get helpers. The positions are
 * written out in both directions, so a change to an encoder needs the same change in its decoder.
 * The registry uses a string with 0-based indexes instead. No state is kept between calls.
 */
#include "common/record_codec.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace glucoplan {

namespace {

int Byte(const RecordBytes& record, int position) { return record[static_cast<std::size_t>(position - 1)]; }
// Keeps the low eight bits: 260 would be stored as 4, and -1 would read back as 255. Callers must
// keep the position within the record.
void PutByte(RecordBytes& record, int position, int value) {
  record[static_cast<std::size_t>(position - 1)] = static_cast<unsigned char>(value & 0xFF);
}

}  // namespace

RecordBytes BlankRecord() {
  RecordBytes record;
  record.fill(' ');
  return record;
}

void PutInt16(RecordBytes& record, int position, int value) {
  // Clamping before the narrowing casts stores 40000 as 32767 instead of letting it wrap to a
  // negative number.
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(value, -32768, 32767)));
  PutByte(record, position, bits & 0xFF);
  PutByte(record, position + 1, bits >> 8);
}

int GetInt16(const RecordBytes& record, int position) {
  const auto bits = static_cast<std::uint16_t>(Byte(record, position) | (Byte(record, position + 1) << 8));
  // The signed cast restores the sign: bytes 0x9C 0xFF join to 0xFF9C, which is 65436 unsigned and
  // -100 here.
  return static_cast<std::int16_t>(bits);
}

void PutTenths(RecordBytes& record, int position, double value) {
  PutInt16(record, position, static_cast<int>(std::clamp(Tenths(value), -32768L, 32767L)));
}

double GetTenths(const RecordBytes& record, int position) { return GetInt16(record, position) / 10.0; }

// Writes exactly width bytes: longer text is cut off and shorter text is filled up with blanks,
// which GetText later returns as part of the value.
void PutText(RecordBytes& record, int position, std::string_view text, int width) {
  for (int i = 0; i < width; ++i) {
    const char c = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
    record[static_cast<std::size_t>(position - 1 + i)] = static_cast<unsigned char>(c);
  }
}

std::string GetText(const RecordBytes& record, int position, int width) {
  return std::string(record.begin() + position - 1, record.begin() + position - 1 + width);
}

RecordBytes EncodePatientHeader(const PatientHeader& header) {
  RecordBytes record = BlankRecord();
  PutText(record, 1, header.name, kNameLength);
  PutByte(record, 31, header.gender);
  PutByte(record, 32, header.pregnant);
  PutByte(record, 33, header.weight_unit);
  for (int t = 1; t <= 8; ++t) PutByte(record, 33 + t, header.usually_checked[t]);
  PutText(record, 42, header.patient_id, 10);
  PutText(record, 52, header.doctor_name, kNameLength);
  PutByte(record, 82, header.birth_month);
  PutByte(record, 83, header.birth_day);
  PutByte(record, 84, header.birth_year);
  PutByte(record, 85, header.birth_weekday);
  return record;
}

PatientHeader DecodePatientHeader(const RecordBytes& record, bool name_only) {
  PatientHeader header = PatientHeader::WithName(GetText(record, 1, kNameLength));
  if (name_only) return header;
  header.gender = static_cast<char>(Byte(record, 31));
  header.pregnant = static_cast<char>(Byte(record, 32));
  header.weight_unit = static_cast<char>(Byte(record, 33));
  for (int t = 1; t <= 8; ++t) header.usually_checked[t] = static_cast<char>(Byte(record, 33 + t));
  header.patient_id = GetText(record, 42, 10);
  header.doctor_name = GetText(record, 52, kNameLength);
  header.birth_month = Byte(record, 82);
  header.birth_day = Byte(record, 83);
  header.birth_year = Byte(record, 84);
  header.birth_weekday = Byte(record, 85);
  return header;
}

RecordBytes EncodeCalendarRecord(const CalendarRecord& c) {
  RecordBytes record = BlankRecord();
  const int items[8] = {c.today_month,      c.today_day,        c.today_year,  c.today_weekday,
                        c.today_day_number, c.first_day_number, c.first_month, c.first_year};
  // The array order is the file layout: today_day_number, at index 4, goes to bytes 9 and 10,
  // where DecodeCalendarRecord looks for it.
  for (int i = 0; i < 8; ++i) PutInt16(record, 1 + 2 * i, items[i]);
  return record;
}

CalendarRecord DecodeCalendarRecord(const RecordBytes& record) {
  CalendarRecord c;
  c.today_month = GetInt16(record, 1);
  c.today_day = GetInt16(record, 3);
  c.today_year = GetInt16(record, 5);
  c.today_weekday = GetInt16(record, 7);
  c.today_day_number = GetInt16(record, 9);
  c.first_day_number = GetInt16(record, 11);
  c.first_month = GetInt16(record, 13);
  c.first_year = GetInt16(record, 15);
  return c;
}

DayRecordBytes EncodeDayRecord(const DayRecord& day) {
  DayRecordBytes out{BlankRecord(), BlankRecord()};
  RecordBytes& a = out.part_a;
  PutByte(a, 1, day.saved_month);
  PutByte(a, 2, day.saved_day);
  PutByte(a, 3, day.saved_year);
  PutByte(a, 4, day.saved_weekday);
  PutByte(a, 5, day.regimen);
  PutByte(a, 6, day.sick);
  // Part A has no gaps: glucose fills bytes 7 to 22, insulin_taken 23 to 48, and single-byte items
  // run from 49 up to the weights at 77. Widening one field would overwrite the next.
  for (int t = 1; t <= 8; ++t) PutInt16(a, 5 + 2 * t, day.glucose[t]);
  for (int c = 1; c <= 13; ++c) PutTenths(a, 21 + 2 * c, day.insulin_taken[c]);
  for (int p = 1; p <= 4; ++p) {
    PutByte(a, 48 + p, day.reaction[p]);
    PutByte(a, 52 + p, day.reaction_cause[p]);
    PutByte(a, 56 + p, day.ketones[p]);
  }
  for (int t = 1; t <= 8; ++t) {
    PutByte(a, 60 + t, day.glucose_cause[t]);
    PutByte(a, 68 + t, day.glucose_flag[t]);
  }
  PutInt16(a, 77, day.weight_pounds);
  PutInt16(a, 79, day.weight_kilograms);

  RecordBytes& b = out.part_b;
  for (int c = 1; c <= 13; ++c) {
    PutTenths(b, 2 * c - 1, day.insulin_suggested[c]);
    PutByte(b, 26 + c, day.difference_reason[c]);
  }
  PutText(b, 40, day.comment, kCommentLength);
  // Two values share a byte, the even-numbered one as the tens: diet[1] = 2 and diet[2] = 3 give
  // 32. The odd-numbered value must be 0 to 9, or DecodeDayRecord cannot split the pair again.
  for (int k = 1; k <= 4; ++k) PutByte(b, 79 + k, 10 * day.diet[2 * k] + day.diet[2 * k - 1]);
  for (int k = 1; k <= 2; ++k) PutByte(b, 83 + k, 10 * day.activity[2 * k] + day.activity[2 * k - 1]);
  return out;
}

DayRecord DecodeDayRecord(const RecordBytes& a, const RecordBytes& b, bool first_part_only) {
  DayRecord day;
  day.saved_month = Byte(a, 1);
  day.saved_day = Byte(a, 2);
  day.saved_year = Byte(a, 3);
  day.saved_weekday = Byte(a, 4);
  day.regimen = Byte(a, 5);
  day.sick = static_cast<char>(Byte(a, 6));
  for (int t = 1; t <= 8; ++t) day.glucose[t] = GetInt16(a, 5 + 2 * t);
  for (int c = 1; c <= 13; ++c) day.insulin_taken[c] = GetTenths(a, 21 + 2 * c);
  if (first_part_only) return day;

  for (int p = 1; p <= 4; ++p) {
    day.reaction[p] = Byte(a, 48 + p);
    day.reaction_cause[p] = Byte(a, 52 + p);
    day.ketones[p] = static_cast<char>(Byte(a, 56 + p));
  }
  for (int t = 1; t <= 8; ++t) {
    day.glucose_cause[t] = Byte(a, 60 + t);
    day.glucose_flag[t] = Byte(a, 68 + t);
  }
  day.weight_pounds = GetInt16(a, 77);
  day.weight_kilograms = GetInt16(a, 79);

  for (int c = 1; c <= 13; ++c) {
    day.insulin_suggested[c] = GetTenths(b, 2 * c - 1);
    day.difference_reason[c] = Byte(b, 26 + c);
  }
  day.comment = GetText(b, 40, kCommentLength);
  for (int k = 1; k <= 4; ++k) {
    const int v = Byte(b, 79 + k);
    day.diet[2 * k] = v / 10;
    day.diet[2 * k - 1] = v - 10 * (v / 10);
  }
  for (int k = 1; k <= 2; ++k) {
    const int v = Byte(b, 83 + k);
    day.activity[2 * k] = v / 10;
    day.activity[2 * k - 1] = v - 10 * (v / 10);
  }
  // Has to follow the unpacking, whose results it replaces: a blank byte is 32 and would leave the
  // values 3 and 2. One blank byte alone does not trigger the reset, since it can be a stored
  // pair.
  if (GetText(b, 81, 5) == "     ") {  // never written: every value usual
    day.diet.fill(3);
    day.activity.fill(3);
  }
  return day;
}

std::string EncodeRegistry(const Registry& registry) {
  std::string bytes(kRegistryRecordLength, ' ');
  // Slots take indexes 0 to kMaxPatients - 1, so kMaxPatients cannot exceed 99 without running
  // into the current patient at index 99.
  for (int slot = 1; slot <= kMaxPatients; ++slot)
    bytes[static_cast<std::size_t>(slot - 1)] = registry.slot_in_use[slot];
  bytes[99] = static_cast<char>(registry.current_patient & 0xFF);
  bytes[100] = static_cast<char>(registry.mode & 0xFF);
  return bytes;
}

Registry DecodeRegistry(std::string_view bytes) {
  Registry registry;
  for (int slot = 1; slot <= kMaxPatients; ++slot)
    registry.slot_in_use[slot] = bytes[static_cast<std::size_t>(slot - 1)];
  // Going through unsigned char keeps a byte of 128 or more from turning negative where char is
  // signed.
  registry.current_patient = static_cast<unsigned char>(bytes[99]);
  registry.mode = static_cast<unsigned char>(bytes[100]);
  return registry;
}

Weights WeightsFromEntry(int value, char weight_unit) {
  if (value == 0) return {0, 0};
  // Adding 0.5 before floor rounds to the nearest whole number: 150 pounds give 68.18, kept as 68.
  // Repeated conversion can drift: 151 pounds give 69 kilograms, but 69 kilograms give 152 pounds.
  if (weight_unit == 'P') return {value, static_cast<int>(std::floor(value * 0.454545 + 0.5))};
  // Any unit other than 'P', a blank included, is taken as kilograms.
  return {static_cast<int>(std::floor(value * 2.2 + 0.5)), value};
}

}  // namespace glucoplan
