// `glucoplan --data DIR export [--patient N] [--from MM/DD/YY] [--to MM/DD/YY] [--out FILE]
// [--all-days] [--units mg|mmol]`: a patient's days as CSV text on standard output or in FILE
// (common/output_path.h says which FILE may be written); `--format nightscout|fhir` makes the
// other documents (outbound/outbound_export.h).
//
// The glucoses are written in mg/dL, as the files hold them, whatever the folder's unit: the CSV
// is the exchange format, lossless and the same for every folder. `--units mmol` (after the
// command, or before it for the whole run) writes them in mmol/L with two decimals instead.
#include <fmt/format.h>

#include "common/display_text.h"
#include "common/output_path.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "console/verb_patient.h"
#include "exchange/day_export.h"
#include "outbound/outbound_export.h"

namespace glucoplan {

int RunExport(VerbContext& context) {
  VerbArguments args(context.args);
  if (const auto format = args.Value("--format"); format && *format != "csv") {
    return RunOutboundExport(context, args, *format);
  }
  const std::optional<int> chosen = TakePatientOption(args);
  const PeriodOptions period_options = TakePeriodOptions(args);
  const std::optional<std::string> out_path = args.Value("--out");
  const bool all_days = args.Flag("--all-days");
  const std::optional<std::string> units_text = args.Value("--units");
  std::string error = args.Finish();
  const std::optional<GlucoseUnit> unit =
      units_text ? ParseUnitSetting(*units_text)
                 : std::optional(context.units_given ? context.unit : GlucoseUnit::kMgPerDl);
  if (error.empty() && !unit) error = fmt::format("--units takes mg or mmol, not \"{}\"", *units_text);
  if (!error.empty()) {
    context.err << EscapedMessageText("glucoplan: export: " + error) << "\n";
    return kExitUsage;
  }
  const auto target = CheckOutputPath(context.dir, out_path.value_or("-"));
  if (!target) {
    context.err << EscapedMessageText("glucoplan: export: " + target.problem().message) << "\n";
    return kExitUsage;
  }
  VerbFailure failure;
  auto opened = OpenPatientPeriod(context.dir, chosen, period_options, &failure);
  if (!opened) {
    context.err << EscapedMessageText("glucoplan: export: " + failure.message) << "\n";
    return failure.exit_status;
  }
  VerbPatient& patient = opened->patient;
  const DayPeriod& period = opened->period;
  const auto days = patient.file.ReadDayRecords(period.first_day, period.last_day, patient.calendar);
  if (!days) {
    context.err << "glucoplan: " << days.problem().message << "\n";
    return kExitError;
  }
  const DayContext day_context = MakeDayContext(patient.calendar, patient.header.weight_unit, patient.header.name);
  const ExportText exported = ExportDays(*days, period.first_day, day_context, all_days, *unit);
  if (!exported.problem.empty()) {
    context.err << EscapedMessageText(
                       fmt::format("glucoplan: the file {} cannot be exported exactly: {}; nothing was written",
                                   DataDir::PatientDataName(patient.number), exported.problem))
                << "\n";
    return kExitError;
  }
  // Not synced: the file can be made again at any time (the patient file is only read).
  if (const Status written = WriteOutput(*target, exported.text, context.out, Durability::kUnsynced); !written) {
    context.err << EscapedMessageText("glucoplan: " + written.problem().message) << "\n";
    return kExitError;
  }
  if (target->way == OutputWay::kStandardOutput) return kExitOk;
  context.out << EscapedMessageText(fmt::format("Exported {} {} of patient {} ({}) to {}", exported.rows,
                                                exported.rows == 1 ? "day" : "days", patient.number,
                                                day_context.patient_name, *out_path))
              << "\n";
  return kExitOk;
}

}  // namespace glucoplan
