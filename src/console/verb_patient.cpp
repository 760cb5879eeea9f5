/*
 * Turns a command's --patient, --from and --to into an opened patient and a range of day numbers.
 * The options are taken as plain text first; the patient is opened next, because the dates can
 * only be checked against that patient's calendar. A patient not in use or a date that does not
 * fit puts kExitUsage in *failure, a registry or patient that cannot be opened kExitError.
 */
#include "console/verb_patient.h"

#include <fmt/format.h>

#include "common/dates.h"
#include "common/registry_file.h"
#include "console/exit_status.h"

namespace glucoplan {

std::optional<int> TakePatientOption(VerbArguments& args) { return args.Number("--patient", 1, kMaxPatients); }

std::optional<VerbPatient> OpenVerbPatient(const DataDir& dir, std::optional<int> chosen, VerbFailure* failure,
                                           PrescriptionPart prescription) {
  auto registry = OpenRegistry(dir);
  if (!registry) {
    *failure = {kExitError, registry.problem().message};
    return std::nullopt;
  }
  int number = 0;
  if (chosen) {
    // A number within the range may still belong to no patient.
    if (!registry->registry.InUse(*chosen)) {
      *failure = {kExitUsage, fmt::format("patient {} is not in use", *chosen)};
      return std::nullopt;
    }
    number = *chosen;
  } else {
    // 0 stands for no patient, as the numbers start at 1.
    number = ChooseStartPatient(registry->registry).patient;
    if (number == 0) {
      *failure = {kExitError, "there is no patient yet"};
      return std::nullopt;
    }
  }
  // The calendar is asked for whatever the caller wants of the prescription, since ResolvePeriod()
  // reads it.
  auto patient = OpenPatient(dir, number, {.calendar = true, .prescription = prescription});
  if (!patient) {
    *failure = {kExitError, patient.problem().message};
    return std::nullopt;
  }
  return VerbPatient{std::move(*patient), number};
}

// Braces evaluate left to right, so --from is taken, and a problem with it noted, ahead of --to.
PeriodOptions TakePeriodOptions(VerbArguments& args) { return {args.Value("--from"), args.Value("--to")}; }

namespace {

// The day number of an option's date; 0 with *failure set when it is no date of the window.
int OptionDay(std::string_view option, const std::string& text, const CalendarRecord& calendar, VerbFailure* failure) {
  if (const auto day = DayOfText(text, calendar)) return day->day_number;
  // The text already failed as a day of this calendar; parsing it here only picks the message: not
  // a date, or a date outside the window.
  if (!ParseDate(text)) {
    *failure = {kExitUsage, fmt::format("{} takes a date as MM/DD/YY, not \"{}\"", option, text)};
  } else {
    *failure = {kExitUsage, fmt::format("{} {} is not held in the patient's file. Valid dates are {} to {}", option,
                                        text, FirstDateText(calendar), LastDateText(calendar))};
  }
  return 0;
}

}  // namespace

std::optional<DayPeriod> ResolvePeriod(const PeriodOptions& options, const CalendarRecord& calendar,
                                       VerbFailure* failure) {
  // Without options the period is the calendar's whole span; --from and --to each move one end.
  DayPeriod period{calendar.first_day_number, LastDayNumber(calendar)};
  if (options.from) period.first_day = OptionDay("--from", *options.from, calendar, failure);
  // 0 is what OptionDay() returns on failure, with *failure already filled.
  if (period.first_day == 0) return std::nullopt;
  if (options.to) period.last_day = OptionDay("--to", *options.to, calendar, failure);
  if (period.last_day == 0) return std::nullopt;
  // Equal days pass, as a period of one day.
  if (period.first_day > period.last_day) {
    *failure = {kExitUsage,
                fmt::format("--from {} is after --to {}", options.from.value_or(""), options.to.value_or(""))};
    return std::nullopt;
  }
  return period;
}

std::optional<VerbPatientPeriod> OpenPatientPeriod(const DataDir& dir, std::optional<int> chosen,
                                                   const PeriodOptions& options, VerbFailure* failure,
                                                   PrescriptionPart prescription) {
  auto patient = OpenVerbPatient(dir, chosen, failure, prescription);
  if (!patient) return std::nullopt;
  const auto period = ResolvePeriod(options, patient->calendar, failure);
  if (!period) return std::nullopt;
  return VerbPatientPeriod{std::move(*patient), *period};
}

}  // namespace glucoplan
