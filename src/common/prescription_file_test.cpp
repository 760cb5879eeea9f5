#include "common/prescription_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/text.h"

namespace glucoplan {
namespace {

const std::filesystem::path kPath = "PARAM1";

TEST(PrescriptionText, NewPatientFileByteForByte) {
  std::string expected = "Y,Y,N, 0  0 01/01/85,INTERMEDIATE        ,N,N,";
  expected += " 0 " + std::string(7, ' ') + " 0 ";
  for (int t = 2; t <= 8; ++t) expected += " 0 " + std::string(8, ' ') + " 0 ";
  for (int i = 0; i < 6 + 120 + 20; ++i) expected += " 0 ";
  EXPECT_EQ(FormatPrescription(Prescription::NewPatient()), expected);
}

Prescription Sample() {
  Prescription p;
  p.suggestions_allowed = "Y";
  p.days_to_wait = 3;
  p.regimen = 1;
  p.date_of_change = "3/5/86";
  p.intermediate_insulin = "NPH-HUMAN-INSULIN-20";  // exactly 20 characters
  for (int t = 1; t <= 8; ++t) {
    p.glucose_upper[t] = 150 + t;
    p.glucose_lower[t] = 70 - t;
  }
  p.call_doctor = {{60, 250, 3, 240, 2, 2}};
  p.supplement_tables[1][1] = 0;
  p.supplement_tables[1][2] = 100;
  p.supplement_tables[1][3] = -1.5;
  p.supplement_tables[1][5] = 999;
  p.supplement_tables[1][6] = 2.5;
  p.hypo_reduction[1] = -2.5;
  p.hyper_rule[2] = {1, 2, 3, .5};
  return p;
}

TEST(PrescriptionText, RoundTripAndNumberForms) {
  const Prescription p = Sample();
  const std::string text = FormatPrescription(p);
  // The header items, the first glucose limit pair split at the next print zone, and the
  // reductions and increase rules of the four periods at the end.
  EXPECT_TRUE(text.starts_with("Y,Y,Y, 3  1 3/5/86,NPH-HUMAN-INSULIN-20,N,N, 151         69 ")) << text;
  EXPECT_TRUE(text.ends_with("-2.5  0  0  0  0  0  1  2  3  .5 " + Repeat(" 0 ", 10))) << text;
  Prescription back;
  ASSERT_TRUE(ParsePrescription(text, HeaderOnly::kNo, &back, kPath));
  EXPECT_EQ(back, p);
  EXPECT_EQ(back.intermediate_insulin.size(), 20u);
}

TEST(PrescriptionText, AnyMixOfSeparatorsReadsAlike) {
  const Prescription p = Sample();
  std::string text = FormatPrescription(p);
  std::string mixed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Numbers separated by commas and line ends instead of blanks.
    if (text[i] == ' ' && i > 60 && i % 7 == 0) {
      mixed += ",\r\n";
    } else {
      mixed += text[i];
    }
  }
  Prescription back;
  ASSERT_TRUE(ParsePrescription(mixed, HeaderOnly::kNo, &back, kPath));
  EXPECT_EQ(back, p);
}

// A file whose items are parted by runs of separators reads the same items, and a run is never
// taken for an empty item; a file with an item more than the 171 is damaged.
TEST(PrescriptionText, RunsOfSeparatorsAreOneSeparator) {
  const Prescription p = Sample();
  const std::string text = FormatPrescription(p);
  std::size_t numbers = 0;  // items 10 to 171 follow the seventh comma
  for (int comma = 1; comma <= 7; ++comma) numbers = text.find(',', numbers) + 1;
  for (const std::string run : {",,", ", ,", " ,, ", ",\r\n,"}) {
    std::string parted = text.substr(0, numbers);
    bool in_run = false;
    for (char c : text.substr(numbers)) {
      const bool separator = c == ',' || c == ' ';
      if (separator && !in_run) parted += run;
      if (!separator) parted += c;
      in_run = separator;
    }
    Prescription back;
    ASSERT_TRUE(ParsePrescription(parted, HeaderOnly::kNo, &back, kPath)) << run;
    EXPECT_EQ(back, p) << parted;
    EXPECT_FALSE(back.NeverFilledIn());

    Prescription into;
    const Status longer = ParsePrescription(parted + "7" + run, HeaderOnly::kNo, &into, kPath);
    ASSERT_FALSE(longer) << run;
    EXPECT_NE(longer.problem().message.find("more items"), std::string::npos) << longer.problem().message;
    EXPECT_EQ(into, Prescription{});  // nothing of a damaged file is taken
  }
}

// Each number form reads as the decimal text's own value, bit for bit, whichever way the reader
// takes it; forms the print form cannot give back are refused.
TEST(PrescriptionText, NumberFormsReadAsTheirDecimalValue) {
  const std::string head = "Y,Y,N, 3 1 01/01/85,I,N,N,";
  const std::string limits = Repeat(" 150  70 ", 8) + Repeat(" 0 ", 6);
  for (const std::string number : {"0", "-0", "+7", ".5", "-.5", "0.1", "-2.5", "99999.9", "12345", "00150", "2.25",
                                   "1E3", "5.", "1234567", "123456.5", ".05"}) {
    Prescription back;
    ASSERT_TRUE(
        ParsePrescription(head + limits + " " + number + " " + Repeat(" 0 ", 139), HeaderOnly::kNo, &back, kPath))
        << number;
    const double expected = std::strtod(number.c_str(), nullptr);
    EXPECT_EQ(back.supplement_tables[1][1], expected) << number;
    EXPECT_EQ(std::signbit(back.supplement_tables[1][1]), std::signbit(expected)) << number;
  }
  for (const std::string number : {"1.2.3", "1.23456789", "--1", "1e", "1x", "+-1"}) {
    Prescription back;
    EXPECT_FALSE(
        ParsePrescription(head + limits + " " + number + " " + Repeat(" 0 ", 139), HeaderOnly::kNo, &back, kPath))
        << number;
  }
}

TEST(PrescriptionText, HeaderOnlyLeavesTheRest) {
  Prescription into;
  into.glucose_upper[3] = 222;
  ASSERT_TRUE(ParsePrescription(FormatPrescription(Sample()), HeaderOnly::kYes, &into, kPath));
  EXPECT_EQ(into.suggestions_allowed, "Y");
  EXPECT_EQ(into.regimen, 1);
  EXPECT_EQ(into.glucose_upper[3], 222);
  EXPECT_EQ(into.hypo_reduction[1], 0);
}

TEST(PrescriptionText, DamagedFiles) {
  Prescription into;
  const std::string text = FormatPrescription(Sample());
  const Status cut = ParsePrescription(text.substr(0, text.size() / 2), HeaderOnly::kNo, &into, kPath);
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.problem().message.find("PARAM1 is damaged"), std::string::npos);
  // The message names the item that is missing or not a number.
  const Status ended = ParsePrescription("Y,Y,", HeaderOnly::kYes, &into, kPath);
  ASSERT_FALSE(ended);
  EXPECT_NE(ended.problem().message.find("item 3 is missing"), std::string::npos) << ended.problem().message;
  const Status not_number = ParsePrescription("Y,Y,N, x 1 01/01/85,I,N,N,", HeaderOnly::kYes, &into, kPath);
  ASSERT_FALSE(not_number);
  EXPECT_NE(not_number.problem().message.find("item 4 is missing"), std::string::npos) << not_number.problem().message;
  // More digits than the print form holds: written back it would be another number.
  const Status too_many_digits = ParsePrescription("Y,Y,N, 12345678 1 01/01/85,I,N,N,", HeaderOnly::kYes, &into, kPath);
  ASSERT_FALSE(too_many_digits);
  EXPECT_NE(too_many_digits.problem().message.find("item 4"), std::string::npos) << too_many_digits.problem().message;
  EXPECT_FALSE(ParsePrescription("", HeaderOnly::kYes, &into, kPath));
  EXPECT_EQ(into.regimen, 0);  // a failed read changes nothing
}

TEST(FreeText, LinesKeepTheirBlanks) {
  Instructions lines = BlankInstructions();
  lines[1] = "   Indented advice";
  lines[15] = "Last line";
  const std::string text = FormatFreeText(lines);
  EXPECT_EQ(text.size(), 15u * 71u);
  auto back = ParseFreeText(text, "FREEP1");
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[1], PadRight("   Indented advice", 70));
  EXPECT_EQ((*back)[2], std::string(70, ' '));
  EXPECT_EQ((*back)[15], PadRight("Last line", 70));
  EXPECT_FALSE(ParseFreeText(text.substr(0, 500), "FREEP1"));
}

}  // namespace
}  // namespace glucoplan
