// `glucoplan --data DIR import FILE [--patient N] [--dry-run] [--force]`: a patient's days read
// back from CSV text (FILE "-": standard input). Every row is checked before anything is written;
// then the days added or changed go into the patient file in one atomic replacement, the previous
// file kept as a backup.
#include <sys/stat.h>

#include <fmt/format.h>

#include "common/dates.h"
#include "common/display_text.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "console/verb_patient.h"
#include "exchange/import_check.h"
#include "exchange/import_comparison.h"

namespace glucoplan {

namespace {

// Larger than any file an export writes (a whole window is under 100 KB, the largest spreadsheet
// quoting included): a larger file or stream is refused before it is read into memory.
constexpr std::size_t kLargestImport = 2 * 1024 * 1024;

// How the messages name FILE.
std::string ShownName(const std::string& name) { return name == "-" ? "standard input" : name; }

// The text of FILE ("-" standard input), read only up to the limit.
Expected<std::string> ReadImportText(const std::string& name) {
  const std::string path = name == "-" ? "/dev/stdin" : name;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) > kLargestImport) {
    return FileProblem{fmt::format("{} is larger than any export ({} bytes, at most {} MB): it was not read",
                                   ShownName(name), info.st_size, kLargestImport / (1024 * 1024))};
  }
  auto text = ReadWholeFile(path, kLargestImport);
  if (!text && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return FileProblem{fmt::format("{} could not be read whole, or it is larger than any export (at most {} MB)",
                                   ShownName(name), kLargestImport / (1024 * 1024))};
  }
  return text;
}

}  // namespace

int RunImport(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> chosen = TakePatientOption(args);
  const bool dry_run = args.Flag("--dry-run");
  const bool force = args.Flag("--force");
  const std::vector<std::string> files = args.Positionals();
  std::string error = args.Finish();
  if (error.empty() && files.size() != 1)
    error = files.empty() ? "name the CSV file to read" : "only one file at a time";
  // Every message goes out escaped: names and fields are the file's and the user's bytes.
  const auto say = [](std::ostream& stream, std::string_view text) { stream << EscapedMessageText(text) << "\n"; };
  if (!error.empty()) {
    say(context.err, "glucoplan: import: " + error);
    return kExitUsage;
  }
  const std::string& file = files.front();
  const std::string csv_name = ShownName(file);
  VerbFailure failure;
  auto patient = OpenVerbPatient(context.dir, chosen, &failure);
  if (!patient) {
    say(context.err, "glucoplan: import: " + failure.message);
    return failure.exit_status;
  }
  const auto text = ReadImportText(file);
  if (!text) {
    say(context.err, "glucoplan: " + text.problem().message);
    return kExitError;
  }
  const CalendarRecord& calendar = patient->calendar;
  const auto held = patient->file.ReadDayRecords(calendar.first_day_number, LastDayNumber(calendar), calendar);
  if (!held) {
    say(context.err, "glucoplan: " + held.problem().message);
    return kExitError;
  }

  const DayContext day_context = MakeDayContext(calendar, patient->header.weight_unit, patient->header.name);
  const ImportCheck check = CheckImport(csv_name, *text, day_context, *held);
  const std::string patient_file = DataDir::PatientDataName(patient->number);
  const std::string who = fmt::format("patient {} ({})", patient->number, day_context.patient_name);
  std::vector<std::string> errors = check.errors;
  if (check.other_patient && !force) {
    errors.insert(errors.begin(),
                  fmt::format("{}, row {}, patient: the days are of \"{}\", not of {}; --force imports them all the "
                              "same",
                              csv_name, check.other_patient->row, check.other_patient->name, who));
  }
  if (!errors.empty()) {
    for (const std::string& message : errors) say(context.err, "glucoplan: " + message);
    say(context.err, "glucoplan: nothing was written to " + patient_file);
    return kExitError;
  }
  if (check.other_patient) {
    say(context.out, fmt::format("{} holds days of \"{}\": they go to {} as --force asks", csv_name,
                                 check.other_patient->name, who));
  } else if (!check.names_patient && !check.days.empty()) {
    say(context.out, fmt::format("{} does not name its patient (an export of an earlier version): its days go to {}",
                                 csv_name, who));
  }
  if (const std::string left_out = LeftOutLine(check); !left_out.empty()) say(context.out, left_out);
  const ImportSummary summary = SummarizeImport(check.days, day_context);
  for (const std::string& line : summary.lines) say(context.out, line);
  if (dry_run) {
    say(context.out, fmt::format("Dry run, {} into {}: {}; nothing was written", csv_name, who, CountsText(summary)));
    return kExitOk;
  }
  if (summary.writes.empty()) {
    say(context.out,
        fmt::format("{} into {}: {}; {} is left as it was", csv_name, who, CountsText(summary), patient_file));
    return kExitOk;
  }
  if (const Status written = ReplaceDayRecords(context.dir, patient->number, calendar, summary.writes); !written) {
    say(context.err, "glucoplan: " + written.problem().message + " Nothing was imported.");
    return kExitError;
  }
  say(context.out, fmt::format("{} into {}: {}; written to {}", csv_name, who, CountsText(summary), patient_file));
  return kExitOk;
}

}  // namespace glucoplan
