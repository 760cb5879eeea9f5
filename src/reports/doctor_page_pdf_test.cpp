/*
 * Checks the drawn page by reading it back: WritePdf draws a DoctorPage into the fixture folder,
 * and PageText turns that file into one line of text in which a test looks for phrases.
 * FixturePage gets its metrics by way of the patient's files, OneDayPage from a single day record
 * in memory. The poppler command-line tools do the reading, and a test skips itself, before it
 * makes a fixture, when a tool it needs is not installed.
 */
#include "reports/doctor_page_pdf.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "common/open_patient.h"
#include "doctor_page_fixture.h"
#include "reports/doctor_page_input.h"

namespace glucoplan::testing {
namespace {

// Asks the shell, whose exit status 0 means that it found the tool. The name goes into the command
// unquoted, so pass a single plain word.
bool HaveTool(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of a command.
std::string CommandOutput(const std::string& command) {
  // Only the output comes back: the status from pclose is dropped, so a tool that fails shows up
  // later as text the test cannot find.
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The fixture patient's page of the suite's default period (01/05/86 to 02/04/86).
DoctorPage FixturePage(const FixtureDir& fixture, GlucoseUnit unit, Paper paper) {
  // AddDoctorPagePatient must have run on the fixture first, as patient 1 is opened from its
  // folder.
  auto patient = OpenPatient(fixture.dir(), 1);
  const ReportPeriod period = DefaultReportPeriod(patient->calendar);
  const ReportRange range{period.start_text, period.end_text,
                          DayOfText(period.start_text, patient->calendar)->day_number,
                          DayOfText(period.end_text, patient->calendar)->day_number};
  DoctorPage page;
  page.patient_name = patient->header.name;
  page.first_date = *ParseDate(range.start_text);
  page.last_date = *ParseDate(range.end_text);
  page.printed_date = "Tuesday, May 14, 2024";
  page.paper = paper;
  page.unit = unit;
  DoctorPageInput input = *ReadDoctorPageInput(patient->file, patient->calendar, patient->prescription, range);
  // Set before the metrics are computed: the reader above is not told the unit, and the page's
  // labels must agree with its numbers.
  input.unit = unit;
  page.metrics = ComputeDoctorPageMetrics(input);
  return page;
}

// The PDF written into the fixture folder; its path.
std::string WritePdf(const FixtureDir& fixture, const DoctorPage& page, const std::string& name) {
  const std::string pdf = DrawDoctorPage(page);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::string path = (fixture.root() / name).string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // a poppler tool opens it.
  std::ofstream(path, std::ios::binary) << pdf;
  return path;
}

// The page's text with the line breaks and runs of blanks pdftotext makes turned into one blank.
std::string PageText(const std::string& path) {
  std::string text;
  for (char c : CommandOutput("pdftotext -layout '" + path + "' -")) {
    const char k = c == '\n' || c == '\f' ? ' ' : c;
    // A blank is dropped when the text already ends in one, so "Mean glucose", a line break and
    // three blanks before "152" become "Mean glucose 152", and a phrase is found across a line
    // break.
    if (k == ' ' && !text.empty() && text.back() == ' ') continue;
    text += k;
  }
  return text;
}

TEST(DoctorPagePdf, OnePageWithTheNamePeriodAndTheModulesNumbers) {
  if (!HaveTool("pdftotext") || !HaveTool("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  struct Case {
    GlucoseUnit unit;
    Paper paper;
    const char* size;
  };
  // Two runs cover both units and both papers. The sizes are in points of 1/72 inch: 8.5 x 11
  // inches gives 612 x 792, and 210 x 297 mm gives 595.28 x 841.89.
  for (const Case& c : {Case{GlucoseUnit::kMgPerDl, Paper::kLetter, "612 x 792 pts (letter)"},
                        Case{GlucoseUnit::kMmolPerL, Paper::kA4, "595.28 x 841.89 pts (A4)"}}) {
    const DoctorPage page = FixturePage(fixture, c.unit, c.paper);
    const std::string path = WritePdf(fixture, page, "page.pdf");
    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // Steps over the six characters of "Pages:"; atoi passes the blanks that follow and stops
    // after the number.
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 1) << info;
    EXPECT_NE(info.find(c.size), std::string::npos) << info;

    const std::string text = PageText(path);
    const DoctorPageMetrics& m = page.metrics;
    const ReadingMetrics& r = m.readings;
    ASSERT_GT(r.count, 50);
    const std::string unit(UnitName(c.unit));
    // The numbers are formatted from the metrics the page was given, so this proves that the page
    // shows them, not that they are computed rightly. The dates are fixed texts: January 5 to 31
    // is 27 days, and 4 in February make the 31.
    const std::string expected[] = {
        kDoctorPagePatient,
        "Sunday, January 5, 1986 to Tuesday, February 4, 1986",
        "31 days, 30 with data",
        "Printed Tuesday, May 14, 2024",
        "Every dose the suite suggests must be confirmed by the patient's physician.",
        "Mean glucose " + GlucoseText(r.mean, c.unit) + " " + unit,
        "Standard deviation " + GlucoseText(r.standard_deviation, c.unit) + " " + unit,
        PercentText(r.variation_percent),
        "Readings per day " + OneDecimalText(r.per_day),
        "Estimated A1C * " + PercentText(r.estimated_a1c),
        "n = " + std::to_string(r.count),
        std::to_string(r.range_percents[2]) + "% (" + std::to_string(r.range_counts[2]) + ")",
        "Daily total " + OneDecimalText(m.insulin.daily_total),
        "On " + std::to_string(m.insulin.days_different) + " of " + std::to_string(m.insulin.days_compared) +
            " days compared",
        GlucoseText(m.by_time.columns[2].median, c.unit),
        GlucoseText(70, c.unit) + "\u2013" + GlucoseText(140, c.unit),
        "Regimen 1: REGULAR and NPH at breakfast and dinner",
        "Prescription changed 12/16/85",
    };
    for (const std::string& piece : expected) {
      EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\nin: " << text;
    }
  }
}

// The page of one day.
DoctorPage OneDayPage(std::string_view name, const DayRecord& day, const Prescription& prescription = {}) {
  DoctorPage page;
  page.patient_name = name;
  page.first_date = *ParseDate("01/06/86");
  page.last_date = page.first_date;
  DoctorPageInput input;
  input.prescription = prescription;
  input.first_date = page.first_date;
  input.days = {day};
  page.metrics = ComputeDoctorPageMetrics(input);
  return page;
}

TEST(DoctorPagePdf, AnEmptyPeriodSaysThereAreNoValues) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  FixtureDir fixture;
  const std::string text = PageText(WritePdf(fixture, OneDayPage("Nobody Yet", DayRecord::Blank()), "empty.pdf"));
  EXPECT_NE(text.find("No glucose values in this period"), std::string::npos) << text;
  EXPECT_NE(text.find("No hypoglycemic reactions were recorded"), std::string::npos) << text;
  EXPECT_NE(text.find("Mean glucose \u2013"), std::string::npos) << text;
}

TEST(DoctorPagePdf, APumpDayOfFewReadings) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  FixtureDir fixture;
  Prescription pump = TypicalPrescription();
  pump.regimen = 6;
  DayRecord day = SavedDay("01/06/86", 6);
  // The last value, 0.8, is the hourly basal rate: 24 x 0.8 = 19.2 units, and with the doses 5.5 +
  // 0.5 + 4 + 6 + 0.4 = 16.4 the daily total is 35.6.
  day.insulin_taken = {{5.5, 0.5, 0, 4, 0, 0, 6, 0.4, 0, 0, 0, 0, 0.8}};
  day.glucose = {{110, 120, 160, 100, 150, 130, 170, 140}};
  const std::string text = PageText(WritePdf(fixture, OneDayPage("Pump Patient", day, pump), "pump.pdf"));
  for (const char* piece : {"Daily total \u2020 35.6", "Basal rate 0.8 U/h (19.2 units a day)", "basal rate 0.8 U/h",
                            "as 24 x the day's rate", "Estimated A1C * too few days for an estimate",
                            "goal for sensor time: in range above 70%", "goal for sensor time: below 70 under 4%",
                            "values above 450 mg/dL count as 450"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\nin: " << text;
  }
}

// The range labels, goals and footnote of the page in mmol/L.
TEST(DoctorPagePdf, TheConsensusRangesInMmolPerLitre) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  const std::string text =
      PageText(WritePdf(fixture, FixturePage(fixture, GlucoseUnit::kMmolPerL, Paper::kLetter), "mmol.pdf"));
  // Neighbouring ranges meet without leaving out a tenth: 3.8 is followed by 3.9, and 10.0 by
  // 10.1. The cap of 450 mg/dL named on the pump page appears here as 25.0.
  for (const char* piece :
       {"Above 13.9", "10.1\u201313.9", "3.9\u201310.0", "3.0\u20133.8", "Below 3.0", "below 3.0 under 1%",
        "below 3.9 under 4%", "above 10.0 under 25%", "above 13.9 under 5%", "Meter readings below 3.9 mmol/L",
        "(mean glucose in mmol/L + 2.592) / 1.593", "values above 25.0 mmol/L count as 25.0"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\nin: " << text;
  }
}

// With GLUCOPLAN_UPDATE_GOLDEN=1 the README's picture of the page is rendered again.
TEST(DoctorPagePdf, ReadmePicture) {
  const char* update = std::getenv("GLUCOPLAN_UPDATE_GOLDEN");
  if (update == nullptr || std::string(update) != "1" || !HaveTool("pdftoppm")) GTEST_SKIP();
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  const std::string path = WritePdf(fixture, FixturePage(fixture, GlucoseUnit::kMgPerDl, Paper::kLetter), "page.pdf");
  const std::string picture = std::string(GLUCOPLAN_GOLDEN_DIR) + "/../../docs/doctor-page";
  // With -singlefile pdftoppm adds just ".png" to the name, with no page number; 80 dots per inch
  // make a Letter page 680 x 880 pixels.
  EXPECT_EQ(std::system(("pdftoppm -png -r 80 -singlefile '" + path + "' '" + picture + "'").c_str()), 0);
}

}  // namespace
}  // namespace glucoplan::testing
