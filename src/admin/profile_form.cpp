/*
 * Holds a patient profile as strings indexed by form line and converts between them and the stored
 * records. ExistingProfile or NewProfile fills the values, ChooseProfileLine turns an answer into
 * a save or a line to edit, ProfileKey filters what is typed on that line, and HeaderFromProfile
 * builds the patient header at the end. Autoreturn is read from the prescription, and
 * HeaderFromProfile does not carry it back.
 */
#include "admin/profile_form.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

// The index is the line number, so the order must match the line constants of the header; the
// empty entry 0 puts the name at index 1.
const std::array<ProfileLine, kProfileLines + 1> kProfileForm = {{
    {0, ""},
    {30, "Patient name"},
    {1, "Gender ( M/F )"},
    {1, "Pregnant? ( Y/N )"},
    {1, "Weight ( P=pounds, K=kilograms )"},
    {1, "2-4 am ( Y/N )"},
    {1, "Before breakfast ( Y/N )"},
    {1, "After breakfast ( Y/N )"},
    {1, "Before lunch ( Y/N )"},
    {1, "After lunch ( Y/N )"},
    {1, "Before dinner ( Y/N )"},
    {1, "After dinner ( Y/N )"},
    {1, "Bedtime ( Y/N )"},
    {10, "Patient identification number"},
    {30, "Doctor name"},
    {8, "Date of birth (MM/DD/YY format)"},
    {1, "Autoreturn option ( Y/N )"},
}};

int ProfileRow(int line) { return line <= 4 ? line + 2 : line + 3; }

std::string ProfileLineLabel(int line) {
  return Picture("##.", line) + "  " + std::string(kProfileForm[static_cast<std::size_t>(line)].label);
}

std::string BirthDateDisplay(const Date& birth) {
  return FormatDate(birth) + " - " + std::string(DayName(birth.weekday));
}

ProfileValues ExistingProfile(const PatientHeader& header, const Prescription& prescription) {
  ProfileValues values;
  values[kNameLine] = header.name;
  values[kGenderLine] = std::string(1, header.gender);
  values[kPregnantLine] = std::string(1, header.pregnant);
  values[kWeightUnitLine] = std::string(1, header.weight_unit);
  for (int t = 1; t <= 8; ++t) values[CheckedLine(t)] = std::string(1, header.usually_checked[t]);
  values[kPatientIdLine] = header.patient_id;
  values[kDoctorNameLine] = header.doctor_name;
  values[kBirthDateLine] =
      BirthDateDisplay({header.birth_month, header.birth_day, header.birth_year, header.birth_weekday});
  // Anything but exactly "Y", a blank included, shows as "N".
  values[kAutoreturnLine] = prescription.autoreturn == "Y" ? "Y" : "N";
  return values;
}

ProfileValues NewProfile(const PatientHeader& header) {
  ProfileValues values;
  values[kNameLine] = header.name;
  return values;
}

bool MayBeBlank(int line) { return line == kPatientIdLine || line == kDoctorNameLine; }

std::optional<char> ProfileKey(int line, int position, char typed) {
  const auto c = static_cast<unsigned char>(typed);
  if (c < 32 || c > 126) return std::nullopt;
  if (line == kNameLine) {
    if (typed == ',') return std::nullopt;
    return typed;
  }
  // The lines that may stay blank double as the free-text lines here, so a line added to
  // MayBeBlank would also take any printable character.
  if (MayBeBlank(line)) return typed;
  if (line == kBirthDateLine) {
    // Only the shape is checked, key by key: 99/99/99 passes here.
    if (position == 3 || position == 6) {
      if (typed == '/') return typed;
      return std::nullopt;
    }
    if (std::isdigit(c)) return typed;
    return std::nullopt;
  }
  const char upper = static_cast<char>(std::toupper(c));
  std::string_view allowed = "YN";
  if (line == kGenderLine) allowed = "MF";
  if (line == kWeightUnitLine) allowed = "PK";
  if (allowed.find(upper) == std::string_view::npos) return std::nullopt;
  return upper;
}

double LeadingNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  // from_chars accepts no plus sign, so it is skipped before the start of the number is marked.
  if (at < text.size() && text[at] == '+') ++at;
  const std::size_t start = at;
  if (at < text.size() && text[at] == '-') ++at;
  bool point = false;
  bool digit = false;
  while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == '.' && !point))) {
    point = point || text[at] == '.';
    digit = digit || text[at] != '.';
    ++at;
  }
  // An empty answer, "abc" or a lone "-" gives 0, which ChooseProfileLine takes as save.
  if (!digit) return 0;
  // Read whole, however many digits: a long number is still a number (and no line).
  double value = 0;
  const auto read = std::from_chars(text.data() + start, text.data() + at, value);
  // A number out of range for a double becomes infinity, which the upper limit in
  // ChooseProfileLine refuses.
  return read.ec == std::errc() ? value : HUGE_VAL;
}

ProfileChoice ChooseProfileLine(std::string_view answer, const ProfileValues& values) {
  const double value = LeadingNumber(answer);
  // The range is tested before lround, so the conversion to int cannot overflow; 17 and -1 are
  // refused here.
  if (!IsWholeNumber(value) || value < 0 || value > kProfileLines) return {};
  const int line = static_cast<int>(std::lround(value));
  if (line == 0) return {ProfileChoiceKind::kSave, 0};
  if (line < 1 || line > kProfileLines) return {};
  if (line == kPregnantLine && values[kGenderLine] == "M") return {};
  return {ProfileChoiceKind::kEdit, line};
}

PatientHeader HeaderFromProfile(const ProfileValues& values, const Date& birth) {
  // Lines of a new profile start empty, so an unanswered one is stored as a blank instead of
  // reading a missing first character.
  auto letter = [&](int line) { return values[line].empty() ? ' ' : values[line][0]; };
  PatientHeader header;
  header.name = PadRight(values[kNameLine], kNameLength);
  header.gender = letter(kGenderLine);
  header.pregnant = letter(kPregnantLine);
  header.weight_unit = letter(kWeightUnitLine);
  for (int t = 1; t <= 8; ++t) header.usually_checked[t] = letter(CheckedLine(t));
  header.patient_id = PadRight(values[kPatientIdLine], 10);
  header.doctor_name = PadRight(values[kDoctorNameLine], kNameLength);
  header.birth_month = birth.month;
  header.birth_day = birth.day;
  header.birth_year = birth.year;
  header.birth_weekday = birth.weekday;
  return header;
}

}  // namespace glucoplan
