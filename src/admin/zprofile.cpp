// ZPROFILE: the patient profile. Shows and edits the name, gender, pregnancy, weight unit, the
// glucoses usually checked, identification number, doctor, date of birth and the autoreturn
// option; writes the patient header and the prescription's autoreturn, then shows the usual
// times of meals and bed (admin/usual_times_screen.h) and starts ZMENU.
#include "admin/profile_form.h"
#include "admin/usual_times_screen.h"
#include "common/library.h"
#include "console/problem_screen.h"
#include "console/prompts.h"
#include "console/suite.h"

namespace glucoplan {

namespace {

constexpr int kPromptRow = 22;
constexpr int kAnswerRow = 23;

class ProfileSession {
 public:
  ProfileSession(Suite& suite, const FullDate& today) : suite_(suite), screen_(suite.screen), today_(today) {}

  ProgramId Run() {
    const int number = suite_.handover.patient_number;
    auto patient = OpenPatient(suite_.dir, number, {.calendar = false});
    if (!patient) return ShowProblem(suite_, patient.problem(), ProgramId::ZMENU);
    const PatientHeader& header = patient->header;
    Prescription& prescription = patient->prescription;

    screen_.Clear();
    screen_.PrintAt(1, 1, "Patient demographic information");
    if (header.ProfileEntered()) {
      values_ = ExistingProfile(header, prescription);
      birth_ = {header.birth_month, header.birth_day, header.birth_year, header.birth_weekday};
      for (int line = 1; line <= kProfileLines; ++line) ShowLine(line);
      screen_.PrintAt(kGlucoseHeadingRow, 1, kGlucoseHeading);
    } else {
      values_ = NewProfile(header);
      ShowLine(kNameLine);
      for (int line = kGenderLine; line <= kProfileLines; ++line) {
        if (line == kPregnantLine && values_[kGenderLine] == "M") continue;
        if (line == kFirstCheckedLine) screen_.PrintAt(kGlucoseHeadingRow, 1, kGlucoseHeading);
        EditLine(line);
      }
    }
    ChooseLines();

    const PatientHeader saved_header = HeaderFromProfile(values_, birth_);
    Status written = patient->file.WritePatientHeader(saved_header);
    if (written) written = patient->file.Sync();
    if (!written) {
      return ShowProblem(suite_, written.problem(), ProgramId::ZMENU);
    }
    suite_.handover.patient_name = saved_header.name;
    prescription.autoreturn = values_[kAutoreturnLine];
    if (Status saved = SavePrescription(suite_.dir, prescription, number); !saved) {
      return ShowProblem(suite_, saved.problem(), ProgramId::ZMENU);
    }
    // Then the usual times of meals and bed, on a screen of their own.
    if (Status times = AskUsualTimes(suite_, number); !times)
      return ShowProblem(suite_, times.problem(), ProgramId::ZMENU);
    return ProgramId::ZMENU;
  }

 private:
  void ShowLine(int line) {
    const int row = ProfileRow(line);
    screen_.PrintAt(row, 1, ProfileLineLabel(line));
    screen_.PrintAt(row, kProfileValueColumn, values_[line]);
  }

  void ShowPrompt(std::string_view prompt) {
    screen_.BlankRow(kPromptRow);
    screen_.Print(prompt);
    screen_.BlankRow(kAnswerRow, 75);
  }

  // The line choice until RETURN (or no number) saves.
  void ChooseLines() {
    for (;;) {
      ShowPrompt("Enter line to correct ( 1 - 16, RETURN = none )");
      const ProfileChoice choice =
          AskLine(screen_, {kAnswerRow, 1, 75}, [&](std::string_view answer) -> std::optional<ProfileChoice> {
            const ProfileChoice typed = ChooseProfileLine(answer, values_);
            if (typed.kind == ProfileChoiceKind::kRefused) return std::nullopt;
            return typed;
          });
      if (choice.kind == ProfileChoiceKind::kSave) return;
      EditLine(choice.line);
    }
  }

  // Edits a line until it is accepted (a required line is never left blank, a birth date
  // must be a valid date).
  void EditLine(int line) {
    const int row = ProfileRow(line);
    const int width = kProfileForm[static_cast<std::size_t>(line)].width;
    for (;;) {
      ShowPrompt("Type new value followed by RETURN (  / = delete, <-- = backspace  )");
      screen_.PrintAt(row, 1, ProfileLineLabel(line));
      std::string text = PadRight(values_[line], kProfileEditWidth);
      int position = 1;
      screen_.SetCursor(CursorShape::kUnderline);
      for (;;) {
        screen_.PrintAt(row, kProfileValueColumn + position - 1, text.substr(static_cast<std::size_t>(position - 1)));
        screen_.Locate(row, kProfileValueColumn + position - 1);
        const Key key = screen_.ReadKey();
        if (key.IsReturn()) {
          if (MayBeBlank(line) || !IsBlank(text)) break;
          screen_.Bell();
        } else if (key.Is('/') && line != kBirthDateLine) {
          text = std::string(kProfileEditWidth, ' ');
          position = 1;
        } else if (key.IsBackspace()) {
          if (position == 1) {
            screen_.Bell();
          } else {
            --position;
          }
        } else if (const auto typed = key.IsChar() ? ProfileKey(line, position, key.ch) : std::nullopt) {
          text[static_cast<std::size_t>(position - 1)] = *typed;
          position = position == width ? 1 : position + 1;
        } else {
          screen_.Bell();
        }
      }
      if (Accept(line, text.substr(0, static_cast<std::size_t>(width)))) return;
      screen_.Bell();
    }
  }

  // Takes the edited value of a line; false for a birth date that is no valid date.
  bool Accept(int line, std::string value) {
    const int row = ProfileRow(line);
    if (line == kBirthDateLine) {
      const auto birth = ParseBirthDate(value, today_);
      if (!birth) return false;
      // Date and text change together, and only after parsing has succeeded, so they cannot
      // disagree.
      birth_ = *birth;
      values_[line] = std::move(value);
      screen_.BlankRow(row, 70);
      ShowLine(line);
      screen_.PrintAt(row, kProfileValueColumn, BirthDateDisplay(birth_));
      return true;
    }
    values_[line] = std::move(value);
    // The padding wipes what is left on the screen of a longer old value.
    screen_.PrintAt(row, kProfileValueColumn, PadRight(values_[line], kProfileEditWidth));
    if (line == kGenderLine && values_[line] == "M") {
      values_[kPregnantLine] = std::string(1, 'N');
      ShowLine(kPregnantLine);
    }
    return true;
  }

  Suite& suite_;
  Console& screen_;
  const FullDate today_;
  // Indexed by the line number on the screen, starting at 1.
  ProfileValues values_;
  Date birth_;
};

}  // namespace

// Today's date on the computer clock tells the century of a two-digit birth year.
ProgramId RunZProfile(Suite& suite) { return ProfileSession(suite, ClockToday()).Run(); }

}  // namespace glucoplan
