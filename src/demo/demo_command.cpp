// `glucoplan --data DIR demo [--seed N] [--units mg|mmol]`: fills a folder without an
// installation with three made-up patients and four months of their days, and says what it made.
// A folder that holds a registry is refused and left as it is. With --units (after the command,
// or as the run's --units before it) the folder is set to that glucose unit.
#include <fmt/format.h>

#include "common/dates.h"
#include "common/display_text.h"
#include "common/glucose_unit.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "demo/demo_data.h"
#include "demo/demo_files.h"
#include "prescription/plan_screens.h"

namespace glucoplan {

int RunDemoCommand(VerbContext& context) {
  VerbArguments arguments(context.args);
  const std::optional<int> seed = arguments.Number("--seed", 0, 999999999);
  const std::optional<std::string> units = arguments.Value("--units");
  if (const std::string problem = arguments.Finish(); !problem.empty()) {
    context.err << EscapedMessageText("glucoplan: demo: " + problem) << "\n";
    return kExitUsage;
  }
  std::optional<GlucoseUnit> unit = context.units_given ? std::optional(context.unit) : std::nullopt;
  if (units) {
    unit = ParseUnitSetting(*units);
    if (!unit) {
      context.err << "glucoplan: demo: --units takes mg or mmol, not \"" << EscapedMessageText(*units) << "\"\n";
      return kExitUsage;
    }
  }
  const DataDir& dir = context.dir;
  if (FileExists(dir.Path(DataDir::MasterName()))) {
    context.err << "glucoplan: demo: the folder " << dir.root().string()
                << " holds an installation already (MASTER); demo data go into a folder without one\n";
    return kExitError;
  }
  const Expected<DemoData> made = MakeDemoData(seed ? static_cast<std::uint64_t>(*seed) : kDefaultDemoSeed);
  if (!made) {
    context.err << "glucoplan: demo: " << made.problem().message << "\n";
    return kExitError;
  }
  const DemoData& data = *made;
  if (Status written = WriteDemoData(dir, context.settings, data, unit); !written) {
    context.err << "glucoplan: demo: " << written.problem().message << "\n";
    return kExitError;
  }

  context.out << "Demo data in " << dir.root().string() << ", in Advanced mode"
              << (unit ? ", glucose in " + std::string(UnitName(*unit)) : "") << ":\n";
  for (const DemoPatient& patient : data.patients) {
    const CalendarRecord& calendar = patient.calendar;
    const std::string today = FormatDate(calendar.today_month, calendar.today_day, calendar.today_year);
    context.out << fmt::format("  patient {}  {}\n", patient.number, TrimRight(patient.header.name));
    context.out << fmt::format("             regimen {} ({}\n", patient.prescription.regimen,
                               RegimenText(patient.prescription.regimen, patient.prescription.Abbreviation()));
    context.out << fmt::format("             days {} to {} entered; today's date {}\n", FirstDateText(calendar), today,
                               today);
  }
  // The command as this one was started, so that it works where this one did (a checkout's
  // ./build/glucoplan, or glucoplan on the PATH).
  context.out << "The names are made up; nothing in these files is medical advice.\n"
                 "Start the suite on them with: "
              << ShellWord(context.invoked_as.empty() ? "glucoplan" : context.invoked_as) << " --data "
              << ShellWord(dir.root().string()) << "\n";
  return kExitOk;
}

}  // namespace glucoplan
