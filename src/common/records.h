// The records of the data files, the hand-over state between programs, the computerized
// prescription and the code tables every program shares. Byte layouts live in record_codec.h;
// these are the values as the programs work with them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/one_based.h"

namespace glucoplan {

// A glucose that was not measured; also, in every insulin_suggested of a day, "never computed".
inline constexpr int GLUCOSE_MISSING = -100;
inline constexpr double kSuggestionNeverComputed = -100.0;

inline constexpr int kMaxPatients = 99;
inline constexpr int kSetupSignal = 100;  // patient_number that tells ZROSTER setup is running
inline constexpr int kRecordLength = 85;  // records of PATDATn
inline constexpr int kRegistryRecordLength = 128;
inline constexpr int kRegistryLength = 101;
inline constexpr int kDaysPerFile = 123;  // the longest four-month window (July to October)
inline constexpr int kNameLength = 30;
inline constexpr int kCommentLength = 40;
inline constexpr int kInstructionLength = 70;
inline constexpr int kInstructionLines = 15;

// ---------------------------------------------------------------- registry (MASTER)

inline constexpr int kSimpleMode = 1;
inline constexpr int kAdvancedMode = 2;

struct Registry {
  OneBased<char, kMaxPatients> slot_in_use{};  // 'Y' in use, 'N' free
  int current_patient = 0;                     // byte 100
  int mode = kSimpleMode;                      // byte 101: kSimpleMode or kAdvancedMode

  static Registry Empty();  // all slots 'N', current_patient 0, mode 1 (first-time setup)
  bool InUse(int slot) const { return slot >= 1 && slot <= kMaxPatients && slot_in_use[slot] == 'Y'; }
  int LowestInUse() const;  // 0 when none
  int LowestFree() const;   // 0 when none
  int CountInUse() const;
};

// ---------------------------------------------------------------- patient data file (PATDATn)

inline constexpr int kBirthNeverEntered = 32;  // birth_month byte holding a blank

struct PatientHeader {
  std::string name = std::string(kNameLength, ' ');  // 30 bytes, blank padded
  char gender = ' ';
  char pregnant = ' ';
  char weight_unit = ' ';  // 'P' pounds, anything else kilograms
  OneBased<char, 8> usually_checked = Filled<char, 8>(' ');
  std::string patient_id = std::string(10, ' ');
  std::string doctor_name = std::string(kNameLength, ' ');
  int birth_month = kBirthNeverEntered;
  int birth_day = ' ';
  int birth_year = ' ';
  int birth_weekday = ' ';

  // A new patient's header: the name (padded or cut to 30) and blanks everywhere else.
  static PatientHeader WithName(std::string_view name);
  bool ProfileEntered() const { return birth_month != kBirthNeverEntered; }
};

struct CalendarRecord {
  int today_month = 0;
  int today_day = 0;
  int today_year = 0;
  int today_weekday = 0;
  int today_day_number = 0;
  int first_day_number = 0;
  int first_month = 0;  // 1, 4, 7 or 10
  int first_year = 0;   // two digits, 00..99 (century from FullYear)
  friend bool operator==(const CalendarRecord&, const CalendarRecord&) = default;
};

struct DayRecord {
  // part A
  int saved_month = 0;  // 0: the day was never saved
  int saved_day = 0;
  int saved_year = 0;
  int saved_weekday = 0;
  int regimen = 0;
  char sick = 'N';
  OneBased<int, 8> glucose = Filled<int, 8>(GLUCOSE_MISSING);
  OneBased<double, 13> insulin_taken{};
  OneBased<int, 4> reaction{};
  OneBased<int, 4> reaction_cause{};
  OneBased<char, 4> ketones = Filled<char, 4>('0');  // '0' not entered, 'N', 'T', 'S', 'M', 'L'
  OneBased<int, 8> glucose_cause{};
  OneBased<int, 8> glucose_flag{};
  int weight_pounds = 0;
  int weight_kilograms = 0;
  // part B
  OneBased<double, 13> insulin_suggested = Filled<double, 13>(kSuggestionNeverComputed);
  OneBased<int, 13> difference_reason{};
  std::string comment = std::string(kCommentLength, ' ');
  OneBased<int, 8> diet = Filled<int, 8>(3);
  OneBased<int, 4> activity = Filled<int, 4>(3);

  // A day record created but never saved (the default values above).
  static DayRecord Blank() { return {}; }
  bool Saved() const { return saved_month != 0; }
  friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

// ---------------------------------------------------------------- hand-over state

struct HandOver {
  int patient_number = 0;  // 1..99; kSetupSignal while first-time setup runs
  std::string patient_name;
  int setup_sequence = 0;  // 1 while a newly added patient is being set up
  int next_dose_choice = 0;
  std::string first_date_text;  // "MM/DD/YY"
  std::string last_date_text;
  // Set by first-time setup: the Main Menu's next start first asks for the physician password.
  bool choose_password = false;
};

// ---------------------------------------------------------------- computerized prescription

struct SupplementRow {
  double low = 0;
  double high = 0;
  double units = 0;
};

using SupplementTable = OneBased<double, 30>;  // row r: items 3r-2 low, 3r-1 high, 3r units

SupplementRow TableRow(const SupplementTable& table, int row);  // row 1..10

struct HyperRule {
  double hyper_no_hypo_count = 0;
  double hyper_high_count = 0;
  double hyper_days = 0;
  double hyper_increase = 0;
  friend bool operator==(const HyperRule&, const HyperRule&) = default;
};

// The 171 items of PARAMn in file order. String items keep the text read from the file.
struct Prescription {
  std::string bedtime_supp_sick = "Y";
  std::string bedtime_supp_well = "Y";
  std::string suggestions_allowed = "N";
  int days_to_wait = 0;
  int regimen = 0;
  std::string date_of_change = "01/01/85";
  std::string intermediate_insulin = "INTERMEDIATE        ";
  std::string autoreturn = "N";
  std::string illegal_insulins_allowed = "N";
  OneBased<int, 8> glucose_upper{};
  OneBased<int, 8> glucose_lower{};
  OneBased<int, 6> call_doctor{};
  OneBased<SupplementTable, 4> supplement_tables{};
  OneBased<double, 4> hypo_reduction{};  // zero or negative
  OneBased<HyperRule, 4> hyper_rule{};

