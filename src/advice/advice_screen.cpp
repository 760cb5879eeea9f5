/*
 * Turns the stored doses of two days into the text lines of the suggested dose display.
 * MakeDoseScreenData gathers what the lines need. A typed answer goes through ParseDoseChoice and
 * then LoweredDoseChoice, and the lowered choice goes to DoseScreenLines and GlucosesToCheckLines.
 * DoseScreenLines lets ForEachListedDose set the order and a DoseScreenBuilder write each entry,
 * so the dose arithmetic stays outside this code.
 */
#include "advice/advice_screen.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

namespace {

constexpr std::string_view kNoPriorDose = " ? - no prior insulin dose ";
constexpr std::string_view kAssumption = "( assuming no a.m. hypo or hyperglycemia )";

// Collects the lines of one screen. It keeps a reference to the data, which must outlive it, and
// must be called in listing order, because a heading is added when the day changes. Take comes
// last, as it moves the lines out.
class DoseScreenBuilder {
 public:
  explicit DoseScreenBuilder(const DoseScreenData& data) : data_(data) {}

  // Writes the REGULAR line with its parts in brackets, then the intermediate insulin on a line of
  // its own. A routine dose of 5 and a supplement of -1 give a REGULAR of 4.
  void DoseTime(DoseDay when, int s) {
    const int routine_c = RoutineColumn(s);
    const int supplement_c = SupplementColumn(s);
    const int intermediate_c = IntermediateColumn(s);
    const bool routine = Used(routine_c);
    const bool supplement = Used(supplement_c);
    const bool intermediate = Used(intermediate_c);
    // Leaves before Heading, so a day gets its heading only when a dose of it is listed.
    if (!routine && !supplement && !intermediate) return;
    Heading(when);
    const bool no_prior = NoPriorDose(data_.days, when);
    if (routine || supplement) {
      const double r = RoutineRegular(data_.days, when, s);
      const std::optional<double> sup = SupplementDose(data_.days, when, s);
      PrintLine line(kDoseTimeNames[static_cast<std::size_t>(s)]);
      line.Tab(18).Add("REGULAR");
      // The total needs both parts. A supplement for tomorrow is never known, so tomorrow's total
      // shows as " ? ".
      if (!sup || no_prior) {
        line.Add(" ? ");
      } else {
        line.Number(r + *sup);
      }
      line.Tab(33).Add("( ");
      if (routine) {
        line.Add("Routine");
        if (no_prior) {
          line.Add(kNoPriorDose);
        } else {
          line.Number(r);
        }
      }
      if (supplement) {
        if (routine) line.Add("plus ");
        // The note on the missing prior dose fills columns 42 to 68, and after "plus " the word
        // "Supplement" would run from column 74 to 83. The rest therefore goes on a new line from
        // column 30.
        if (routine && no_prior) {
          lines_.push_back(line.str());
          line = PrintLine();
          line.Tab(30);
        }
        line.Add("Supplement");
        if (!sup) {
          line.Add(" ? - no glucose ");
        } else {
          if (*sup < 0) line.Add(" ");
          line.Number(*sup);
        }
      }
      line.Add(")");
      lines_.push_back(line.str());
    }
    if (intermediate) {
      // Alone (a bedtime intermediate), the line names its dose time, so that it is not read
      // as belonging to the dose time above it.
      PrintLine line(routine || supplement ? "" : kDoseTimeNames[static_cast<std::size_t>(s)]);
      line.Tab(18).Add(data_.intermediate_name);
      if (no_prior) {
        line.Add(kNoPriorDose);
      } else {
        line.Number(IntermediateDose(data_.days, when, s, data_.regimen));
        // Tomorrow's dose can be today's taken dose with no change added yet, and the note tells
        // the reader what that rests on.
        if (when == DoseDay::kTomorrow && data_.affected[intermediate_c] == 2) AddAtColumn33(line, kAssumption);
      }
      lines_.push_back(line.str());
    }
  }

  void BasalRateLine(DoseDay when) {
    Heading(when);
    PrintLine line;
    line.Tab(18).Add("BASAL RATE");
    if (NoPriorDose(data_.days, when)) {
      line.Add(" ? - no prior insulin dose");
      lines_.push_back(line.str());
      lines_.emplace_back();
      return;
    }
    line.Number(BasalRate(data_.days, when));
    // BasalRate gives today's taken rate for tomorrow, without a change, so the rate holds only
    // under this assumption.
    if (when == DoseDay::kTomorrow) AddAtColumn33(line, kAssumption);
    lines_.push_back(line.str());
  }

  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  // Columns count from 1 and the characters of the mask from 0, so column 13 is character 12.
  bool Used(int c) const { return data_.mask[static_cast<std::size_t>(c - 1)] == 'Y'; }

