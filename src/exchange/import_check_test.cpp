/*
 * Runs CheckImport over small CSV texts and compares the exact messages, the days taken and the
 * columns left out; the last test carries the checked days on into SummarizeImport. Each test
 * builds a Window, which pairs a day context with the days held for it, and its Check passes both
 * on under the name days.csv that the expected messages start with. Tests that need a certain held
 * day or patient name change their own Window before they call Check.
 */
#include "exchange/import_check.h"

#include <gtest/gtest.h>

#include "exchange/csv_text.h"
#include "exchange/day_rows.h"
#include "exchange/import_comparison.h"
#include "exchange_test_days.h"

namespace glucoplan {
namespace {

using testing::EveryFieldDay;
using testing::October86;

// Position i of held is the day i days after the first of the window, so with a window from
// 1986-10-01 index 13 is October 14.
struct Window {
  DayContext context = MakeDayContext(October86(), 'P');
  // Must stay declared after context: members are initialised in the order of declaration, and the
  // size here is read from context.window_dates.
  std::vector<DayRecord> held = std::vector<DayRecord>(context.window_dates.size(), DayRecord::Blank());
  ImportCheck Check(std::string_view text) const { return CheckImport("days.csv", text, context, held); }
};

// The quoted line break makes row 3 cover two lines of text, yet the record after it is row 4:
// rows count CSV records, not lines. One refused field costs the whole row, so rows 2 and 4 are
// the days taken.
TEST(ImportCheck, TakesRowsInAnyColumnOrderWithQuotingAndCrlf) {
  const Window window;
  const ImportCheck check = window.Check(
      "comment,glucose_bedtime,date\r\n"
      "\"Pizza, then a \"\"light\"\" snack\",120,1986-10-14\r\n"
      "\"two\r\nlines\",,1986-10-15\r\n"
      ",95,1987-01-31\r\n");
  ASSERT_EQ(check.errors, std::vector<std::string>{"days.csv, row 3, comment: \"two\r\nlines\" is a comment with a "
                                                   "character the daily entry does not take (\"/\" or one beyond "
                                                   "plain ASCII)"});
  ASSERT_EQ(check.days.size(), 2u);
  EXPECT_EQ(check.days[0].row, 2);
  // With the doubled quotes undone the comment has 27 characters; 13 blanks fill it up to the 40
  // of the stored field.
  EXPECT_EQ(check.days[0].imported.comment, "Pizza, then a \"light\" snack             ");
  EXPECT_EQ(check.days[0].imported.glucose[8], 120);
  EXPECT_EQ(check.days[1].row, 4);
  // No column gives the month; it comes from the row's date, 1987-01-31.
  EXPECT_EQ(check.days[1].imported.saved_month, 1);
}

// A bad row does not end the check, so the messages follow the file from row 3 to row 7. Row 5
// gets one for each bad field. Row 4 is refused for its date alone, although its values differ
// from those of row 2.
TEST(ImportCheck, EveryBadRowIsNamedWithItsRowAndColumn) {
  const Window window;
  const ImportCheck check = window.Check(
      "date,glucose_bedtime,weight\n"
      "1986-10-14,120,150\n"
      "1986-09-30,120,150\n"   // row 3: before the window
      "1986-10-14,90,\n"       // row 4: the same day again
      "1986-10-16,abc,1000\n"  // row 5: two bad fields
      "1986-10-17,90\n"        // row 6: a field short
      "14.10.1986,90,150\n");  // row 7: no ISO date
  EXPECT_EQ(check.errors,
            (std::vector<std::string>{
                "days.csv, row 3, date: \"1986-09-30\" is no date held in the patient's file (YYYY-MM-DD). Valid "
                "dates are 1986-10-01 to 1987-01-31",
                "days.csv, row 4, date: 1986-10-14 is on row 2 already",
                "days.csv, row 5, glucose_bedtime: \"abc\" is no glucose the daily entry takes (0 to 999; empty when "
                "not measured)",
                "days.csv, row 5, weight: \"1000\" is no weight the daily entry takes (0 to 999; empty when not "
                "entered)",
                "days.csv, row 6: 2 fields where the header has 3",
                "days.csv, row 7, date: \"14.10.1986\" is no date held in the patient's file (YYYY-MM-DD). Valid "
                "dates are 1986-10-01 to 1987-01-31",
            }));
}

// Each of these problems ends in a single message and no days at all, unlike a bad row, which
// leaves the other rows to be checked.
TEST(ImportCheck, FileProblemsComeFirst) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An open quote in row 2 is reported under its column name, but one in the header by field
  // number, since the names are not known until the header has been read. A text of line breaks
  // alone counts as empty.
  const Case kCases[] = {
      {"", "days.csv is empty: it has no header row"},
      {"\r\n\r\n", "days.csv is empty: it has no header row"},
      {"date,glucose_3am\n1986-10-14,1\n", "days.csv, row 1: unknown column \"glucose_3am\""},
      {"sick\nY\n", "days.csv, row 1: there is no column \"date\""},
      {"date,comment\n1986-10-14,\"open\n", "days.csv, row 2, comment: a quoted field has no closing quote"},
      {"date,\"comment\n", "days.csv, row 1, field 2: a quoted field has no closing quote"},
  };
  const Window window;
  for (const Case& c : kCases) {
    const ImportCheck check = window.Check(c.text);
    EXPECT_EQ(check.errors, std::vector<std::string>{c.error}) << c.text;
    EXPECT_TRUE(check.days.empty());
  }
  // A header alone is a file without days.
  EXPECT_TRUE(window.Check("date,sick\r\n").errors.empty());
}

// The weights turn on the conversion at 2.2 pounds to the kilogram: 455 gives 1001, one digit too
// many for a cell that ends at 999, while 70 gives 154 and is taken with both values.
TEST(ImportCheck, RowsThatWouldNotExportAsImportedOrContradictTheirDate) {
  // A patient kept in pounds; October 15 is held as saved on a Monday (which it is not).
  Window window;
  window.context.patient_name = "Kim Export";
  DayRecord monday = testing::SavedDay("10/15/86", 1);
  monday.saved_weekday = 1;
  // Index 14 is October 15, 1986, a Wednesday. Because the held day says weekday 1, a row may call
  // that date Monday as well as Wednesday; October 14 is held blank, so there the calendar alone
  // decides.
  window.held[14] = monday;
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> errors;
    int pounds = 0, kilograms = 0;  // of the day taken, when no error
  };
  const Case kCases[] = {
      {"455 kilograms are 1001 pounds, beyond the pound cell",
       "date,weight,weight_unit\n1986-10-14,455,K\n",
       {"days.csv, row 2, weight: the day would not export again as imported: in its row, \"1001\" is no weight "
        "the daily entry takes (0 to 999; empty when not entered)"}},
      {"70 kilograms are the pair 154 pounds give", "date,weight,weight_unit\n1986-10-14,70,k\n", {}, 154, 70},
      {"a weekday the date does not have",
       "date,weekday\n1986-10-14,Monday\n",
       {"days.csv, row 2, weekday: Monday is not the weekday of 1986-10-14, a Tuesday"}},
      {"the weekday the file holds for the date", "date,weekday\n1986-10-15,monday\n", {}},
      {"the date's own weekday", "date,weekday,saved\n1986-10-15,Wednesday,Y\n", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const ImportCheck check = window.Check(c.text);
    EXPECT_EQ(check.errors, c.errors);
    // Refused cases stop here, since the checks below need a day in check.days.
    if (!c.errors.empty()) continue;
    ASSERT_EQ(check.days.size(), 1u);
    // Zero pounds marks a case that is not about weight.
    if (c.pounds != 0) {
      EXPECT_EQ(check.days[0].imported.weight_pounds, c.pounds);
      EXPECT_EQ(check.days[0].imported.weight_kilograms, c.kilograms);
    }
  }
}

TEST(ImportCheck, ColumnsLeftOutAndThePatientNamed) {
  Window window;
  window.context.patient_name = "Kim Export";
  std::vector<std::string> all_but_one = HeaderRow();
  std::erase(all_but_one, "glucose_before_dinner");
  // The expected line still names glucose_before_dinner alone: a missing patient column is not
  // reported as left out, it shows as names_patient being false.
  std::erase(all_but_one, "patient");
  struct Case {
    const char* what;
    std::string text;
    std::string left_out;
    bool names_patient;
    int other_row;  // 0: none
  };
  // Blanks around a name do not count and an empty field names nobody, so neither row of the fifth
  // case is another patient's. In the last case rows 3 and 4 both differ, "Kim" being just part of
  // the name, and the first of them is kept. A header without rows names no patient even with the
  // column present.
  const Case kCases[] = {
      {"an export", CsvLine(HeaderRow()), "", false, 0},
      {"one column left out", CsvLine(all_but_one), "left as they are: glucose_before_dinner", false, 0},
      {"a few columns", "date,weekday,comment,weight_unit\n", "left as they are: all columns but comment", false, 0},
      {"dates only", "date,saved\n1986-10-14,Y\n", "left as they are: all columns", false, 0},
      {"the patient's days", "date,patient\n1986-10-14, Kim Export \n1986-10-16,\n", "left as they are: all columns",
       true, 0},
      {"another patient's", "date,patient\n1986-10-14,Kim Export\n1986-10-16,Lee Other\n1986-10-17,Kim\n",
       "left as they are: all columns", true, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const ImportCheck check = window.Check(c.text);
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(check.errors.empty()) << check.errors.front();
    EXPECT_EQ(LeftOutLine(check), c.left_out);
    EXPECT_EQ(check.names_patient, c.names_patient);
    // Another patient's row is no entry in errors; the caller decides whether to refuse it.
    EXPECT_EQ(check.other_patient ? check.other_patient->row : 0, c.other_row);
    if (c.other_row != 0) {
      EXPECT_EQ(check.other_patient->name, "Lee Other");
    }
  }
}

// The rows are written with the latest date first (October 15, 14, 1), so the expected lines and
// writes also prove the sorting by date.
TEST(ImportComparison, DaysAddedChangedAndTheSame) {
  Window window;
  const int first = window.context.calendar.first_day_number;
  const int october14 = first + 13;
  window.held[13] = EveryFieldDay();
  DayRecord changed = EveryFieldDay();
  changed.glucose[8] = 95;
  // A blank comment is 40 blanks, not an empty string; the comparison with the imported day below
  // needs the full width.
  changed.comment = std::string(40, ' ');
  std::string text = CsvLine(HeaderRow());
  const DayRecord added = testing::SavedDay("10/15/86", 1, testing::Suggestions::kNeverComputed);
  for (const auto& [n, day] :
       {std::pair{october14 + 1, added}, std::pair{october14, changed}, std::pair{first, DayRecord::Blank()}}) {
    text += CsvLine(DayRow(n, day, window.context));
  }
  const ImportCheck check = window.Check(text);
  ASSERT_TRUE(check.errors.empty()) << check.errors.front();
  const ImportSummary summary = SummarizeImport(check.days, window.context);
  EXPECT_EQ(summary.lines,
            (std::vector<std::string>{"changed 1986-10-14: glucose_bedtime, comment", "added   1986-10-15"}));
  EXPECT_EQ(CountsText(summary), "1 day added, 1 changed, 1 the same");
  // October 1 is blank both in the file and as held, so it is counted as the same and gets no
  // write.
  ASSERT_EQ(summary.writes.size(), 2u);
  EXPECT_EQ(summary.writes[0].day_number, october14);
  EXPECT_EQ(summary.writes[0].day, changed);
  EXPECT_EQ(summary.writes[1].day_number, october14 + 1);
}

}  // namespace
}  // namespace glucoplan
