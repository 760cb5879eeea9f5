// Test helpers of the suggestion and explanation programs: a patient whose today is set, the
// days they are shown, and the dose calculation of yesterday and today as after daily entry.
#pragma once

#include <string>
#include <string_view>

#include "common/library.h"
#include "engine/after_entry.h"
#include "engine/dose_engine.h"
#include "fixture.h"
#include "scripted_run.h"

namespace glucoplan::testing {

// Patient 1 with the prescription, its window from January 1986, today's date set.
inline void AddAdvicePatient(FixtureDir& fixture, const Prescription& prescription, std::string_view today) {
  PatientSetup setup;
  setup.name = "Ada Sample";
  setup.prescription = prescription;
  fixture.AddPatient(1, setup);
  fixture.SetToday(1, today);
}

// The dose calculation of yesterday, then today, written back as ZDOSER does after daily entry.
inline void ComputeYesterdayAndToday(FixtureDir& fixture, int patient, GlucoseUnit unit = GlucoseUnit::kMgPerDl) {
  OpenedPatient opened = Must(OpenPatient(fixture.dir(), patient));
  Must(RecomputeYesterdayAndToday(opened.file, opened.calendar, opened.prescription, {}, unit));
}

// Yesterday 1/9 of a regimen 1 patient: REGULAR and NPH at breakfast and dinner, a breakfast
// supplement, changes suggested for the routine REGULAR of breakfast and dinner.
inline void WriteRegimenOneYesterday(FixtureDir& fixture) {
  DayRecord yesterday = SavedDay("01/09/86");
  yesterday.insulin_taken[1] = 10;
  yesterday.insulin_taken[2] = 2;
  yesterday.insulin_taken[3] = 20;
  yesterday.insulin_taken[7] = 6;
  yesterday.insulin_taken[9] = 8;
  yesterday.insulin_suggested[1] = 1;
  yesterday.insulin_suggested[7] = -1.5;
  fixture.WriteDay(1, "01/09/86", yesterday);
}

// Yesterday 1/9 and today 1/10 of a regimen 1 patient, at lunch time: breakfast taken, the
// night had a low 2-4 am glucose (dinner intermediate reduced), before lunch not yet measured.
inline void RegimenOneAtLunch(FixtureDir& fixture, const Prescription& prescription = TypicalPrescription()) {
  AddAdvicePatient(fixture, prescription, "01/10/86");
  WriteRegimenOneYesterday(fixture);
  DayRecord today = SavedDay("01/10/86");
  today.glucose[1] = 55;
  today.glucose[2] = 120;
  today.glucose[3] = 140;
  today.insulin_taken[1] = 11;
  today.insulin_taken[3] = 20;
  today.insulin_suggested[9] = -2;
  today.glucose_flag[1] = 1;
  today.glucose_flag[5] = 1;
  fixture.WriteDay(1, "01/10/86", today);
}

inline HandOver ChoiceHandOver(const FixtureDir& fixture, int choice) {
  HandOver handover = MenuHandOver(fixture, 1);
  handover.next_dose_choice = choice;
  return handover;
}

// Screens of a run joined for a golden file, each under a line naming the wait (its number in
// the run and its kind).
inline std::string JoinedScreens(const RunRecord& run, std::initializer_list<const Wait*> waits) {
  std::string text;
  for (const Wait* wait : waits) {
    const std::size_t number = static_cast<std::size_t>(wait - run.waits.data());
    text += "=== wait " + std::to_string(number) + (wait->line ? " (line)" : " (key)") + "\n";
    text += wait->screen;
  }
  return text;
}

}  // namespace glucoplan::testing
