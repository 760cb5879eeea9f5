#include "reports/tally_report.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace glucoplan::testing {
namespace {

// Days get the limits 70-150, 90-150 at time 6, and a bedtime supplement that is refused when
// sick. The name and the date texts serve the title block only; BuildTallyReport does not read
// them, so the days need not match the range.
TallyInput Input(std::vector<DayRecord> days) {
  TallyInput input;
  input.name = PadRight("Test Patient", kNameLength);
  input.start_text = "01/06/86";
  input.end_text = "01/12/86";
  input.prescription = ReportPrescription();
  input.days = std::move(days);
  return input;
}

// The first line of a section that begins with text, or "" when there is none.
std::string LineStarting(const ReportSection& section, std::string_view text) {
  // The first match wins, so the text must tell the rows apart: "Jan 1" would also find "Jan 10".
  // An empty result makes a later substr at a positive offset throw, which fails the test.
  for (const std::string& line : section.lines) {
    if (line.rfind(text, 0) == 0) return line;
  }
  return "";
}

TEST(TallyReport, GlucoseCellsCarryCauseLettersOnlyOutOfRange) {
  DayRecord day = SavedDay("01/06/86", 1);
  day.glucose[2] = 250;  // above 150, activity
  day.glucose_cause[2] = 1;
  day.glucose[6] = 85;   // below 90, no cause given
  day.glucose[4] = 120;  // in range: never a letter, whatever the code
  day.glucose_cause[4] = 3;
  const auto sections = BuildTallyReport(Input({day}));
  const std::string row = LineStarting(sections[0], "Jan 6");
  EXPECT_EQ(row.substr(19, 5), "250 A");  // cell of time 2 at column 20
  EXPECT_EQ(row.substr(35, 5), "120  ");  // time 4, column 36
  EXPECT_EQ(row.substr(51, 5), "85  N");  // time 6, column 52
  EXPECT_EQ(LineStarting(sections[0], "AVERAGE DAILY GLUCOSE ="), "AVERAGE DAILY GLUCOSE = 152");
}

// A value meets its limit as both are shown: in mmol/L 150 mg/dL and an upper limit of 149 are
// both 8.3, and 73 and a lower limit of 74 both 4.1, so neither is out of range there.
TEST(TallyReport, GlucoseCellsAndLettersAgreeInBothUnits) {
  struct Case {
    int value;
    GlucoseUnit unit;
    const char* cell;  // the six characters of the cell of time 2: value, blanks, letter
  };
  const Case kCases[] = {
      {72, GlucoseUnit::kMgPerDl, "72  S "},   {72, GlucoseUnit::kMmolPerL, "4.0  S"},
      {73, GlucoseUnit::kMgPerDl, "73  S "},   {73, GlucoseUnit::kMmolPerL, "4.1   "},
      {149, GlucoseUnit::kMgPerDl, "149   "},  {149, GlucoseUnit::kMmolPerL, "8.3   "},
      {150, GlucoseUnit::kMgPerDl, "150 S "},  {150, GlucoseUnit::kMmolPerL, "8.3   "},
      {151, GlucoseUnit::kMgPerDl, "151 S "},  {151, GlucoseUnit::kMmolPerL, "8.4  S"},
      {998, GlucoseUnit::kMmolPerL, "55.4 S"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::string(UnitName(c.unit)));
    DayRecord day = SavedDay("01/06/86", 1);
    day.glucose[2] = c.value;
    day.glucose_cause[2] = 4;
    TallyInput input = Input({day});
    input.prescription.glucose_lower[2] = 74;
    input.prescription.glucose_upper[2] = 149;
    input.unit = c.unit;
    const std::string row = LineStarting(BuildTallyReport(input)[0], "Jan 6");
    EXPECT_EQ(PadRight(row, 25).substr(19, 6), c.cell);
  }
}

// Means in mmol/L have one decimal, from the unrounded mean of the mg/dL values.
TEST(TallyReport, MeansInMmolPerLitre) {
  DayRecord first = SavedDay("01/06/86", 1);
  DayRecord second = SavedDay("01/07/86", 1);
  first.glucose[2] = 150;   // 8.3
  second.glucose[2] = 151;  // 8.4; the mean 150.5 mg/dL is 8.354 mmol/L
  second.glucose[8] = 90;   // 5.0
  TallyInput input = Input({first, second});
  input.unit = GlucoseUnit::kMmolPerL;
  const ReportSection glucose = BuildTallyReport(input)[0];
  const std::string averages = LineStarting(glucose, "Averages");
  EXPECT_EQ(averages.substr(19, 4), "8.4 ");  // time 2, column 20
  EXPECT_EQ(averages.substr(67), "5.0");      // time 8, column 68
  // (150 + 151 + 90) / 3 = 130.33 mg/dL
  EXPECT_EQ(LineStarting(glucose, "AVERAGE DAILY GLUCOSE ="), "AVERAGE DAILY GLUCOSE = 7.2");
}

TEST(TallyReport, ARegimenChangeStartsABlockAndDaysWithoutDataDoNot) {
  DayRecord first = SavedDay("01/06/86", 1);
  DayRecord again = SavedDay("01/08/86", 1);
  DayRecord pump = SavedDay("01/09/86", 6);
  first.insulin_taken[1] = 10;
  again.insulin_taken[1] = 11;  // 10.5 on average: rounds up to 11
  pump.insulin_taken[13] = 0.8;
  // The blank day stands between two days of regimen 1, which must still share one table.
  const auto sections = BuildTallyReport(Input({first, DayRecord::Blank(), again, pump}));
  ASSERT_EQ(sections.size(), 3u);  // glucose, regimen 1 (two days), regimen 6
  EXPECT_EQ(sections[1].headings[1], "Insulin regimen:  1");
  EXPECT_NE(LineStarting(sections[1], "Jan 6"), "");
  EXPECT_NE(LineStarting(sections[1], "Jan 8"), "");
  EXPECT_EQ(LineStarting(sections[1], "Averages").substr(11, 2), "11");
  EXPECT_EQ(LineStarting(sections[1], "AVERAGE DAILY INSULIN ="), "AVERAGE DAILY INSULIN = 11");
  EXPECT_EQ(sections[2].headings[1], "Insulin regimen:  6");
  EXPECT_EQ(sections[2].headings[3], "          Rout   Suppl  Rout   Suppl   Rout  Suppl  Suppl  Rate");
  EXPECT_EQ(LineStarting(sections[2], "Jan 9").substr(60), ".8");  // basal rate: 8th cell, column 61
}

// One refused supplement is followed through both tables: it is missing from the insulin table and
// appears in the illegal one, while the cells around it keep their places.
TEST(TallyReport, ForbiddenBedtimeSupplementIsBlankAndListedAsIllegal) {
  DayRecord sick = SavedDay("01/10/86", 2);
  sick.sick = 'Y';  // bedtime supplements are not allowed when sick
  sick.insulin_taken[11] = 2;
  sick.insulin_taken[12] = 14;
  sick.insulin_taken[2] = -1.5;
  DayRecord well = SavedDay("01/11/86", 2);
  well.insulin_taken[11] = 1;
  const auto sections = BuildTallyReport(Input({sick, well}));
  ASSERT_EQ(sections.size(), 3u);
  const std::string sick_row = LineStarting(sections[1], "Jan 10");
  EXPECT_EQ(sick_row.substr(53, 4), "    ");  // bedtime supplement cell (7th, column 54) blank
  EXPECT_EQ(sick_row.substr(60, 2), "14");    // bedtime NPH stays in its cell
  // Column 2 is the second cell, at 7*2+5 = 19; the minus sign moves the start to 18, offset 17.
  EXPECT_EQ(sick_row.substr(17, 4), "-1.5");  // a negative value starts one column left
  EXPECT_EQ(LineStarting(sections[1], "Jan 11").substr(53, 1), "1");
  EXPECT_EQ(sections[2].headings[0], std::string(31, ' ') + "ILLEGAL INSULIN DOSES");
  EXPECT_EQ(LineStarting(sections[2], "Jan 10"), "Jan 10" + std::string(64, ' ') + "2");  // column 6*11+5
  // The supplement of the well day is allowed, so that day has no row among the illegal doses.
  EXPECT_EQ(LineStarting(sections[2], "Jan 11"), "");
}

// Regimen 6 does not list column 12, so the dose can show only in the third section. Taking substr
// without a length also checks that nothing follows it.
TEST(TallyReport, PumpDoseInTheBedtimeIntermediateColumnIsIllegal) {
  DayRecord pump = SavedDay("01/06/86", 6);
  pump.insulin_taken[12] = 4;
  const auto sections = BuildTallyReport(Input({pump}));
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(LineStarting(sections[2], "Jan 6").substr(76), "4");  // column 6*12+5
}

TEST(TallyReport, RangeWithoutData) {
  const auto sections = BuildTallyReport(Input({DayRecord::Blank(), DayRecord::Blank()}));
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_NE(LineStarting(sections[0], "No GLUCOSE data"), "");
  // The section title is not among these lines because it is a heading.
  EXPECT_EQ(sections[1].lines, (std::vector<std::string>{std::string(79, '-'), "Averages", "", "No INSULIN data"}));
}

TEST(TallyReport, OtherDataCommentTakesASecondLineOnlyWhenItsSecondHalfIsUsed) {
  DayRecord shorter = SavedDay("01/06/86", 1);
  shorter.comment = PadRight("Sick with the flu", kCommentLength);
  DayRecord longer = SavedDay("01/07/86", 1);
  longer.comment = "Long walk after lunch, then a big dinner";
  TallyInput input = Input({shorter, longer});
  input.other_data = true;
  const auto sections = BuildTallyReport(input);
  const ReportSection& other = sections.back();
  EXPECT_EQ(other.headings[0], std::string(35, ' ') + "OTHER DATA");
  // The position is needed, not just the text, as the checks go on to the lines below. Finding
  // "Jan 7" directly under "Jan 6" shows that the short comment took a single line.
  const auto at = std::find(other.lines.begin(), other.lines.end(), LineStarting(other, "Jan 6"));
  ASSERT_NE(at, other.lines.end());
  EXPECT_EQ(at->substr(57), "Sick with the flu");
  EXPECT_EQ((at + 1)->substr(0, 5), "Jan 7");
  EXPECT_EQ((at + 1)->substr(57), "Long walk after lunc");
  EXPECT_EQ(*(at + 2), std::string(57, ' ') + "h, then a big dinner");
}

TEST(TallyReport, TitleBlockCentresTheNameUpToItsFirstDoubleBlank) {
  struct Case {
    std::string name;
    std::string first_line;
  };
  const Case cases[] = {
      // L = 12, h = 12: 28 blanks, the name, 16 blanks
      {"Test Patient", std::string(28, ' ') + "SUMMARY FOR Test Patient" + std::string(16, ' ') + "Page 3"},
      // no double blank: L = 29, h = 20.5 rounded to 21
      {std::string(30, 'X'),
       std::string(19, ' ') + "SUMMARY FOR " + std::string(29, 'X') + std::string(7, ' ') + "Page 3"},
  };
  for (const Case& c : cases) {
    const auto lines = TallyTitleBlock(PadRight(c.name, kNameLength), "1/6/86", "01/12/86", 3);
    EXPECT_EQ(lines[0], c.first_line) << c.name;
    EXPECT_EQ(lines[1], std::string(26, ' ') + "FOR DAYS 1/6/86 to 01/12/86");
  }
}

}  // namespace
}  // namespace glucoplan::testing
