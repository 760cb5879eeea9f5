/*
 * Turns the sixteen lines of the patient profile into text for the screen and back into a header.
 * The values start from ExistingProfile or NewProfile, ProfileKey filters single characters typed
 * into a line, ChooseProfileLine interprets the answer that picks a line or saves, and
 * HeaderFromProfile builds the record from the values. No state is kept between calls: the values
 * are passed in, indexed by line number from 1.
 */
#include "admin/profile_form.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

const std::array<ProfileLine, kProfileLines + 1> PROFILE_LINES = {{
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
  return Picture("##.", line) + "  " + std::string(PROFILE_LINES[static_cast<std::size_t>(line)].label);
}

std::string BirthDateDisplay(const Date& birth) {
  return FormatDate(birth) + " - " + std::string(DayName(birth.weekday));
}

ProfileValues ExistingProfile(const PatientHeader& header, const Prescription& prescription) {
  ProfileValues values;
  values[1] = header.name;
  values[2] = std::string(1, header.gender);
  values[3] = std::string(1, header.pregnant);
  values[4] = std::string(1, header.weight_unit);
  for (int t = 1; t <= 8; ++t) values[4 + t] = std::string(1, header.usually_checked[t]);
  values[13] = header.patient_id;
  values[14] = header.doctor_name;
  values[15] = BirthDateDisplay({header.birth_month, header.birth_day, header.birth_year, header.birth_weekday});
  values[16] = prescription.autoreturn == "Y" ? "Y" : "N";
  return values;
}

ProfileValues NewProfile(const PatientHeader& header) {
  ProfileValues values;
  values[1] = header.name;
  return values;
}

bool MayBeBlank(int line) { return line == 13 || line == 14; }

// Printable ASCII is checked first, so the later tests and toupper see no control or non-ASCII
// bytes. position matters to the birth date line alone.
std::optional<char> ProfileKey(int line, int position, char typed) {
  const auto c = static_cast<unsigned char>(typed);
  if (c < 32 || c > 126) return std::nullopt;
  if (line == 1) {
    if (typed == ',') return std::nullopt;
    return typed;
  }
  if (MayBeBlank(line)) return typed;
  if (line == kBirthDateLine) {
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
  if (line == 4) allowed = "PK";
  if (allowed.find(upper) == std::string_view::npos) return std::nullopt;
  return upper;
}

double LeadingNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && text[at] == '+') ++at;
  // std::from_chars takes a minus sign but no plus, so the text handed to it starts after a plus.
  const std::size_t start = at;
  if (at < text.size() && text[at] == '-') ++at;
  bool point = false;
  bool digit = false;
  while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == '.' && !point))) {
    point = point || text[at] == '.';
    digit = digit || text[at] != '.';
    ++at;
  }
  // Covers an empty answer and a lone "-" or "."; ChooseProfileLine takes this 0 as the choice to
  // save.
  if (!digit) return 0;
  // Read whole, however many digits: a long number is still a number (and no line).
  double value = 0;
  const auto read = std::from_chars(text.data() + start, text.data() + at, value);
  // HUGE_VAL, for a number too large for a double, lies above kProfileLines, so ChooseProfileLine
  // refuses it.
  return read.ec == std::errc() ? value : HUGE_VAL;
}

ProfileChoice ChooseProfileLine(std::string_view answer, const ProfileValues& values) {
  const double value = LeadingNumber(answer);
  if (!IsWholeNumber(value) || value < 0 || value > kProfileLines) return {};
  const int line = static_cast<int>(std::lround(value));
  if (line == 0) return {ProfileChoiceKind::kSave, 0};
  if (line < 1 || line > kProfileLines) return {};
  if (line == kPregnantLine && values[kGenderLine] == "M") return {};
  return {ProfileChoiceKind::kEdit, line};
}

PatientHeader HeaderFromProfile(const ProfileValues& values, const Date& birth) {
  // A line never filled in is an empty string with no first letter to take; the record gets a
  // blank for it.
  auto letter = [&](int line) { return values[line].empty() ? ' ' : values[line][0]; };
  PatientHeader header;
  header.name = PadRight(values[1], kNameLength);
  header.gender = letter(2);
  header.pregnant = letter(3);
  header.weight_unit = letter(4);
  for (int t = 1; t <= 8; ++t) header.usually_checked[t] = letter(4 + t);
  header.patient_id = PadRight(values[13], 10);
  header.doctor_name = PadRight(values[14], kNameLength);
  header.birth_month = birth.month;
  header.birth_day = birth.day;
  header.birth_year = birth.year;
  header.birth_weekday = birth.weekday;
  return header;
}

}  // namespace glucoplan
