/*
 * Tests of the generated demo installation, run on the values MakeDemoData returns, so no folder
 * is written. The first test takes several seeds through each patient's day slots and holds every
 * entered day against the daily entry's own functions for reading cells, masking columns and
 * comparing doses. The second holds the prescriptions, instructions and profiles against limits
 * and rule checks, and the third counts notable events per patient. SCOPED_TRACE adds the seed,
 * patient, day or cell to a failure, since one assertion runs for very many values.
 */
#include "demo/demo_data.h"

#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "advice/comparison_lines.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/record_codec.h"
#include "common/regimen.h"
#include "common/text.h"
#include "demo/demo_days.h"
#include "engine/dose_engine.h"
#include "entry/cell_rules.h"
#include "entry/day_loading.h"
#include "fixture.h"
#include "prescription/hyper_rule_check.h"
#include "prescription/plan_screens.h"
#include "prescription/supplement_table_rules.h"

namespace glucoplan {
namespace {

using testing::Must;

// The groups ExpectEnterable walks; a group missing here goes unchecked without any test failing.
constexpr CellGroup kAllGroups[] = {CellGroup::kGlucose, CellGroup::kInsulin, CellGroup::kReactions,
                                    CellGroup::kSick,    CellGroup::kKetones, CellGroup::kActivity,
                                    CellGroup::kDiet,    CellGroup::kComment, CellGroup::kWeight};

// Every cell of the day could have been typed in the daily entry: each character of its text is
// one the cell takes at its place, and the text reads back as the stored value.
void ExpectEnterable(const DayRecord& day, const EntryContext& context) {
  for (const CellGroup group : kAllGroups) {
    for (int i = 1; i <= CellsInGroup(group); ++i) {
      const CellId cell{group, i};
      SCOPED_TRACE(fmt::format("group {} cell {}", static_cast<int>(group), i));
      const std::string text = CellText(cell, day, context);
      // Only the part of the text that fits the cell's usable width is tried character by
      // character; the whole text is read back below.
      const std::string usable = text.substr(0, static_cast<std::size_t>(PlaceOf(cell).usable));
      // Whether a decimal point came earlier in the text, which AcceptedCharacter is told. For
      // "1.5" it is false for the "1" and the point itself, and true for the "5".
      bool dot = false;
      for (std::size_t at = 0; at < usable.size(); ++at) {
        const char c = usable[at];
        if (c == ' ' || c == kShade) continue;
        EXPECT_EQ(AcceptedCharacter(cell, c, static_cast<int>(at), dot), c) << "\"" << text << "\"";
        dot = dot || c == '.';
      }
      // The current value is both handed to ReadCellText and expected back from it. The ASSERT
      // guards the dereference after it; it leaves this helper only, so the caller goes on with
      // its other checks of the day.
      const CellValue current = CurrentValue(cell, day, context);
      const auto read = ReadCellText(cell, text, current);
      ASSERT_TRUE(read.has_value()) << "\"" << text << "\"";
      EXPECT_EQ(*read, current) << "\"" << text << "\"";
    }
  }
}

TEST(DemoData, EveryDayIsOneTheDailyEntryTakes) {
  for (const std::uint64_t seed : {kDefaultDemoSeed, std::uint64_t{7}, std::uint64_t{2024}}) {
    const DemoData data = Must(MakeDemoData(seed));
    for (const DemoPatient& patient : data.patients) {
      const Prescription& rx = patient.prescription;
      const CalendarRecord& calendar = patient.calendar;
      for (int i = 0; i < kDaysPerFile; ++i) {
        const int n = calendar.first_day_number + i;
        SCOPED_TRACE(fmt::format("seed {} patient {} day {}", seed, patient.number, n));
        const DayRecord& day = patient.days[static_cast<std::size_t>(i)];
        // Slots after today's day number must still be blank, with neither a save nor computed
        // suggestions, and the checks below do not apply to them.
        if (n > calendar.today_day_number) {
          EXPECT_FALSE(day.Saved());
          EXPECT_TRUE(SuggestionsNeverComputed(day));
          continue;
        }
        const Date date = DayNumberToWindowDate(n, calendar);
        // Fatal, because a wrong date or regimen would make the column mask and the comparison
        // below meaningless.
        ASSERT_EQ((Date{day.saved_month, day.saved_day, day.saved_year, day.saved_weekday}), date);
        ASSERT_EQ(day.regimen, rx.regimen);

        // The mask depends on the day as well as the regimen: whether the bedtime supplement is
        // open is decided from day.sick.
        EntryContext context{rx, patient.header,
                             DayMask(ColumnView::kDayGrid, rx.regimen, BedtimeSupplementAllowed(day.sick, rx)), false};
        ExpectEnterable(day, context);

        // The causes are those the entry asks for: of an out-of-range glucose, of a reaction.
        for (int t = 1; t <= 8; ++t) {
          // Both limits belong to the range: with a lower limit of 70, a glucose of 70 may carry
          // no cause and 69 may. The check goes one way only, as an out-of-range glucose with
          // cause 0 is allowed; the simulation leaves it so when no effect explains the value.
          const bool out_of_range = day.glucose[t] != GLUCOSE_MISSING &&
                                    (day.glucose[t] < rx.glucose_lower[t] || day.glucose[t] > rx.glucose_upper[t]);
          EXPECT_TRUE(day.glucose_cause[t] >= 0 && day.glucose_cause[t] <= 5);
          if (!out_of_range) {
            EXPECT_EQ(day.glucose_cause[t], 0) << t;
          }
        }
        for (int p = 1; p <= 4; ++p) {
          if (day.reaction[p] == 0) {
            EXPECT_EQ(day.reaction_cause[p], 0) << p;
          }
          EXPECT_NE(std::string_view("0NTSML").find(day.ketones[p]), std::string_view::npos);
        }
        // Doses only in the regimen's columns of the day.
        for (int c = 1; c <= 13; ++c) {
          if (context.MaskLetter(c) != 'Y') {
            EXPECT_EQ(day.insulin_taken[c], 0) << c;
          }
        }
        // Both weights from the one typed in the profile's unit.
        const int typed = patient.header.weight_unit == 'P' ? day.weight_pounds : day.weight_kilograms;
        // Converting again from the profile's unit must give both stored weights. Starting from
        // the other unit could differ by rounding.
        const Weights weights = WeightsFromEntry(typed, patient.header.weight_unit);
        EXPECT_EQ(day.weight_pounds, weights.pounds);
        EXPECT_EQ(day.weight_kilograms, weights.kilograms);
        // A reason only on a line the comparison shows as different; 5 only for a supplement.
        const DayRecord yesterday = i > 0 ? AdviceSlot(patient.days[static_cast<std::size_t>(i - 1)]) : NoDataDay();
        const ComparisonData comparison = MakeComparisonData(AdviceDays{yesterday, AdviceSlot(day)}, rx);
        std::set<int> different;
        for (const ComparisonLine& line : ComparisonLines(comparison, day.difference_reason)) {
          if (line.different) different.insert(line.column);
        }
        // A reason of 0 means none was given and passes. On other lines the column must be among
        // the different ones, and a 5 in a column that is not a supplement's fails the limit of 4.
        for (int c = 1; c <= 13; ++c) {
          if (day.difference_reason[c] == 0) continue;
          EXPECT_TRUE(different.contains(c)) << c;
          EXPECT_LE(day.difference_reason[c], IsSupplementColumn(c) ? 5 : 4) << c;
        }
      }
    }
  }
}

TEST(DemoData, PrescriptionsAndProfilesPassTheEditorsChecks) {
  const DemoData data = Must(MakeDemoData());
  // Fatal, since kRegimens below has three entries and is indexed by patient number less one.
  ASSERT_EQ(data.patients.size(), 3u);
  EXPECT_EQ(data.registry.mode, 2);
  EXPECT_EQ(data.registry.current_patient, 1);
  EXPECT_EQ(data.registry.CountInUse(), 3);
  const int kRegimens[] = {1, 4, 6};
  for (const DemoPatient& patient : data.patients) {
    SCOPED_TRACE(patient.number);
    const Prescription& rx = patient.prescription;
    EXPECT_EQ(rx.regimen, kRegimens[patient.number - 1]);
    EXPECT_EQ(rx.suggestions_allowed, "Y");
    EXPECT_EQ(rx.illegal_insulins_allowed, "N");
    EXPECT_TRUE(rx.days_to_wait >= 1 && rx.days_to_wait <= 6);
    EXPECT_TRUE(ParseDate(rx.date_of_change).has_value());
    EXPECT_FALSE(rx.NeverFilledIn());
    for (int t = 1; t <= 8; ++t) {
      EXPECT_TRUE(rx.glucose_upper[t] >= 80 && rx.glucose_upper[t] <= 300) << t;
      EXPECT_TRUE(rx.glucose_lower[t] >= 40 && rx.glucose_lower[t] <= 150) << t;
    }
    for (int slot = 1; slot <= 6; ++slot) {
      EXPECT_GE(rx.call_doctor[slot], kCallDoctorSlots[slot].lower) << slot;
      EXPECT_LE(rx.call_doctor[slot], kCallDoctorSlots[slot].upper) << slot;
    }
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(CheckSupplementTable(rx.supplement_tables[s]), std::nullopt) << s;
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(CheckHyperRule(rx.hyper_rule[p]), std::nullopt) << p;
      const double reduction = rx.hypo_reduction[p];
      // Zero or a decrease of up to 10, in tenths: -1.5 passes, while 1 and -1.25 fail.
      EXPECT_TRUE(reduction <= 0 && reduction >= -10 && HasAtMostOneDecimal(reduction));
      EXPECT_TRUE(rx.hyper_rule[p].hyper_increase >= 0 && rx.hyper_rule[p].hyper_increase <= 5);
    }
    for (const std::string& line : patient.instructions) {
      EXPECT_EQ(line.size(), static_cast<std::size_t>(kInstructionLength));
      EXPECT_EQ(line.find(','), std::string::npos) << line;
    }
    const PatientHeader& header = patient.header;
    EXPECT_GE(TrimRight(header.name).size(), 5u);
    EXPECT_EQ(header.name.find(','), std::string::npos);
    EXPECT_NE(header.name.find("(demo)"), std::string::npos);
    EXPECT_TRUE(header.ProfileEntered());
    // MakeDemoData falls back to a default Date when the plan's birth date does not parse, so the
    // header's date is formatted and parsed again here.
    EXPECT_TRUE(ParseDate(FormatDate(header.birth_month, header.birth_day, header.birth_year)).has_value());
  }
}

// The things a newcomer should find in the demo data, in every patient of the default seed.
TEST(DemoData, EachPatientShowsWhatTheSuiteIsFor) {
  for (const DemoPatient& patient : Must(MakeDemoData()).patients) {
    SCOPED_TRACE(patient.number);
    const Prescription& rx = patient.prescription;
    // Declared inside the loop, so each patient must reach the minimums alone and a rich one
    // cannot make up for another.
    int lows_with_cause = 0, lows_without = 0, reactions = 0, ketone_days = 0, comments = 0, missed = 0, reasons = 0,
        reductions = 0, increases = 0;
    for (const DayRecord& day : patient.days) {
      if (!day.Saved()) continue;
      for (int t = 1; t <= 8; ++t) {
        if (day.glucose[t] == GLUCOSE_MISSING) {
          // Adds 1 only when the missing glucose is at a time the profile marks as usually
          // checked; other gaps are not counted as missed.
          missed += patient.header.usually_checked[t] == 'Y';
        } else if (day.glucose[t] < rx.glucose_lower[t]) {
          (day.glucose_cause[t] > 0 ? lows_with_cause : lows_without)++;
        }
      }
      for (int p = 1; p <= 4; ++p) reactions += day.reaction[p] > 0;
      bool ketones = false;
      for (int p = 1; p <= 4; ++p) {
        ketones = ketones || std::string_view("SML").find(day.ketones[p]) != std::string_view::npos;
      }
      // Counts a day once, however many periods show ketones, and only when it is also marked
      // sick. The letters N and T do not count.
      ketone_days += day.sick == 'Y' && ketones;
      comments += !IsBlank(day.comment);
      for (int c = 1; c <= 13; ++c) {
        // Reasons are counted before the supplement columns are skipped, so those for supplements
        // are included, while the reductions and increases below come from the other doses alone.
        reasons += day.difference_reason[c] > 0;
        if (IsSupplementColumn(c)) continue;
        reductions += day.insulin_suggested[c] < 0;
        increases += day.insulin_suggested[c] > 0;
      }
    }
    // Minimums rather than exact counts, because many of these events hang on random draws. A
    // change to the simulation that adds or reorders draws shifts the numbers even for the same
    // seed.
    EXPECT_GE(lows_with_cause, 2);
    EXPECT_GE(lows_without, 2);
    EXPECT_GE(reactions, 1);
    EXPECT_GE(ketone_days, 1);
    EXPECT_GE(comments, 10);
    EXPECT_GE(missed, 10);
    EXPECT_GE(reasons, 3);
    EXPECT_GE(reductions, 3);
    EXPECT_GE(increases, 3);
  }
}

}  // namespace
}  // namespace glucoplan
