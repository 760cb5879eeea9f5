/*
 * Checks the record codec against hand-built byte images, round trips and rounding cases.
 * SampleDay supplies the day that one test compares byte by byte and another decodes again; the
 * other tests build their own values. Array indexes here count from 0 while the codec's positions
 * count from 1, so index 22 is position 23.
 */
#include "common/record_codec.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace glucoplan {
namespace {

// Fields not set here keep the defaults of DayRecord, which BytePositions expects as -100 for
// glucose and -100.0 for suggestions. A value changed here needs its bytes changed there.
DayRecord SampleDay() {
  DayRecord day;
  day.saved_month = 3;
  day.saved_day = 5;
  day.saved_year = 86;
  day.saved_weekday = 3;
  day.regimen = 2;
  day.sick = 'Y';
  day.glucose[1] = 55;
  day.glucose[2] = 260;
  day.insulin_taken[1] = 12.5;
  day.insulin_taken[2] = -2.5;
  day.insulin_taken[13] = -10.0;
  day.reaction[1] = 2;
  day.reaction_cause[1] = 3;
  day.ketones[2] = 'S';
  day.glucose_cause[1] = 1;
  day.glucose_flag[8] = 1;
  day.weight_pounds = 150;
  day.weight_kilograms = 68;
  day.insulin_suggested[2] = 4;
  day.insulin_suggested[9] = -1.5;
  day.difference_reason[4] = 5;
  // Forty characters fill the comment field, so decoding adds no blanks and the day compares equal
  // after a round trip.
  day.comment = "0123456789012345678901234567890123456789";
  day.diet = {{2, 3, 3, 3, 0, 5, 4, 1}};
  day.activity = {{3, 3, 1, 2}};
  return day;
}

TEST(DayRecordCodec, BytePositions) {
  const DayRecordBytes bytes = EncodeDayRecord(SampleDay());
  RecordBytes a = BlankRecord();
  const unsigned char head[] = {3, 5, 86, 3, 2, 'Y'};
  std::copy(std::begin(head), std::end(head), a.begin());
  a[6] = 55;
  a[7] = 0;  // glucose 1
  a[8] = 260 & 0xFF;
  a[9] = 1;                       // glucose 2
  for (int t = 3; t <= 8; ++t) {  // -100 little-endian
    a[static_cast<std::size_t>(4 + 2 * t)] = 0x9C;
    a[static_cast<std::size_t>(5 + 2 * t)] = 0xFF;
  }
  // All thirteen doses are zeroed first, and the three that SampleDay sets then overwrite their
  // own bytes, so the loop has to come before them.
  for (int c = 1; c <= 13; ++c) {
    a[static_cast<std::size_t>(20 + 2 * c)] = 0;
    a[static_cast<std::size_t>(21 + 2 * c)] = 0;
  }
  a[22] = 125;  // 12.5 as tenths
  // -25 is 65536 - 25 = 65511, or 0xFFE7, stored low byte first.
  a[24] = 0xE7;
  a[25] = 0xFF;  // -2.5 as -25
  a[46] = 0x9C;
  a[47] = 0xFF;  // -10.0 as -100
  // Indexes 48 to 79: four reactions, four causes, four ketones, eight glucose causes, eight
  // glucose flags and the two weights. Ketones left unset are the character '0', not the number 0.
  const unsigned char rest[] = {2, 0, 0, 0, 3, 0, 0, 0, '0', 'S', '0', '0', 1,   0, 0,  0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   1,   150, 0, 68, 0};
  std::copy(std::begin(rest), std::end(rest), a.begin() + 48);
  EXPECT_EQ(bytes.part_a, a);

  RecordBytes b = BlankRecord();
  for (int c = 1; c <= 13; ++c) {  // -100.0 as -1000
    b[static_cast<std::size_t>(2 * c - 2)] = 0x18;
    b[static_cast<std::size_t>(2 * c - 1)] = 0xFC;
  }
  b[2] = 40;
  b[3] = 0;  // 4.0
  b[16] = 0xF1;
  b[17] = 0xFF;  // -1.5
  for (int c = 1; c <= 13; ++c) b[static_cast<std::size_t>(25 + c)] = c == 4 ? 5 : 0;
  for (int i = 0; i < 40; ++i) b[static_cast<std::size_t>(39 + i)] = static_cast<unsigned char>('0' + i % 10);
  // Each byte is ten times the even item plus the odd one: the diet pairs 2,3 and 3,3 and 0,5 and
  // 4,1 give 32, 33, 50 and 14, and the activity pairs 3,3 and 1,2 give 33 and 21.
  const unsigned char packed[] = {32, 33, 50, 14, 33, 21};
  std::copy(std::begin(packed), std::end(packed), b.begin() + 79);
  EXPECT_EQ(bytes.part_b, b);
}

TEST(DayRecordCodec, RoundTripAndReadingRules) {
  const DayRecord day = SampleDay();
  const DayRecordBytes bytes = EncodeDayRecord(day);
  EXPECT_EQ(DecodeDayRecord(bytes.part_a, bytes.part_b, false), day);

  const DayRecord first = DecodeDayRecord(bytes.part_a, bytes.part_b, true);
  EXPECT_EQ(first.insulin_taken, day.insulin_taken);
  EXPECT_EQ(first.sick, 'Y');
  EXPECT_EQ(first.reaction, DayRecord::Blank().reaction);

  // A part B never written: every diet and activity value is usual.
  const DayRecord unwritten = DecodeDayRecord(bytes.part_a, BlankRecord(), false);
  // Blank bytes unpack to 3 and 2, so without the decoder's reset the odd-numbered items would be
  // 2.
  EXPECT_EQ(unwritten.diet, (Filled<int, 8>(3)));
  EXPECT_EQ(unwritten.activity, (Filled<int, 4>(3)));
  // A diet pair of 2 and 3 packs into a blank byte; alone it does not reset the values.
  RecordBytes b = bytes.part_b;
  EXPECT_EQ(b[79], ' ');
  EXPECT_EQ(DecodeDayRecord(bytes.part_a, b, false).diet[1], 2);
}

// A dose the calculation made with two decimals (a supplement of 2.25 units) is kept in tenths,
// rounded with halves away from zero; a value beyond 16 bits keeps the largest the file holds.
TEST(DayRecordCodec, DosesAreStoredInTenths) {
  struct Case {
    double dose;
    int tenths;
  };
  // 2.25 is 22.5 tenths and goes to 23, while -0.04 is -0.4 tenths and becomes 0. The last two
  // doses hit the 16-bit limits.
  const Case kCases[] = {{2.25, 23}, {-2.25, -23}, {2.24, 22}, {0.05, 1}, {-0.04, 0}, {1e9, 32767}, {-1e9, -32768}};
  for (const Case& c : kCases) {
    RecordBytes record = BlankRecord();
    PutTenths(record, 1, c.dose);
    EXPECT_EQ(GetInt16(record, 1), c.tenths) << c.dose;
    EXPECT_DOUBLE_EQ(GetTenths(record, 1), c.tenths / 10.0) << c.dose;
  }
}

TEST(DayRecordCodec, BlankDay) {
  const DayRecord blank = DayRecord::Blank();
  const DayRecordBytes bytes = EncodeDayRecord(blank);
  // The markers for missing glucose and uncomputed suggestions must survive 16-bit storage
  // unchanged, or a blank day would read back as real values.
  EXPECT_EQ(DecodeDayRecord(bytes.part_a, bytes.part_b, false), blank);
  EXPECT_EQ(blank.glucose[4], GLUCOSE_MISSING);
  EXPECT_EQ(blank.insulin_suggested[13], kSuggestionNeverComputed);
  EXPECT_EQ(blank.ketones[1], '0');
  EXPECT_EQ(blank.diet[8], 3);
}

TEST(HeaderCodec, RoundTripAndNameOnly) {
  PatientHeader header = PatientHeader::WithName("Smith, John");
  EXPECT_EQ(header.name.size(), 30u);
  header.gender = 'F';
  header.pregnant = 'N';
  header.weight_unit = 'K';
  header.usually_checked = {{'N', 'Y', 'N', 'Y', 'N', 'Y', 'N', 'Y'}};
  header.patient_id = "A-12345678";
  // Padded because the decoder returns the full field width, and the comparison below would fail
  // on the short form.
  header.doctor_name = PadRight("Dr. Jones", 30);
  header.birth_month = 3;
  header.birth_day = 5;
  header.birth_year = 60;
  header.birth_weekday = 6;
  const RecordBytes record = EncodePatientHeader(header);
  EXPECT_EQ(record[30], 'F');
  EXPECT_EQ(record[33], 'N');
  EXPECT_EQ(record[81], 3);
  EXPECT_EQ(record[84], 6);
  const PatientHeader back = DecodePatientHeader(record, false);
  EXPECT_EQ(back.name, header.name);
  EXPECT_EQ(back.doctor_name, header.doctor_name);
  EXPECT_EQ(back.usually_checked, header.usually_checked);
  EXPECT_EQ(back.birth_year, 60);
  EXPECT_TRUE(back.ProfileEntered());
  const PatientHeader name_only = DecodePatientHeader(record, true);
  EXPECT_EQ(name_only.name, header.name);
  EXPECT_FALSE(name_only.ProfileEntered());
  // A header with just a name must encode to blanks everywhere else, the birth date bytes
  // included.
  EXPECT_EQ(EncodePatientHeader(PatientHeader::WithName("New One")), [] {
    RecordBytes r = BlankRecord();
    const std::string name = "New One";
    std::copy(name.begin(), name.end(), r.begin());
    return r;
  }());
}

TEST(CalendarCodec, RoundTrip) {
  const CalendarRecord calendar{3, 5, 86, 3, 64, 1, 1, 86};
  const RecordBytes record = EncodeCalendarRecord(calendar);
  EXPECT_EQ(record[8], 64);
  // Eight 16-bit numbers end at index 15, so this is the first byte left blank.
  EXPECT_EQ(record[16], ' ');
  EXPECT_EQ(DecodeCalendarRecord(record), calendar);
}

TEST(RegistryCodec, Layout) {
  Registry registry = Registry::Empty();
  registry.slot_in_use[7] = 'Y';
  registry.current_patient = 7;
  registry.mode = 2;
  const std::string bytes = EncodeRegistry(registry);
  ASSERT_EQ(bytes.size(), 128u);
  EXPECT_EQ(bytes[6], 'Y');
  EXPECT_EQ(bytes[0], 'N');
  EXPECT_EQ(bytes[99], 7);
  EXPECT_EQ(bytes[100], 2);
  EXPECT_EQ(bytes[101], ' ');
  const Registry back = DecodeRegistry(bytes);
  EXPECT_EQ(back.current_patient, 7);
  EXPECT_EQ(back.LowestInUse(), 7);
  EXPECT_EQ(back.LowestFree(), 1);
}

TEST(Weights, BothUnits) {
  EXPECT_EQ(WeightsFromEntry(150, 'P').kilograms, 68);
  // 68 * 2.2 is 149.6, which rounds up to 150; cutting off the fraction would give 149.
  EXPECT_EQ(WeightsFromEntry(68, 'K').pounds, 150);
  EXPECT_EQ(WeightsFromEntry(70, 'K').pounds, 154);
  EXPECT_EQ(WeightsFromEntry(70, ' ').kilograms, 70);
  EXPECT_EQ(WeightsFromEntry(0, 'P').pounds, 0);
}

}  // namespace
}  // namespace glucoplan
