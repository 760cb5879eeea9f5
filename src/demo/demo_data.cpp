#include "demo/demo_data.h"

#include "admin/profile_form.h"
#include "common/dates.h"
#include "demo/demo_days.h"
#include "demo/demo_patients.h"

namespace glucoplan {

Expected<DemoData> MakeDemoData(std::uint64_t seed) {
  DemoData data;
  data.registry = Registry::Empty();
  data.registry.mode = kAdvancedMode;
  int number = 0;
  for (DemoPatientPlan& plan : DemoPatientPlans()) {
    DemoPatient patient;
    patient.number = ++number;
    plan.prescription.autoreturn = plan.profile[kAutoreturnLine];
    patient.prescription = plan.prescription;
    patient.instructions = plan.instructions;
    // Each patient has a stream of random numbers of its own.
    Expected<DemoDays> days = SimulateDemoDays(plan, seed * 1000003 + static_cast<std::uint64_t>(number));
    if (!days) return days.problem();
    patient.calendar = days->calendar;
    patient.days = std::move(days->days);
    // The profile as ZPROFILE takes it, the birth year's century judged on today's date.
    const CalendarRecord& today = patient.calendar;
    const auto birth =
        ParseBirthDate(plan.profile[kBirthDateLine], {FullYear(today.today_year), today.today_month, today.today_day});
    patient.header = HeaderFromProfile(plan.profile, birth.value_or(Date{}));
    data.registry.slot_in_use[patient.number] = 'Y';
    data.patients.push_back(std::move(patient));
  }
  data.registry.current_patient = 1;
  return data;
}

}  // namespace glucoplan
