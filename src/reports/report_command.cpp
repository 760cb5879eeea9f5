// The `report` command: the one-page PDF for the doctor of one patient's period, written to
// DIR/printout/ or to --out FILE (as common/output_path.h allows; - is standard output); prints
// the file's path.
#include <filesystem>
#include <optional>
#include <string>

#include "common/data_dir.h"
#include "common/dates.h"
#include "common/display_text.h"
#include "common/glucose_unit.h"
#include "common/output_path.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/printer.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "console/verb_patient.h"
#include "reports/doctor_page_input.h"
#include "reports/doctor_page_pdf.h"

namespace glucoplan {

namespace {

int Refuse(VerbContext& context, int status, const std::string& message) {
  context.err << EscapedMessageText("glucoplan: report: " + message) << "\n";
  return status;
}

}  // namespace

int RunReport(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> chosen = TakePatientOption(args);
  PeriodOptions period = TakePeriodOptions(args);
  const std::optional<std::string> units = args.Value("--units");
  const std::optional<std::string> paper = args.Value("--paper");
  const std::optional<std::string> out = args.Value("--out");
  if (const std::string problem = args.Finish(); !problem.empty()) return Refuse(context, kExitUsage, problem);

  // The page is in the run's unit (the folder's setting, or --units before the command) unless
  // its own --units names another.
  DoctorPage page;
  page.unit = context.unit;
  if (units) {
    const std::optional<GlucoseUnit> unit = ParseUnitSetting(*units);
    if (!unit) return Refuse(context, kExitUsage, "--units takes mg or mmol, not \"" + *units + "\"");
    page.unit = *unit;
  }
  if (paper) {
    const std::string size = ToLower(*paper);
    if (size != "letter" && size != "a4") {
      return Refuse(context, kExitUsage, "--paper takes letter or a4, not \"" + *paper + "\"");
    }
    page.paper = size == "a4" ? Paper::kA4 : Paper::kLetter;
  }
  if (out && out->empty()) return Refuse(context, kExitUsage, "--out needs a file name");
  std::optional<OutputTarget> target;
  if (out) {
    auto checked = CheckOutputPath(context.dir, *out);
    if (!checked) return Refuse(context, kExitUsage, checked.problem().message);
    target = *checked;
  }

  VerbFailure failure;
  auto patient = OpenVerbPatient(context.dir, chosen, &failure, PrescriptionPart::kWhole);
  if (!patient) return Refuse(context, failure.exit_status, failure.message);
  // Without dates the period is the suite's default report period, one month back to today.
  const ReportPeriod defaults = DefaultReportPeriod(patient->calendar);
  if (!period.from) period.from = defaults.start_text;
  if (!period.to) period.to = defaults.end_text;
  const auto days = ResolvePeriod(period, patient->calendar, &failure);
  if (!days) return Refuse(context, failure.exit_status, failure.message);

  const ReportRange range{*period.from, *period.to, days->first_day, days->last_day};
  auto input = ReadDoctorPageInput(patient->file, patient->calendar, patient->prescription, range);
  if (!input) return Refuse(context, kExitError, input.problem().message);
  input->unit = page.unit;

  page.patient_name = patient->header.name;
  page.first_date = DayNumberToWindowDate(days->first_day, patient->calendar);
  page.last_date = DayNumberToWindowDate(days->last_day, patient->calendar);
  page.printed_date = LongDate(ClockToday());
  page.metrics = ComputeDoctorPageMetrics(*input);
  const std::string pdf = DrawDoctorPage(page);
  if (pdf.empty()) return Refuse(context, kExitError, "the page could not be drawn");

  if (!target) {
    if (Status made = MakePrivateFolder(context.dir.PrintoutDir()); !made) {
      return Refuse(context, kExitError, made.problem().message);
    }
    target = OutputTarget{OutputWay::kReplace,
                          NewPrintoutStem(context.dir.PrintoutDir(), "REPORT", {".pdf"}).string() + ".pdf"};
  }
  // A lost page is made again: the file is not synced.
  if (Status written = WriteOutput(*target, pdf, context.out, Durability::kUnsynced); !written) {
    return Refuse(context, kExitError, written.problem().message);
  }
  if (target->way != OutputWay::kStandardOutput) context.out << out.value_or(target->path.string()) << "\n";
  return kExitOk;
}

}  // namespace glucoplan