  void Heading(DoseDay when) { headings_.AddFor(when, lines_); }

  // Column 33 of this line, or of the next when the line has already passed it (a long
  // intermediate insulin name pushes the dose beyond column 33).
  void AddAtColumn33(PrintLine& line, std::string_view text) {
    // A line of 32 characters still takes the text at column 33; a longer one is finished first.
    if (line.Length() > 32) {
      lines_.push_back(line.str());
      line = PrintLine();
    }
    line.Tab(33).Add(text);
  }

  const DoseScreenData& data_;
  std::vector<std::string> lines_;
  DayHeadings headings_;
};

}  // namespace

DoseScreenData MakeDoseScreenData(const AdviceDays& days, const Prescription& prescription) {
  DoseScreenData data;
  data.days = days;
  data.regimen = days.today.regimen;
  data.mask = DayMask(ColumnView::kCalculation, data.regimen, BedtimeSupplementAllowed(days.today.sick, prescription));
  data.affected = AffectedGlucose(data.regimen, AffectedUse::kDoseDisplay);
  // The prescription's name is its 20-character field; ULTRALENTE is shown as it is, so that
  // the breakfast ULTRALENTE's note of regimens 4 and 5 stays on its line at column 33.
  const std::string name = IntermediateInsulinName(data.regimen, prescription.intermediate_insulin);
  data.intermediate_name = UsesUltralente(data.regimen) ? name : PadRight(name, 20);
  return data;
}

int HighestDoseChoice(int regimen) { return UsesPump(regimen) ? 6 : 5; }

// The pump's bedtime (4) and basal rate (5) both become 4, because the basal rate is listed right
// after bedtime; 6 becomes 5, tomorrow's breakfast.
int LoweredDoseChoice(int regimen, int choice) { return UsesPump(regimen) && choice > 4 ? choice - 1 : choice; }

int ParseDoseChoice(std::string_view answer, int regimen) {
  const std::optional<int> choice = WholeNumberAnswer(answer, 0, HighestDoseChoice(regimen));
  if (!choice) return 0;
  // A typed 0 becomes 1, which leaves 0 free to mean a refused answer.
  return *choice == 0 ? 1 : *choice;
}

std::vector<std::string> DoseChoiceEntries(int regimen) {
  std::vector<std::string> entries;
  for (int s = 1; s <= kDoseTimes; ++s) {
    entries.push_back(NumberText(s) + "= Today's " + std::string(kDoseTimeNames[static_cast<std::size_t>(s)]));
  }
  // These numbers must agree with HighestDoseChoice and LoweredDoseChoice, or a typed number opens
  // another entry than the one shown.
  if (UsesPump(regimen)) {
    entries.push_back(NumberText(5) + "= Today's basal rate");
    entries.push_back(NumberText(6) + "= Tomorrow's before breakfast");
  } else {
    entries.push_back(NumberText(5) + "= Tomorrow's before breakfast");
  }
  return entries;
}

// The choice must already be lowered: a raw 6 would run on to dose time 5, which does not exist.
std::vector<std::string> DoseScreenLines(const DoseScreenData& data, int choice) {
  DoseScreenBuilder builder(data);
  ForEachListedDose(choice, data.regimen, [&](DoseDay when, int s) {
    if (s == 0) {
      builder.BasalRateLine(when);
    } else {
      builder.DoseTime(when, s);
    }
  });
  return builder.Take();
}

std::vector<std::string> GlucosesToCheckLines(const OneBased<int, 8>& glucose_flag, int choice) {
  std::vector<std::string> lines = {"", "GLUCOSES TO CHECK          "};
  // Each dose time moves the start by two glucose times. Lunch (2) starts at 5 and covers today's
  // 5 to 8 and tomorrow's 1 to 5; bedtime gives 9, tomorrow's first, and the limit keeps choice 5
  // there too.
  const int first = std::min(2 * choice + 1, 9);
  bool any = false;
  for (int k = first; k <= first + 8; ++k) {
    const bool today = k <= 8;
    const int t = today ? k : k - 8;
    // From a start of 9 the ninth step gives t = 9, past the eight flags, so this test must come
    // before the flag is read.
    if (t == 9 || glucose_flag[t] != 1) continue;
    lines.push_back(std::string(today ? "   today's " : "   tomorrow's ") +
                    std::string(kGlucoseTimeNames[static_cast<std::size_t>(t)]));
    any = true;
  }
  // The list never stays empty: with no flag set it still names one glucose.
  if (!any) lines.emplace_back("   tomorrow's before breakfast");
  return lines;
}

}  // namespace glucoplan
