// The patient profile's sixteen lines without the dialogue: their widths, labels and rows,
// which keys each line takes, the values of an existing or a new profile, the line choice,
// and the patient header built from the lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/dates.h"
#include "common/one_based.h"
#include "common/records.h"

namespace glucoplan {

// The lines of the form, by what they hold: the name, gender, pregnancy, the weight unit, the
// eight glucose times usually checked (line kFirstCheckedLine - 1 + time), the identification
// number, the doctor, the birth date and autoreturn.
inline constexpr int kProfileLines = 16;
inline constexpr int kNameLine = 1;
inline constexpr int kGenderLine = 2;
inline constexpr int kPregnantLine = 3;
inline constexpr int kWeightUnitLine = 4;
inline constexpr int kFirstCheckedLine = 5;
inline constexpr int kPatientIdLine = 13;
inline constexpr int kDoctorNameLine = 14;
inline constexpr int kBirthDateLine = 15;
inline constexpr int kAutoreturnLine = 16;
// The line of glucose time t (1..8) usually checked.
constexpr int CheckedLine(int t) { return kFirstCheckedLine - 1 + t; }
inline constexpr int kProfileValueColumn = 41;
inline constexpr int kProfileEditWidth = 30;  // the value text being edited

struct ProfileLine {
  int width = 0;
  std::string_view label;
};
// Lines 1..16 (index 0 unused).
extern const std::array<ProfileLine, kProfileLines + 1> kProfileForm;

// The screen row of line 1..16 (row 7 holds the heading of the glucose lines).
int ProfileRow(int line);
inline constexpr int kGlucoseHeadingRow = 7;
inline constexpr std::string_view kGlucoseHeading = "     GLUCOSE VALUES USUALLY CHECKED?";

// " 5.  2-4 am ( Y/N )": the number and label of a line, from column 1.
std::string ProfileLineLabel(int line);

using ProfileValues = OneBased<std::string, kProfileLines>;

// The values shown for an existing profile (line 15 as "03/05/60 - Saturday", line 16 "Y" only
// when autoreturn is "Y").
ProfileValues ExistingProfile(const PatientHeader& header, const Prescription& prescription);
// A new profile: the name on line 1, every other line empty.
ProfileValues NewProfile(const PatientHeader& header);

// "03/05/60 - Saturday".
std::string BirthDateDisplay(const Date& birth);

// The character a typed character becomes on a line at a position (1-based) of its value, or
// nullopt when the line refuses it. Small letters become capitals except on the free-text
// lines 1, 13 and 14; the name takes no comma; the birth date takes "/" at positions 3 and 6
// and digits elsewhere.
std::optional<char> ProfileKey(int line, int position, char typed);
// Lines that may be left blank (identification number and doctor name).
bool MayBeBlank(int line);

// The number of a typed line choice as the answer's leading number (no number counts as 0).
double LeadingNumber(std::string_view text);

enum class ProfileChoiceKind { kSave, kEdit, kRefused };
struct ProfileChoice {
  ProfileChoiceKind kind = ProfileChoiceKind::kRefused;
  int line = 0;
};
// 0 saves; a whole number 1..16 edits that line, except line 3 while line 2 is "M".
ProfileChoice ChooseProfileLine(std::string_view answer, const ProfileValues& values);

// Record 1 from the lines; birth is the date of birth (line 15 as checked).
PatientHeader HeaderFromProfile(const ProfileValues& values, const Date& birth);

}  // namespace glucoplan
