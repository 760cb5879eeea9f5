#include "reports/tally_report.h"

#include <algorithm>
#include <array>

#include "common/dates.h"
#include "common/glucose.h"
#include "common/numbers.h"
#include "common/records.h"
#include "common/regimen.h"
#include "common/text.h"
#include "reports/report_text.h"

namespace glucoplan {

namespace {

const std::string kRule(79, '-');

// The columns listed for a day, the bedtime supplement as the day allows it. A regimen without
// columns lists none, so that every dose of such a day shows among the illegal doses instead of
// under headings that do not fit it.
std::string DayList(int regimen, bool bedtime_supplement) {
  return RegimenHasColumns(regimen) ? DayMask(ColumnView::kPrinted, regimen, bedtime_supplement) : std::string(13, 'N');
}
std::string DayList(const DayRecord& day, const Prescription& p) {
  return DayList(day.regimen, BedtimeSupplementNotRefused(day.sick, p));
}
// The regimen's own list: every column a day of it may show.
std::string RegimenList(int regimen) { return DayList(regimen, true); }

// Columns count from 1, the characters of the list from 0; column must lie within 1 to 13.
bool Listed(std::string_view list, int column) { return list[static_cast<std::size_t>(column - 1)] == 'Y'; }

// The two regimen heading lines of the insulin table (A = the intermediate insulin's abbreviation).
std::array<std::string, 2> RegimenHeadings(int regimen, const std::string& a) {
  switch (regimen) {
    case 1:
      return {"Date      B R E A K F A S T    LUNCH   D  I  N  N  E  R    Bedtime",
              "          Rout   Suppl  " + a + "    Suppl   Rout  Suppl  " + a + "    Suppl"};
    case 2:
      return {"Date      B R E A K F A S T    LUNCH   D I N N E R   BEDTIME",
              "          Rout   Suppl  " + a + "    Suppl   Rout  Suppl  Suppl  " + a};
    case 3:
      return {"Date       BREAKFAST       LUNCH         DINNER      BEDTIME",
              "          Rout   Suppl  Rout   Suppl   Rout  Suppl  Suppl  " + a};
    case 4:
      return {"Date       B R E A K F A S T    L U N C H     D  I  N  N  E  R    BEDTIME",
              "          Rout   Suppl  Ultra  Rout   Suppl   Rout  Suppl  Ultra  Suppl"};
    case 5:
      return {"Date       B R E A K F A S T    L U N C H     D I N N E R  BEDTIME",
              "          Rout   Suppl  Ultra  Rout   Suppl   Rout  Suppl  Suppl"};
    case 6:
      return {"Date        BREAKFAST    L U N C H       DINNER    BEDTIME Basal",
              "          Rout   Suppl  Rout   Suppl   Rout  Suppl  Suppl  Rate"};
    case 7:
      return {"Date        BREAKFAST         L U N C H         DINNER            BEDTIME      ",
              "         Rout  Suppl " + a + "   Rout  Suppl " + a + "   Rout  Suppl " + a + "   Rout  Suppl " + a};
    default: return {"", ""};
  }
}

// Column of the dose cell of column c in a regimen's list: the k-th listed column sits at 7k+5
// (regimen 7: 6k+5); a negative value starts one column to the left.
int CellColumn(int regimen, std::string_view regimen_list, int column, bool negative) {
  // k counts the listed columns up to and including this one. In regimen 2 the bedtime supplement
  // (column 11) is the 7th cell, at 7*7+5 = 54, and column 12 the 8th, at 61. The regimen's list
  // must be passed, not the day's, or a day with a refused supplement would have its later cells
  // pulled left.
  int k = 0;
  for (int c = 1; c <= column; ++c) k += Listed(regimen_list, c);
  const int at = regimen == 7 ? 6 * k + 5 : 7 * k + 5;
  return negative ? at - 1 : at;
}

// A dose in the shortest decimal form, cut to the 4 characters of its cell.
std::string DoseCell(double units) { return ShortestDigits(units).substr(0, 4); }

// The mean of a sum of tenths over count values, in units, rounded with halves upward.
long RoundedMeanOfTenths(long sum_tenths, long count) { return RoundedMean(sum_tenths, 10 * count); }

// A count of 0 means that there is no average to show; RoundedMean must not be called with it.
struct Accumulator {
  long count = 0;
  long sum = 0;  // glucose values, or insulin in tenths of a unit
};

// Where a glucose's cause letter stands after the start of its cell: after a blank that follows
// the value, whose mmol/L form ("13.9") is one character wider than mg/dL's.
int CauseLetterOffset(GlucoseUnit unit) { return unit == GlucoseUnit::kMgPerDl ? 8 : 9; }

// Judged as shown: in mmol/L a value shown as the limit is within it.
bool OutOfRange(int value, int lower, int upper, GlucoseUnit unit) {
  const int judged = JudgedMgdl(value, unit);
  return judged < JudgedMgdl(lower, unit) || judged > JudgedMgdl(upper, unit);
}

// The mean of glucoses: whole mg/dL rounded with halves upward, or mmol/L with one decimal.
std::string GlucoseMeanText(const Accumulator& glucoses, GlucoseUnit unit) {
  if (unit == GlucoseUnit::kMgPerDl) return ShortestDigits(RoundedMean(glucoses.sum, glucoses.count));
  return GlucoseStatisticText(static_cast<double>(glucoses.sum) / static_cast<double>(glucoses.count), 0, unit);
}

std::vector<std::string> GlucoseHeadings() {
  return {std::string(33, ' ') + "GLUCOSE VALUES", "",
          "Date      2-4 am  Before  After   Before  After   Before  After   Bedtime",
          "                    BREAKFAST       L U N C H      D I N N E R", kRule};
}

ReportSection GlucoseSection(const TallyInput& input) {
  ReportSection section{GlucoseHeadings(), {}};
  OneBased<Accumulator, 8> times{};
  Accumulator all;
  const Prescription& p = input.prescription;
  for (const DayRecord& day : input.days) {
    if (day.regimen == 0) continue;
    ReportLine row;
    row.Place(1, ShortDate(SavedDate(day)));
    for (int t = 1; t <= 8; ++t) {
      const int value = day.glucose[t];
      if (value == GLUCOSE_MISSING) continue;
      ++times[t].count;
      times[t].sum += value;
      ++all.count;
      all.sum += value;
      row.Place(8 * t + 4, GlucoseDigits({value}, input.unit));
      if (OutOfRange(value, p.glucose_lower[t], p.glucose_upper[t], input.unit)) {
        row.Place(8 * t + CauseLetterOffset(input.unit), std::string(1, CauseLetter(day.glucose_cause[t])));
      }
    }
    section.lines.push_back(row.str());
  }
  ReportLine averages;
  averages.Place(1, "Averages");
  for (int t = 1; t <= 8; ++t) {
    if (times[t].count != 0) averages.Place(8 * t + 4, GlucoseMeanText(times[t], input.unit));
  }
  section.lines.push_back(kRule);
  section.lines.push_back(averages.str());
  section.lines.push_back("");
  if (all.count == 0) {
    section.lines.push_back("No GLUCOSE data");
  } else {
    const std::string mean = GlucoseMeanText(all, input.unit);
    section.lines.push_back("AVERAGE DAILY GLUCOSE =" + (mean.starts_with('-') ? mean : " " + mean));
  }
  section.lines.push_back("");
  section.lines.push_back("Preventable causes for glucoses:  None, Activity, Diet, Insulin, Stress, Other");
  return section;
}

std::string RegimenLine(int regimen) { return "Insulin regimen: " + NumberTextNoTrailingBlank(regimen); }

// A regimen without columns gets the title, its number and the rule only, as its heading texts
// would be empty.
std::vector<std::string> InsulinHeadings(int regimen, const Prescription& p) {
  const auto lines = RegimenHeadings(regimen, PadRight(p.Abbreviation(), 3));
  std::vector<std::string> headings = {std::string(34, ' ') + "INSULIN DOSES", RegimenLine(regimen)};
  if (RegimenHasColumns(regimen)) headings.insert(headings.end(), lines.begin(), lines.end());
  headings.push_back(kRule);
  return headings;
}

// One insulin table for a run of consecutive data days of the same regimen.
ReportSection InsulinBlock(const std::vector<const DayRecord*>& block, const Prescription& p) {
  const int regimen = block.front()->regimen;
  const std::string regimen_list = RegimenList(regimen);
  ReportSection section{InsulinHeadings(regimen, p), {}};
  OneBased<Accumulator, 13> columns{};
  long total_tenths = 0;
  for (const DayRecord* day : block) {
    const std::string day_list = DayList(*day, p);
    ReportLine row;
    row.Place(1, ShortDate(SavedDate(*day)));
    for (int c = 1; c <= 13; ++c) {
      if (!Listed(regimen_list, c) || !Listed(day_list, c)) continue;
      const double dose = day->insulin_taken[c];
      row.Place(CellColumn(regimen, regimen_list, c, dose < 0), DoseCell(dose));
      ++columns[c].count;
      columns[c].sum += Tenths(dose);
      total_tenths += Tenths(dose);
    }
    section.lines.push_back(row.str());
  }
  ReportLine averages;
  averages.Place(1, "Averages");
  for (int c = 1; c <= 13; ++c) {
    if (!Listed(regimen_list, c) || columns[c].count == 0) continue;
    const long mean = RoundedMeanOfTenths(columns[c].sum, columns[c].count);
    averages.Place(CellColumn(regimen, regimen_list, c, columns[c].sum < 0), DoseCell(static_cast<double>(mean)));
  }
  section.lines.push_back(kRule);
  section.lines.push_back(averages.str());
  section.lines.push_back("");
  section.lines.push_back("AVERAGE DAILY INSULIN =" + NumberTextNoTrailingBlank(RoundedMeanOfTenths(
                                                          total_tenths, static_cast<long>(block.size()))));
  return section;
}

// The insulin section of a range without any data day.
ReportSection NoInsulinSection() {
  // Without days there is no regimen to name, so the title is the only heading and the rule opens
  // the lines.
  return {{std::string(34, ' ') + "INSULIN DOSES"}, {kRule, "Averages", "", "No INSULIN data"}};
}

// Asks the day's own list, so a bedtime supplement refused for that day counts as illegal even
// though its regimen has the column.
bool HasIllegalDose(const DayRecord& day, const Prescription& p) {
  const std::string list = DayList(day, p);
  for (int c = 1; c <= 13; ++c) {
    // Compared in tenths, the unit in which the doses are summed, so that a dose of no tenths is
    // not reported.
    if (!Listed(list, c) && Tenths(day.insulin_taken[c]) != 0) return true;
  }
  return false;
}

ReportSection IllegalSection(const std::vector<const DayRecord*>& data_days, const Prescription& p) {
  const auto regimen7 = RegimenHeadings(7, PadRight(p.Abbreviation(), 3));
  ReportSection section{
      {std::string(31, ' ') + "ILLEGAL INSULIN DOSES", RegimenLine(7), regimen7[0], regimen7[1], kRule}, {}};
  for (const DayRecord* day : data_days) {
    const std::string list = DayList(*day, p);
    ReportLine row;
    row.Place(1, ShortDate(SavedDate(*day)));
    bool shown = false;
    for (int c = 1; c <= 12; ++c) {
      const double dose = day->insulin_taken[c];
      if (Listed(list, c) || Tenths(dose) == 0) continue;
      row.Place(dose < 0 ? 6 * c + 4 : 6 * c + 5, DoseCell(dose));
      shown = true;
    }
    if (shown) section.lines.push_back(row.str());
  }
  section.lines.push_back(kRule);
  return section;
}

// One digit of a small code (reaction, activity, diet); "?" for a value that is not one digit.
std::string OneDigit(int value) {
  return value >= 0 && value <= 9 ? std::string(1, static_cast<char>('0' + value)) : "?";
}

ReportSection OtherDataSection(const std::vector<const DayRecord*>& data_days, char weight_unit) {
  ReportSection section{
      {std::string(35, ' ') + "OTHER DATA", "", "Date   Hypoglycemic   Ketones            Diet            Comments",
       "       reactions  Sick      Activity             Weight", kRule},
      {}};
  for (const DayRecord* day : data_days) {
    ReportLine row;
    row.Place(1, ShortDate(SavedDate(*day)));
    for (int p = 1; p <= 4; ++p) {
      row.Place(3 * p + 5, OneDigit(day->reaction[p]));
      if (day->reaction[p] != 0) row.Place(3 * p + 6, std::string(1, CauseLetter(day->reaction_cause[p])));
    }
    row.Place(20, std::string(1, day->sick));
    for (int p = 1; p <= 4; ++p) row.Place(23 + p, std::string(1, day->ketones[p]));
    for (int p = 1; p <= 4; ++p) row.Place(30 + p, OneDigit(day->activity[p]));
    for (int i = 1; i <= 8; ++i) row.Place(39 + i, OneDigit(day->diet[i]));
    const int weight = weight_unit == 'P' ? day->weight_pounds : day->weight_kilograms;
    if (weight != -100 && weight != 0) row.Place(50, NumberTextNoTrailingBlank(weight));
    const std::string comment = PadRight(day->comment, kCommentLength);
    row.Place(58, TrimRight(comment.substr(0, 20)));
    section.lines.push_back(row.str());
    if (!IsBlank(comment.substr(20))) {
      ReportLine second;
      second.Place(58, TrimRight(comment.substr(20)));
      section.lines.push_back(second.str());
    }
  }
  section.lines.insert(section.lines.end(),
                       {kRule, "", "Hypo/activ: bedtime-breakfast, breakfast-lunch, lunch-dinner, dinner-bedtime",
                        "Hypoglycemic reactions:  0 = none, 1 = mild, 2 = moderate, 3 = severe",
                        "Preventable causes of hypo reac:  None, Activity, Diet, Insulin, Stress, Other",
                        "Ketones: 0=not checked, N = none, T = trace, S = small, M = moderate, L = large",
                        "Diet/activ: 0=none, 1=much less than, 2=less than, 3=usual, 4=more than, 5=max",
                        "Diet times are breakfast, snack, lunch, snack, dinner, snack, bedtime, am snack"});
  return section;
}

}  // namespace

std::vector<std::string> TallyTitleBlock(std::string_view name, std::string_view start_text, std::string_view end_text,
                                         int page) {
  const int length = TitleNameLength(name);
  const std::string title = "SUMMARY FOR " + std::string(name.substr(0, static_cast<std::size_t>(length)));
  const int blanks = CentringBlanks(static_cast<int>(title.size()));
  return {std::string(static_cast<std::size_t>(blanks), ' ') + title +
              std::string(static_cast<std::size_t>(std::max(blanks - 12, 0)), ' ') + "Page" +
              NumberTextNoTrailingBlank(page),
          std::string(26, ' ') + "FOR DAYS " + std::string(start_text) + " to " + std::string(end_text)};
}

std::vector<ReportSection> BuildTallyReport(const TallyInput& input) {
  const Prescription& p = input.prescription;
  std::vector<ReportSection> sections = {GlucoseSection(input)};

  // Pointers into input.days; they are used only during this call, and the sections returned hold
  // text of their own.
  std::vector<const DayRecord*> data_days;
  for (const DayRecord& day : input.days) {
    if (day.regimen != 0) data_days.push_back(&day);
  }
  // Blocks of consecutive data days with the same regimen; days without data do not end one.
  std::vector<const DayRecord*> block;
  for (const DayRecord* day : data_days) {
    // Only the previous data day is compared, so a return to an earlier regimen starts another
    // table. Regimens 1, 1, none, 1, 2, 2 give two tables, of three and two days.
    if (!block.empty() && block.back()->regimen != day->regimen) {
      sections.push_back(InsulinBlock(block, p));
      block.clear();
    }
    block.push_back(day);
  }
  // The last run has no change of regimen after it to close it.
  if (!block.empty()) sections.push_back(InsulinBlock(block, p));
  if (data_days.empty()) sections.push_back(NoInsulinSection());

  bool illegal = false;
  // Checked beforehand so that a range without illegal doses gets no such section at all.
  for (const DayRecord* day : data_days) illegal = illegal || HasIllegalDose(*day, p);
  if (illegal) sections.push_back(IllegalSection(data_days, p));
  if (input.other_data) sections.push_back(OtherDataSection(data_days, input.weight_unit));
  return sections;
}

}  // namespace glucoplan
