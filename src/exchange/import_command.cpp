// `glucoplan --data DIR import FILE [--patient N] [--dry-run]`: a patient's days read back from
// CSV text. Every row is checked before anything is written; then the days added or changed
// go into the patient file in one atomic replacement, the previous file kept as a backup.
#include <fmt/format.h>

#include "common/dates.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_patient.h"
#include "console/verbs.h"
#include "exchange/import_check.h"
#include "exchange/import_comparison.h"

namespace glucoplan {

// Works in two halves: everything that can refuse the import comes first and only reads, and the
// single write is the last step. A return before that step leaves the patient file as it was.
int RunImport(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> chosen = TakePatientOption(args);
  const bool dry_run = args.Flag("--dry-run");
  const std::vector<std::string> files = args.Positionals();
  std::string error = args.Finish();
  // An error from the options takes precedence over the count of file names. Past this check files
  // holds exactly one name, which files.front() below relies on.
  if (error.empty() && files.size() != 1) error = files.empty() ? "name the CSV file to read" : "only one file at a time";
  if (!error.empty()) {
    context.err << "glucoplan: import: " << error << "\n";
    return kExitUsage;
  }
  const std::string& csv_name = files.front();
  VerbFailure failure;
  auto patient = OpenVerbPatient(context.files, chosen, &failure);
  if (!patient) {
    context.err << "glucoplan: import: " << failure.message << "\n";
    return failure.exit_status;
  }
  const auto text = ReadWholeFile(csv_name);
  if (!text) {
    context.err << "glucoplan: " << text.problem().message << "\n";
    return kExitError;
  }
  const CalendarRecord& calendar = patient->calendar;
  // The whole window is read, not just the days named in the CSV file, because CheckImport finds a
  // held day by its distance from the first day.
  const auto held = patient->file.ReadDayRecords(calendar.first_day_number, LastDayNumber(calendar), calendar);
  if (!held) {
    context.err << "glucoplan: " << held.problem().message << "\n";
    return kExitError;
  }

  const DayContext day_context = MakeDayContext(calendar, patient->header.weight_unit);
  const ImportCheck check = CheckImport(csv_name, *text, day_context, *held);
  const std::string patient_file = DataDir::PatientDataName(patient->number);
  // One refused field stops the whole import, even when other rows are good. All messages are
  // printed first, so the file can be corrected in one pass.
  if (!check.errors.empty()) {
    for (const std::string& message : check.errors) context.err << "glucoplan: " << message << "\n";
    context.err << "glucoplan: nothing was written to " << patient_file << "\n";
    return kExitError;
  }
  const ImportSummary summary = SummarizeImport(check.days, day_context);
  // Printed ahead of the dry-run branch, so a dry run and a real import list the same changes.
  for (const std::string& line : summary.lines) context.out << line << "\n";
  const std::string who = fmt::format("patient {} ({})", patient->number, TrimRight(patient->header.name));
  if (dry_run) {
    context.out << fmt::format("Dry run, {} into {}: {}; nothing was written\n", csv_name, who, CountsText(summary));
    return kExitOk;
  }
  // With no day added or changed, the replacement is skipped altogether, so importing an unchanged
  // export does not rewrite the patient file.
  if (summary.writes.empty()) {
    context.out << fmt::format("{} into {}: {}; {} is left as it was\n", csv_name, who, CountsText(summary),
                               patient_file);
    return kExitOk;
  }
  // The lines listing the changes are already printed at this point, so a failure has to say
  // outright that nothing was imported.
  if (const Status written = ReplaceDayRecords(context.files, patient->number, calendar, summary.writes); !written) {
    context.err << "glucoplan: " << written.problem().message << " Nothing was imported.\n";
    return kExitError;
  }
  context.out << fmt::format("{} into {}: {}; written to {}\n", csv_name, who, CountsText(summary), patient_file);
  return kExitOk;
}

}  // namespace glucoplan
