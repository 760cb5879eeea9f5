// The `clinic` command: every patient of the folders named with --data, the most urgent first,
// as text, CSV, JSON or a web page, to standard output or --out FILE, each folder in its own
// glucose unit unless --units names one for all. It only reads.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "clinic/clinic_html.h"
#include "clinic/clinic_table.h"
#include "clinic/clinic_text.h"
#include "clinic/clinic_view.h"
#include "common/display_text.h"
#include "common/glucose_unit.h"
#include "common/output_path.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/verb_arguments.h"
#include "console/verb_context.h"

namespace glucoplan {

namespace {

int Refuse(VerbContext& context, int status, const std::string& message) {
  context.err << EscapedMessageText("glucoplan: clinic: " + message) << "\n";
  return status;
}

// True when the file would lie in one of the data folders, which the view never writes into.
bool InsideAFolder(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders) {
  std::error_code error;
  const auto parent = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error).parent_path(), error);
  for (const auto& folder : folders) {
    if (std::filesystem::weakly_canonical(folder, error) == parent) return true;
  }
  return false;
}

// The folders in the order named, each once however it was spelt (`D`, `./D/`, a link to it).
std::vector<std::filesystem::path> DistinctFolders(const std::vector<std::filesystem::path>& named) {
  std::vector<std::filesystem::path> folders;
  std::vector<std::filesystem::path> seen;
  for (const auto& folder : named) {
    std::error_code error;
    std::filesystem::path same = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    if (error) same = folder;
    if (std::find(seen.begin(), seen.end(), same) != seen.end()) continue;
    seen.push_back(same);
    folders.push_back(folder);
  }
  return folders;
}

}  // namespace

int RunClinic(VerbContext& context) {
  VerbArguments args(context.args);
  const std::optional<int> days = args.Number("--days", 1, kDaysPerFile);
  const std::optional<std::string> from = args.Value("--from");
  const std::optional<std::string> to = args.Value("--to");
  const std::optional<std::string> format = args.Value("--format");
  const std::optional<std::string> out = args.Value("--out");
  const std::optional<std::string> units = args.Value("--units");
  if (const std::string problem = args.Finish(); !problem.empty()) return Refuse(context, kExitUsage, problem);
  const std::optional<GlucoseUnit> unit = units ? ParseUnitSetting(*units) : std::nullopt;
  if (units && !unit) return Refuse(context, kExitUsage, "--units takes mg or mmol, not \"" + *units + "\"");
  if (context.folders.empty()) return Refuse(context, kExitUsage, "name each data folder with --data DIR");
  if (from.has_value() != to.has_value()) return Refuse(context, kExitUsage, "--from and --to go together");
  if (days && from) return Refuse(context, kExitUsage, "--days or --from and --to, not both");
  const std::string kind = ToLower(format.value_or("text"));
  if (kind != "text" && kind != "csv" && kind != "json" && kind != "html") {
    return Refuse(context, kExitUsage, "--format takes text, csv, json or html, not \"" + *format + "\"");
  }
  if (out && out->empty()) return Refuse(context, kExitUsage, "--out needs a file name");
  if (out && *out != "-" && InsideAFolder(*out, context.folders)) {
    return Refuse(context, kExitUsage, "--out names a file in a data folder; the view writes nothing there");
  }
  // No folder's own files, whichever folder they are of (the first --data is context.dir).
  for (const auto& folder : context.folders) {
    if (const auto own = CheckOutputPath(DataDir(folder), out.value_or("-")); !own) {
      return Refuse(context, kExitUsage, own.problem().message);
    }
  }
  const auto target = CheckOutputPath(context.dir, out.value_or("-"));
  if (!target) return Refuse(context, kExitUsage, target.problem().message);
  for (const std::optional<std::string>& date : {from, to}) {
    if (date && !ParseDate(*date))
      return Refuse(context, kExitUsage, "a date is typed MM/DD/YY, not \"" + *date + "\"");
  }

  ClinicRequest request;
  request.folders = DistinctFolders(context.folders);
  request.period = {days.value_or(14), from, to};
  request.now = ClockNow();
  // --units (after the command or before it) shows every folder in that unit; else each folder
  // in its own.
  if (unit) {
    request.unit = unit;
  } else if (context.units_given) {
    request.unit = context.unit;
  }
  const ClinicView view = ReadClinicView(request);
  const std::string bytes = kind == "csv"    ? ClinicCsv(view)
                            : kind == "json" ? ClinicJson(view)
                            : kind == "html" ? ClinicHtml(view)
                                             : ClinicText(view);
  // Not synced: the view can be made again at any time.
  if (Status written = WriteOutput(*target, bytes, context.out, Durability::kUnsynced); !written) {
    return Refuse(context, kExitError, written.problem().message);
  }
  // A folder or patient that could not be read is in the view; the status says that it is not whole.
  return view.problems.empty() ? kExitOk : kExitError;
}

}  // namespace glucoplan
