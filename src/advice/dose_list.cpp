/*
 * Builds the numbered dose menu and, separately, the reasons for measuring the flagged glucoses.
 * For the menu, ForEachListedDose supplies pairs of day and dose time, and the builder turns each
 * pair into printed lines and matching entries. The number printed before a dose is taken from the
 * count of entries so far, so a line has to be composed before its entry is added.
 * GlucoseReasonLines shares no state with the builder and reads only today's record and the
 * prescription limits.
 */
#include "advice/dose_list.h"

#include "common/glucose.h"
#include "common/numbers.h"

namespace glucoplan {

namespace {

constexpr std::string_view kAssumption = "( assuming no a.m. hypo or hyperglycemia )";

// Keeps a reference to the data, which therefore has to outlive the builder. Take moves the list
// out and so comes last.
class DoseListBuilder {
 public:
  explicit DoseListBuilder(const ExplanationData& data) : data_(data), days_(data.Days()) {}

  void DoseTime(DoseDay when, int s) {
    const int routine_c = RoutineColumn(s);
    const int supplement_c = SupplementColumn(s);
    const int intermediate_c = IntermediateColumn(s);
    // Regular insulin is listed for any mask letter but 'N', whereas the intermediate insulin
    // needs exactly 'Y'.
    const bool routine = Letter(routine_c) != 'N';
    const bool supplement = Letter(supplement_c) != 'N';
    const bool intermediate = Letter(intermediate_c) == 'Y';
    // Leaving before Heading keeps a dose time without doses from causing a day heading.
    if (!routine && !supplement && !intermediate) return;
    Heading(when);
    // This affects the routine and intermediate doses, which rest on the day before; the
    // supplement has its own test for a missing value.
    const bool no_data = NoPriorDose(days_, when);
    if (routine) {
      PrintLine line = Entry(s);
      line.Add("Routine REGULAR =");
      if (no_data) {
        line.Add(NoDoseText(when));
      } else {
        line.Number(RoutineRegular(days_, when, s));
      }
      Add(line, when, routine_c);
    }
    if (supplement) {
      PrintLine line = Entry(s);
      line.Add("Supplementary REGULAR =");
      if (const std::optional<double> sup = SupplementDose(days_, when, s)) {
        if (*sup < 0) line.Add(" ");
        line.Number(*sup);
      } else {
        line.Add(" ? - depends on the blood glucose");
      }
      Add(line, when, supplement_c);
    }
    if (intermediate) {
      PrintLine line = Entry(s);
      line.Add(data_.intermediate_name).Add(" =");
      if (no_data) {
        line.Add(NoDoseText(when));
      } else {
        line.Number(IntermediateDose(days_, when, s, data_.regimen));
      }
      Add(line, when, intermediate_c);
      // Glucose time 2 judges this dose a day later than the others, so for tomorrow's dose the
      // change would come from slot 0, which has no data. The extra line goes straight into the
      // lines, without an entry, and so takes no number.
      if (when == DoseDay::kTomorrow && data_.affected[intermediate_c] == 2) {
        list_.lines.push_back(PrintLine().Tab(22).Add(kAssumption).str());
      }
    }
  }

  void BasalRateEntry(DoseDay when) {
    Heading(when);
    PrintLine line = PrintLine(Picture("##.", NextNumber()));
    line.Tab(22).Add("BASAL RATE =");
    if (NoPriorDose(days_, when)) {
      line.Add(NoDoseText(when));
    } else {
      line.Number(BasalRate(days_, when));
    }
    Add(line, when, 13);
    if (when == DoseDay::kTomorrow) {
      list_.lines.push_back(PrintLine().Tab(22).Add(kAssumption).str());
      list_.lines.emplace_back();
    }
  }

  DoseList Take() { return std::move(list_); }

 private:
  // Columns count from 1 and the mask from 0, so column 13 is read at index 12.
  char Letter(int c) const { return data_.mask[static_cast<std::size_t>(c - 1)]; }
  int NextNumber() const { return static_cast<int>(list_.entries.size()) + 1; }

  static std::string NoDoseText(DoseDay when) {
    return std::string(" ? - no insulin dose entered ") + (when == DoseDay::kToday ? "yesterday" : "today");
  }

  PrintLine Entry(int s) const {
    PrintLine line(Picture("##.", NextNumber()));
    line.Add(" ").Add(kDoseTimeNames[static_cast<std::size_t>(s)]).Tab(22);
    return line;
  }

  void Add(const PrintLine& line, DoseDay when, int column) {
    list_.lines.push_back(line.str());
    // Pushed together with the line, so that entry n describes the dose printed with number n.
    list_.entries.push_back({column, when == DoseDay::kToday ? 2 : 1});
  }

  void Heading(DoseDay when) { headings_.AddFor(when, list_.lines); }

  const ExplanationData& data_;
  const AdviceDays days_;
  DoseList list_;
  DayHeadings headings_;
};

}  // namespace

DoseList BuildDoseList(const ExplanationData& data, int choice) {
  DoseListBuilder builder(data);
  ForEachListedDose(choice, data.regimen, [&](DoseDay when, int s) {
    // Dose time 0 stands for the pump's basal rate; other values are real dose times.
    if (s == 0) {
      builder.BasalRateEntry(when);
    } else {
      builder.DoseTime(when, s);
    }
  });
  return builder.Take();
}

std::string DoseListPrompt(int highest_entry) {
  return "Which insulin dose do you want to explain ( 1 -" + NumberTextNoTrailingBlank(highest_entry) + ", 0 = none )";
}

std::vector<std::string> GlucoseReasonLines(const ExplanationData& data) {
  const DayRecord& today = data.window[1];
  const Prescription& p = data.prescription;
  std::vector<std::string> lines = {"", PrintLine("GLUCOSES TO CHECK").Tab(25).Add("REASONS WHY").str(), ""};
  for (int t = 1; t <= kGlucoseTimes; ++t) {
    if (today.glucose_flag[t] == 0) continue;
    const int g = today.glucose[t];
    PrintLine line(kGlucoseTimeNames[static_cast<std::size_t>(t)]);
    line.Tab(25);
    // Being too high is given as a reason only for a late glucose time. An early glucose above its
    // upper limit falls through to the general reason.
    if (IsLateGlucoseTime(t) && g > p.glucose_upper[t]) {
      line.Add("last value was").Add(GlucoseTextNoTrailingBlank({g}, data.unit)).Add(", above the upper limit of");
      line.Add(GlucoseText({p.glucose_upper[t]}, data.unit));
    } else if (g != GLUCOSE_MISSING && g < p.glucose_lower[t]) {
      line.Add("last value was").Add(GlucoseTextNoTrailingBlank({g}, data.unit)).Add(", below the lower limit of");
      line.Add(GlucoseText({p.glucose_lower[t]}, data.unit));
    } else {
      line.Add("this glucose is needed to determine if the insulin");
      // This reason takes two lines: the first is stored here, and the second is stored by the
      // common push after the branches.
      lines.push_back(line.str());
      line = PrintLine();
      line.Tab(25).Add("dose should be increased due to hyperglycemia");
    }
    lines.push_back(line.str());
    lines.emplace_back();
  }
  return lines;
}

}  // namespace glucoplan