  // The first prescription of a new patient (all numbers 0).
  static Prescription NewPatient() { return {}; }
  // Row 1 high of table 1 is 0: the prescription was never filled in.
  bool NeverFilledIn() const { return supplement_tables[1][2] == 0; }
  std::string Abbreviation() const { return intermediate_insulin.substr(0, 3); }
  friend bool operator==(const Prescription&, const Prescription&) = default;
};

inline constexpr const char* kBlankInstructionLine =
    "                                                                      ";
using Instructions = OneBased<std::string, kInstructionLines>;
Instructions BlankInstructions();

// ---------------------------------------------------------------- code tables

// Letters shown beside a value for the preventable cause codes 0..5.
inline constexpr std::string_view CAUSE_LETTERS = "NADISO";
char CauseLetter(int code);  // '?' for a code outside 0..5
// Names of the preventable cause codes 0..5 and of the reaction severities 0..3.
inline constexpr std::array<std::string_view, 6> kCauseNames = {"none",    "activity", "diet",
                                                                "insulin", "stress",   "other"};
inline constexpr std::array<std::string_view, 4> kSeverityNames = {"none", "mild", "moderate", "severe"};

// ---------------------------------------------------------------- the indices of a day

// Glucose times 1..8; periods 1..4, each of two glucose times (2p-1 early, 2p late); dose times
// 1..4, each of three insulin columns (3s-2 routine REGULAR, 3s-1 supplementary REGULAR, 3s the
// intermediate or ULTRALENTE); column 13 the pump's basal rate. The glucose measured at dose
// time s is the late glucose of period s, and it decides the dose time's supplement.
inline constexpr int kGlucoseTimes = 8;
inline constexpr int kPeriods = 4;
inline constexpr int kDoseTimes = 4;
inline constexpr int kInsulinColumns = 13;
inline constexpr int kBasalRateColumn = 13;

inline constexpr int EarlyGlucoseTime(int period) { return 2 * period - 1; }
inline constexpr int LateGlucoseTime(int period) { return 2 * period; }
inline constexpr int PeriodOfGlucoseTime(int t) { return (t + 1) / 2; }
inline constexpr bool IsLateGlucoseTime(int t) { return t % 2 == 0; }

inline constexpr int RoutineColumn(int dose_time) { return 3 * dose_time - 2; }
inline constexpr int SupplementColumn(int dose_time) { return 3 * dose_time - 1; }
inline constexpr int IntermediateColumn(int dose_time) { return 3 * dose_time; }
// The glucose measured at a dose time, which decides its supplement.
inline constexpr int GlucoseTimeOfDoseTime(int dose_time) { return LateGlucoseTime(dose_time); }
// The dose time whose supplement a glucose time 2, 4, 6 or 8 decides.
inline constexpr int DoseTimeOfGlucoseTime(int t) { return t / 2; }
inline constexpr int DoseTimeOfColumn(int c) { return (c - 1) / 3 + 1; }    // 1..4 (13 gives 5)
inline constexpr int KindOfColumn(int c) { return c - 3 * ((c - 1) / 3); }  // 1 routine, 2 supp, 3 int.
// Columns 2, 5, 8 and 11.
inline constexpr bool IsSupplementColumn(int c) { return c >= 1 && c < kBasalRateColumn && KindOfColumn(c) == 2; }
inline constexpr std::array<int, kDoseTimes> kSupplementColumns = {SupplementColumn(1), SupplementColumn(2),
                                                                   SupplementColumn(3), SupplementColumn(4)};

// Names used in messages, 1-based.
inline constexpr std::array<std::string_view, 9> kGlucoseTimeNames = {"",
                                                                      "2-4 am",
                                                                      "before breakfast",
                                                                      "after breakfast",
                                                                      "before lunch",
                                                                      "after lunch",
                                                                      "before dinner",
                                                                      "after dinner",
                                                                      "bedtime"};
inline constexpr std::array<std::string_view, 5> kPeriodNames = {"", "bedtime-breakfast", "breakfast-lunch",
                                                                 "lunch-dinner", "dinner-bedtime"};
inline constexpr std::array<std::string_view, 5> kPeriodLongNames = {"", "bedtime to breakfast", "breakfast to lunch",
                                                                     "lunch to dinner", "dinner to bedtime"};
inline constexpr std::array<std::string_view, 5> kDoseTimeNames = {"", "before breakfast", "before lunch",
                                                                   "before dinner", "bedtime"};
inline constexpr std::array<std::string_view, 5> kSupplementTableNames = {"", "WELL-BEFORE MEALS", "WELL-BEDTIME",
                                                                          "SICK-BEFORE MEALS", "SICK-BEDTIME"};
inline constexpr std::array<std::string_view, 4> kInsulinKindNames = {"", "routine REGULAR", "supplementary REGULAR",
                                                                      "intermediate"};
inline constexpr std::array<std::string_view, 3> kModeNames = {"", "Simple", "Advanced"};

}  // namespace glucoplan
