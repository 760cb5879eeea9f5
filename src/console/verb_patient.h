// What the commands that work on one patient's days share: the patient (`--patient N`, else the
// registry's current patient) with its data file opened, and the period (`--from`/`--to` as
// MM/DD/YY, by default the whole window), each refused with a message that says why.
#pragma once

#include <optional>
#include <string>

#include "common/data_dir.h"
#include "common/open_patient.h"
#include "common/records.h"
#include "console/verb_arguments.h"

namespace glucoplan {

// Why a command cannot go on: the message (without "glucoplan: ") and the exit status.
struct VerbFailure {
  int exit_status = 0;
  std::string message;
};

// The patient as OpenPatient opens it (data file, header, calendar; the prescription as asked)
// and its number.
struct VerbPatient : OpenedPatient {
  int number = 0;
};

// Takes `--patient N` (1..99) from the arguments; nullopt when it is not given.
std::optional<int> TakePatientOption(VerbArguments& args);
// The chosen patient, or (nullopt) the one the Main Menu would start with, opened. nullopt with
// *failure set when the registry or the file cannot be read, there is no patient, or the chosen
// number is not in use.
std::optional<VerbPatient> OpenVerbPatient(const DataDir& dir, std::optional<int> chosen, VerbFailure* failure,
                                           PrescriptionPart prescription = PrescriptionPart::kNone);

struct PeriodOptions {
  std::optional<std::string> from;
  std::optional<std::string> to;
};
// Takes `--from DATE` and `--to DATE` from the arguments.
PeriodOptions TakePeriodOptions(VerbArguments& args);

struct DayPeriod {
  int first_day = 0;  // day numbers of the window
  int last_day = 0;
};
// The period the options name in the window of calendar; the whole window for an option not
// given. nullopt with *failure set for a text that is no MM/DD/YY date, a date outside the
// window, or a start after the end.
std::optional<DayPeriod> ResolvePeriod(const PeriodOptions& options, const CalendarRecord& calendar,
                                       VerbFailure* failure);

// The chosen patient opened (OpenVerbPatient) and the period of the options in its window
// (ResolvePeriod); nullopt with *failure set when either cannot be had.
struct VerbPatientPeriod {
  VerbPatient patient;
  DayPeriod period;
};
std::optional<VerbPatientPeriod> OpenPatientPeriod(const DataDir& dir, std::optional<int> chosen,
                                                   const PeriodOptions& options, VerbFailure* failure,
                                                   PrescriptionPart prescription = PrescriptionPart::kNone);

}  // namespace glucoplan
