/*
 * Builds the fixed plans of the three demo patients, with no randomness and no shared state. Small
 * helpers turn short literal lists into the one-based tables and padded lines that the records
 * use. Each patient function fills in the profile, starts its prescription from BasePrescription
 * and overrides what differs, then adds instructions, starting doses, body response, checking
 * habits and events. Several of these describe the same thing twice, such as the starting doses
 * and the instructions that state them, so they have to be changed together.
 */
#include "demo/demo_patients.h"

#include <array>
#include <initializer_list>

#include "common/text.h"

namespace glucoplan {

namespace {

using Kind = DemoEventKind;

// Lays the rows out one after another, three items each, from item 1: the first row fills items 1
// to 3, the second 4 to 6. Items after the last row stay zero. Nothing checks the number of rows,
// so they must fit the table.
SupplementTable Table(std::initializer_list<SupplementRow> rows) {
  SupplementTable table{};
  int item = 1;
  for (const SupplementRow& row : rows) {
    table[item++] = row.low;
    table[item++] = row.high;
    table[item++] = row.units;
  }
  return table;
}

// The upper limit comes first, so {150, 80} means 150 above and 80 below.
struct Limit {
  int upper = 0;
  int lower = 0;
};

// What every demo prescription shares: suggestions allowed, no insulins outside the regimen,
// the intermediate insulin the editor starts a new prescription with.
Prescription BasePrescription(int regimen, std::string_view date_of_change, const std::array<Limit, 8>& limits) {
  Prescription p;
  p.suggestions_allowed = "Y";
  p.regimen = regimen;
  p.date_of_change = std::string(date_of_change);
  p.intermediate_insulin = PadRight("NPH", 20);
  p.illegal_insulins_allowed = "N";
  // Glucose times count from 1 and the array from 0, so time 1 takes limits[0] and time 8 takes
  // limits[7].
  for (int t = 1; t <= kGlucoseTimes; ++t) {
    p.glucose_upper[t] = limits[static_cast<std::size_t>(t - 1)].upper;
    p.glucose_lower[t] = limits[static_cast<std::size_t>(t - 1)].lower;
  }
  return p;
}

// The checked string holds one letter for each glucose time and needs at least kGlucoseTimes of
// them: "NYNYNYNY" marks times 2, 4, 6 and 8.
ProfileValues Profile(std::string_view name, char gender, char pregnant, char unit, std::string_view checked,
                      std::string_view id, std::string_view doctor, std::string_view birth) {
  ProfileValues values;
  values[kNameLine] = std::string(name);
  values[kGenderLine] = std::string(1, gender);
  values[kPregnantLine] = std::string(1, pregnant);
  values[kWeightUnitLine] = std::string(1, unit);
  for (int t = 1; t <= kGlucoseTimes; ++t)
    values[CheckedLine(t)] = std::string(1, checked[static_cast<std::size_t>(t - 1)]);
  values[kPatientIdLine] = std::string(id);
  values[kDoctorNameLine] = std::string(doctor);
  values[kBirthDateLine] = std::string(birth);
  values[kAutoreturnLine] = "N";
  return values;
}

// Starts from blank instructions, so lines not given stay blank, and pads each given line to the
// stored length. The list must not be longer than Instructions can hold.
Instructions Lines(std::initializer_list<std::string_view> lines) {
  Instructions instructions = BlankInstructions();
  int i = 1;
  for (std::string_view line : lines) instructions[i++] = PadRight(line, kInstructionLength);
  return instructions;
}

// Takes pairs of dose column and units. Columns not listed stay 0, and if a column is listed twice
// the last value counts.
OneBased<double, 13> Doses(std::initializer_list<std::pair<int, double>> doses) {
  OneBased<double, 13> result{};
  for (const auto& [column, units] : doses) result[column] = units;
  return result;
}

DemoPatientPlan RegimenOnePatient() {
  DemoPatientPlan plan;
  plan.profile = Profile("Rosa Example (demo)", 'F', 'N', 'P', "NYNYNYNY", "DEMO-1", "Dr. Ima Madeup", "03/14/71");
  Prescription& p = plan.prescription;
  // Replaces the whole prescription, so it has to come before the settings below. As p refers to
  // the plan's own prescription, they all end up in the returned plan.
  p = BasePrescription(1, "06/24/26",
                       {{{150, 80}, {140, 70}, {180, 70}, {140, 70}, {180, 70}, {140, 70}, {180, 70}, {160, 80}}});
  p.days_to_wait = 2;
  p.call_doctor = {{50, 350, 4, 250, 2, 2}};
  // The rows join without gap or overlap from 0 to 999, so a whole-number glucose matches exactly
  // one: 200 falls in 181 to 240 and gives 2 units. A negative entry takes units off, here 2 for a
  // glucose up to 60.
  p.supplement_tables[1] =
      Table({{0, 60, -2}, {61, 140, 0}, {141, 180, 1}, {181, 240, 2}, {241, 300, 3}, {301, 999, 4}});
  p.supplement_tables[2] = Table({{0, 160, 0}, {161, 220, 1}, {221, 300, 2}, {301, 999, 3}});
  p.supplement_tables[3] =
      Table({{0, 60, -1}, {61, 140, 0}, {141, 180, 2}, {181, 240, 3}, {241, 300, 4}, {301, 999, 6}});
  p.supplement_tables[4] = Table({{0, 160, 0}, {161, 220, 2}, {221, 300, 3}, {301, 999, 4}});
  // All four periods get the same rules. Reductions are stored as negative units, increases as
  // positive ones.
  for (int period = 1; period <= kPeriods; ++period) {
    p.hypo_reduction[period] = -2;
    p.hyper_rule[period] = {.hyper_no_hypo_count = 1, .hyper_high_count = 2, .hyper_days = 3, .hyper_increase = 1};
  }
  plan.instructions = Lines({
      "Demo patient: a made-up person. Nothing here is medical advice.",
      "Take NPH and REGULAR insulin before breakfast and before dinner.",
      "Starting doses: 6 REGULAR and 18 NPH before breakfast;",
      "5 REGULAR and 9 NPH before dinner.",
      "Check your glucose before each meal and at bedtime.",
      "Check a 2-4 am glucose when the computer asks for it.",
      "Eat a bedtime snack every night.",
      "Carry glucose tablets. Treat a reaction and check again.",
      "When you are sick never skip your insulin; test for ketones.",
      "Call the office whenever the computer tells you to.",
  });
  // The same doses as in the instructions above: 6 REGULAR in column 1 and 18 NPH in column 3
  // before breakfast, 5 REGULAR in column 7 and 9 NPH in column 9 before dinner.
  plan.start_doses = Doses({{1, 6}, {3, 18}, {7, 5}, {9, 9}});
  // Values are in the field order of DemoBody. The ideal doses are tenths, so 180 is 18 units in
  // period 3, where one unit off moves the glucose of 105 by 12. From day 60 the last two ideals
  // drop by 10 tenths, to 17 and 5 units, so doses that suited until then no longer do.
  plan.body = {{{105, 100, 105, 110}}, {{80, 80, 180, 60}}, {{18, 22, 12, 22}}, 22, 18, 60, {{0, 0, -10, -10}}};
  // High at the times marked Y in the profile, 2, 4, 6 and 8, and low at the others, so the habits
  // fit the profile.
  plan.check_percent = {{8, 95, 30, 92, 25, 92, 25, 90}};
  // In pounds or kilograms according to the unit letter given to Profile: P here, K in the other
  // two plans.
  plan.weight = 146;
  // Days count from July 1, so day 12 is July 12 and day 51 is August 20. An illness of two days
  // needs an entry for each day.
  plan.events = {
      {12, Kind::kHike, "Hiking with the club all afternoon"},
      {19, Kind::kNoBedtimeSnack, "Went to bed without my snack"},
      {27, Kind::kStress, "Deadline at work"},
      {33, Kind::kSkippedLunch, "No time for lunch"},
      {41, Kind::kFeast, "Birthday dinner at my sister's"},
      {51, Kind::kSick, "Flu - stayed in bed"},
      {52, Kind::kSick, "Still sick - better in the evening"},
      {64, Kind::kExtraSupplement, "Too much supplement at breakfast"},
      {78, Kind::kNoMeter, "Left my meter at work"},
      {85, Kind::kHike, "Long bike ride in the afternoon"},
      {99, Kind::kForgotSupplement, "Big breakfast - forgot lunch supplement"},
      {110, Kind::kFeast, "Dinner out with friends"},
      {116, Kind::kNoBedtimeSnack, "Forgot my bedtime snack"},
  };
  return plan;
}

DemoPatientPlan RegimenFourPatient() {
  DemoPatientPlan plan;
  plan.profile = Profile("Walter Testcase (demo)", 'M', 'N', 'K', "NYNYNYNY", "DEMO-2", "Dr. Ima Madeup", "11/02/58");
  Prescription& p = plan.prescription;
  p = BasePrescription(4, "06/17/26",
                       {{{160, 80}, {150, 80}, {200, 80}, {150, 80}, {200, 80}, {150, 80}, {200, 80}, {170, 90}}});
  // Agrees with the instruction that bedtime supplements are only for sick days.
  p.bedtime_supp_well = "N";
  p.days_to_wait = 3;
  p.call_doctor = {{50, 400, 4, 250, 2, 3}};
  p.supplement_tables[1] =
      Table({{0, 70, -1}, {71, 150, 0}, {151, 200, 1}, {201, 250, 2}, {251, 300, 3}, {301, 350, 4}, {351, 999, 5}});
  p.supplement_tables[2] = Table({{0, 170, 0}, {171, 250, 1}, {251, 999, 2}});
  // The first row gives 0 like the second, so a low glucose takes nothing off in this table,
  // unlike table 1.
  p.supplement_tables[3] =
      Table({{0, 70, 0}, {71, 150, 0}, {151, 200, 2}, {201, 250, 3}, {251, 300, 4}, {301, 999, 6}});
  p.supplement_tables[4] = Table({{0, 170, 0}, {171, 250, 2}, {251, 999, 3}});
  p.hypo_reduction = {{-1, -2, -2, -2}};
  for (int period = 1; period <= kPeriods; ++period) {
    p.hyper_rule[period] = {.hyper_no_hypo_count = 1, .hyper_high_count = 2, .hyper_days = 3, .hyper_increase = 1};
  }
  // Has to follow the loop, which sets 3 days for every period and would overwrite it.
  p.hyper_rule[1].hyper_days = 4;
  plan.instructions = Lines({
      "Demo patient: a made-up person. Nothing here is medical advice.",
      "Take REGULAR insulin before each meal and ULTRALENTE before",
      "breakfast and before dinner.",
      "Starting doses: 8 REGULAR and 10 ULTRALENTE before breakfast;",
      "6 REGULAR before lunch; 8 REGULAR and 8 ULTRALENTE before dinner.",
      "Check your glucose before each meal and at bedtime.",
      "Bedtime supplements only when you are sick.",
      "Before a game of soccer take less lunch REGULAR as we discussed.",
      "When you are sick never skip your insulin; test for ketones.",
      "Call the office whenever the computer tells you to.",
  });
  // Column 4 holds the 6 REGULAR before lunch, a dose the first patient's plan does not have. The
  // others again match the instructions.
  plan.start_doses = Doses({{1, 8}, {3, 10}, {4, 6}, {7, 8}, {9, 8}});
  // From day 75 the ideals of periods 1 and 2 rise by 10 and 20 tenths, from 12 to 13 units and
  // from 8 to 10. A period 2 dose kept at 8 is then 2 units off, which at 22 mg/dl per unit moves
  // the glucose by 44.
  plan.body = {{{110, 105, 105, 115}}, {{120, 80, 70, 80}}, {{14, 22, 22, 22}}, 22, 22, 75, {{10, 20, 0, 0}}};
  plan.check_percent = {{5, 93, 20, 88, 20, 90, 20, 85}};
  plan.weight = 84;
  plan.events = {
      {6, Kind::kStress, "Moving house"},
      {15, Kind::kFeast, "Barbecue at the neighbours"},
      {24, Kind::kHike, "Soccer with my son"},
      {38, Kind::kNoMeter, "Forgot the meter at home"},
      {47, Kind::kSkippedLunch, "Meeting ran through lunch"},
      {58, Kind::kExtraSupplement, "Mixed up my doses at breakfast"},
      {70, Kind::kSick, "Stomach bug"},
      {81, Kind::kHike, "Soccer tournament"},
      {92, Kind::kNoBedtimeSnack, "No snack - fell asleep early"},
      {104, Kind::kForgotSupplement, "Pancakes - forgot lunch supplement"},
      {113, Kind::kStress, "Trouble at work"},
      {119, Kind::kFeast, "Anniversary dinner"},
  };
  return plan;
}

DemoPatientPlan PumpPatient() {
  DemoPatientPlan plan;
  plan.profile =
      Profile("Mina Placeholder (demo)", 'F', 'N', 'K', "NYYYNYYY", "DEMO-3", "Dr. Noah Fictional", "07/23/89");
  Prescription& p = plan.prescription;
  p = BasePrescription(6, "06/30/26",
                       {{{140, 80}, {130, 70}, {170, 70}, {130, 70}, {170, 70}, {130, 70}, {170, 70}, {150, 80}}});
  p.days_to_wait = 2;
  p.call_doctor = {{55, 300, 3, 240, 1, 2}};
  // Supplements go in half units in the lower rows of this plan: a glucose of 150 gives .5.
  p.supplement_tables[1] =
      Table({{0, 60, -1}, {61, 130, 0}, {131, 170, .5}, {171, 220, 1}, {221, 270, 2}, {271, 330, 3}, {331, 999, 4}});
  p.supplement_tables[2] = Table({{0, 150, 0}, {151, 200, .5}, {201, 270, 1}, {271, 999, 2}});
  p.supplement_tables[3] =
      Table({{0, 60, -.5}, {61, 130, 0}, {131, 170, 1}, {171, 220, 2}, {221, 270, 3}, {271, 330, 4}, {331, 999, 5}});
  p.supplement_tables[4] = Table({{0, 150, 0}, {151, 200, 1}, {201, 270, 2}, {271, 999, 3}});
  // Period 1 is corrected by changing the basal rate, so its step is a tenth of a unit an hour,
  // while the other three step by a whole unit.
  p.hypo_reduction = {{-.1, -1, -1, -1}};
  for (int period = 1; period <= kPeriods; ++period) {
    p.hyper_rule[period] = {.hyper_no_hypo_count = 1, .hyper_high_count = 2, .hyper_days = 3, .hyper_increase = .5};
  }
  p.hyper_rule[1].hyper_increase = .1;  // the basal rate, in units an hour
  plan.instructions = Lines({
      "Demo patient: a made-up person. Nothing here is medical advice.",
      "Insulin pump: a basal rate and a REGULAR bolus before each meal.",
      "Starting basal rate .8 units an hour; boluses 6 before breakfast;",
      "5 before lunch and 7 before dinner.",
      "Check your glucose before and after breakfast and dinner; before",
      "lunch and at bedtime.",
      "Change the infusion set every other day.",
      "When you are sick never stop the pump; test for ketones.",
      "Call the office the first day you are sick.",
  });
  // Column 13 holds the basal rate in units an hour. Columns 1, 4 and 7 hold the boluses before
  // breakfast, lunch and dinner.
  plan.start_doses = Doses({{1, 6}, {4, 5}, {7, 7}, {13, .8}});
  // Period 1 is in units an hour: an ideal of 9 tenths is .9, and 250 per unit makes 25 mg/dl for
  // each tenth, close to the 24 per unit of the other periods. The starting rate of .8 is thus one
  // tenth off until day 90, when the ideal falls to .8.
  plan.body = {{{100, 100, 100, 105}}, {{9, 60, 50, 70}}, {{250, 24, 24, 24}}, 24, 15, 90, {{-1, 0, 0, 0}}};
  // The six times marked Y in the profile are at 80 percent or more, in line with the six daily
  // checks the instructions ask for.
  plan.check_percent = {{10, 97, 85, 95, 40, 95, 80, 93}};
  plan.weight = 61;
  // Comments that name a season depend on the day number: day 118 is October 26, close to
  // Halloween.
  plan.events = {
      {9, Kind::kHike, "Swam a mile at the lake"},
      {17, Kind::kNoBedtimeSnack, "Skipped my bedtime snack"},
      {29, Kind::kFeast, "Wedding party"},
      {36, Kind::kForgotSupplement, "Big brunch - forgot lunch correction"},
      {44, Kind::kStress, "Exam week"},
      {55, Kind::kSkippedLunch, "Skipped lunch - too busy"},
      {67, Kind::kExtraSupplement, "Pressed the bolus button twice"},
      {80, Kind::kHike, "Mountain walk"},
      {95, Kind::kSick, "Fever and sore throat"},
      {96, Kind::kSick, "Still feverish"},
      {107, Kind::kNoMeter, "Meter battery empty"},
      {118, Kind::kFeast, "Halloween party"},
  };
  return plan;
}

}  // namespace

// The order matters: the position in the list matches the patient number, from DEMO-1 to DEMO-3.
std::vector<DemoPatientPlan> DemoPatientPlans() { return {RegimenOnePatient(), RegimenFourPatient(), PumpPatient()}; }

}  // namespace glucoplan
