// `glucoplan --data DIR times [--patient N] [--breakfast HH:MM] [--lunch HH:MM] [--dinner HH:MM]
// [--bedtime HH:MM]`: a patient's usual times, shown, or changed where an option names one (the
// others stay as they were).
#include <fmt/format.h>

#include "common/display_text.h"
#include "common/text.h"
#include "common/usual_times.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"
#include "console/verb_patient.h"

namespace glucoplan {

namespace {

// Ties an option's spelling to the UsualTimes field it sets, so that one loop can collect the
// values and another can store them without a branch for each meal.
struct TimeOption {
  const char* option;
  int UsualTimes::*member;
};

constexpr TimeOption kTimeOptions[] = {{"--breakfast", &UsualTimes::breakfast},
                                       {"--lunch", &UsualTimes::lunch},
                                       {"--dinner", &UsualTimes::dinner},
                                       {"--bedtime", &UsualTimes::bedtime}};

}  // namespace

// Works on a merged copy of the times: the file is written after every given value has parsed and
// the whole set has passed UsualTimesProblem, so a refused value leaves it as it was.
int RunTimes(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> chosen = TakePatientOption(args);
  std::vector<std::pair<const TimeOption*, std::string>> given;
  // Goes in table order, not in the order typed, and adds at most one entry for an option. That is
  // why a size of four below means that all four times were given.
  for (const TimeOption& option : kTimeOptions) {
    if (auto value = args.Value(option.option)) given.emplace_back(&option, std::move(*value));
  }
  // Has to follow the Value calls above, which take the options this verb knows; an option such as
  // --snack is then refused here.
  if (const std::string error = args.Finish(); !error.empty()) {
    context.err << EscapedMessageText("glucoplan: times: " + error) << "\n";
    return kExitUsage;
  }
  VerbFailure failure;
  auto patient = OpenVerbPatient(context.dir, chosen, &failure);
  if (!patient) {
    context.err << EscapedMessageText("glucoplan: times: " + failure.message) << "\n";
    return failure.exit_status;
  }
  auto times = ReadUsualTimes(context.dir, patient->number);
  // A damaged file is written anew when all four times are given (the damaged one goes to backup/).
  if (!times && given.size() != std::size(kTimeOptions)) {
    context.err
        << "glucoplan: " << times.problem().message << "\n"
        << "glucoplan: times: give all four times (--breakfast, --lunch, --dinner and --bedtime) to write it anew\n";
    return kExitError;
  }
  // The defaults never mix with a damaged file's times: without readable times this point is
  // reached only with all four given, and the loop overwrites each field.
  UsualTimes changed = times ? *times : UsualTimes{};
  for (const auto& [option, text] : given) {
    const auto minutes = ParseClockTime(text);
    if (!minutes) {
      context.err << EscapedMessageText(fmt::format(
                         "glucoplan: times: {} wants a time HH:MM (00:00 to 23:59), not \"{}\"", option->option, text))
                  << "\n";
      return kExitUsage;
    }
    // The arrow binds before .*, so this stores into the field of changed that the table entry
    // names; 6:45 is stored as 405 minutes.
    changed.*option->member = *minutes;
  }
  // Checks the merged set, so a lone --dinner 11:00 is judged against the stored lunch time.
  if (const auto problem = UsualTimesProblem(changed)) {
    context.err << "glucoplan: times: " << *problem << " Nothing was changed.\n";
    return kExitUsage;
  }
  if (!given.empty()) {
    if (const Status written = WriteUsualTimes(context.dir, patient->number, changed); !written) {
      context.err << "glucoplan: " << written.problem().message << "\n";
      return kExitError;
    }
  }
  context.out << fmt::format("Usual times of patient {} ({}){}:\n", patient->number, TrimRight(patient->header.name),
                             given.empty() ? "" : ", as now written");
  context.out << FormatUsualTimes(changed);
  return kExitOk;
}

}  // namespace glucoplan
