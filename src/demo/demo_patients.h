// The three made-up patients of the demo data: their profiles as typed, the physician's
// prescriptions and instructions, the doses they start with, how their glucoses answer insulin,
// meals and activity, and the days on which something happened. Data only.
#pragma once

#include <string_view>
#include <vector>

#include "admin/profile_form.h"
#include "common/records.h"

namespace glucoplan {

enum class DemoEventKind {
  kHike,              // a hard afternoon of activity; the lunch supplement taken 2 units lower ahead of it
  kFeast,             // a big dinner; the dinner supplement taken 2 units higher ahead of it
  kSkippedLunch,      // no lunch
  kNoBedtimeSnack,    // no bedtime snack, so the night after runs low
  kExtraSupplement,   // 3 units of breakfast supplement too many, by mistake
  kForgotSupplement,  // a big breakfast, then the lunch supplement forgotten
  kStress,            // a stressful day: glucoses run higher
  kSick,              // sick: glucoses run high, urine ketones
  kNoMeter,           // the meter left at work: the morning glucose only
};

struct DemoEvent {
  int day = 0;  // of the window, 1 = its first day
  DemoEventKind kind = DemoEventKind::kStress;
  std::string_view comment;  // the day's comment (at most 40 characters, no "/"), or empty
};

// How the glucoses of a period answer: the glucose at the end of period p is base[p] when the
// responsible insulin of p is at its ideal dose, and moves by sensitivity[p] for each unit off it.
struct DemoBody {
  OneBased<int, 4> base{};          // mg/dl
  OneBased<int, 4> ideal{};         // tenths of a unit
  OneBased<int, 4> sensitivity{};   // mg/dl per unit
  int supplement_sensitivity = 22;  // mg/dl a unit of supplementary REGULAR lowers the next glucose
  int spread = 18;                  // day-to-day variation, mg/dl
  int change_day = 0;               // from this day of the window on the ideal doses change by
  OneBased<int, 4> ideal_change{};  // these tenths (the body's needs drift)
};

struct DemoPatientPlan {
  ProfileValues profile;  // the sixteen lines as typed; line 15 MM/DD/YY
  Prescription prescription;
  Instructions instructions;
  OneBased<double, 13> start_doses{};  // the doses of the first day
  DemoBody body;
  OneBased<int, 8> check_percent{};  // chance of measuring each glucose time on an ordinary day
  int weight = 0;                    // in the profile's unit
  std::vector<DemoEvent> events;
};

// Patient 1 on regimen 1 with NPH, patient 2 on regimen 4 with ULTRALENTE, patient 3 on regimen 6
// with an insulin pump.
std::vector<DemoPatientPlan> DemoPatientPlans();

}  // namespace glucoplan
