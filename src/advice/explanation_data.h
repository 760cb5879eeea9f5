// What the explanation screens work on: eight days back from today (slot 0 stands for
// tomorrow and never has data), their labels, the regimen's columns for the day, and the day
// words of an explained dose (whose dose it is, which day's dose it rests on, which day's
// suggestion changes it). Pure.
#pragma once

#include <array>
#include <string>

#include "advice/dose_display.h"
#include "common/dates.h"
#include "common/glucose_unit.h"

namespace glucoplan {

inline constexpr int kExplanationSlots = 8;

struct ExplanationWindow {
  std::array<DayRecord, kExplanationSlots + 1> slot;     // slot 0 tomorrow, 1 today, 2 yesterday ...
  std::array<std::string, kExplanationSlots + 1> label;  // "Jan 5"

  ExplanationWindow();  // every slot without data
  bool HasData(int k) const {
    return k >= 1 && k <= kExplanationSlots && slot[static_cast<std::size_t>(k)].regimen != 0;
  }
  const DayRecord& operator[](int k) const { return slot[static_cast<std::size_t>(k)]; }
};

// Labels of slots 0..8 for today's date (slot 0 is tomorrow, slot k is k-1 days before today).
void LabelSlots(ExplanationWindow& window, const Date& today);

// The window's glucoses and the prescription's limits and table rows are kept as judged in the
// unit (engine/judged_glucoses.h): every "above" or "below" the explanations find holds between
// the numbers shown, and each shows exactly as the value it stands for.
struct ExplanationData {
  ExplanationWindow window;
  Prescription prescription;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
  int regimen = 0;                // today's
  std::string mask;               // DayMask of today in the calculation's view
  OneBased<int, 13> affected;     // AffectedGlucose(regimen, kExplanation)
  std::string intermediate_name;  // without trailing blanks
  std::string heading;            // name and "DATE: " line

  AdviceDays Days() const { return {window[2], window[1]}; }
  // InsulinKindName and DoseColumnName of a column, for today's regimen.
  std::string KindName(int column) const;
  std::string InsulinName(int column) const;
};

ExplanationData MakeExplanationData(const ExplanationWindow& window, const Prescription& prescription,
                                    std::string heading, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// A dose of the dose list: its column and the slot of the day it rests on (2 for today's
// doses, 1 for tomorrow's).
struct ExplainedDose {
  int column = 0;
  int reference_slot = 2;
  friend bool operator==(const ExplainedDose&, const ExplainedDose&) = default;
};

struct DoseWords {
  std::string dose_word;    // "TODAY'S", "TOMORROW'S"
  std::string actual_word;  // "YESTERDAY'S", "TODAY'S"
  std::string change_word;  // the change slot's day
  int change_slot = 0;      // the day whose suggestion changes the dose; 0 not known yet
  int glucose_time = 0;     // T, the glucose judging the dose
  int period = 0;           // T / 2
};
DoseWords WordsFor(const ExplainedDose& dose, const OneBased<int, 13>& affected);

}  // namespace glucoplan
