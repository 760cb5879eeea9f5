// The command line: runs the suite on the terminal, or headless on the virtual screen with a
// key script and a transcript, runs one of the commands of suite/verbs.def (installing the
// screen dump is one), and sets the physician password.
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "admin/stock_files.h"
#include "common/data_dir.h"
#include "common/dates.h"
#include "common/display_text.h"
#include "common/folder_lock.h"
#include "common/glucose_unit.h"
#include "common/output_path.h"
#include "common/physician_password.h"
#include "common/programs.h"
#include "common/settings.h"
#include "common/text.h"
#include "console/exit_status.h"
#include "console/graphics_snapshots.h"
#include "console/key_script.h"
#include "console/terminal_console.h"
#include "console/virtual_console.h"
#include "screendump/print_screen_routine.h"
#include "screendump/zgrdump.h"
#include "suite/dispatcher.h"
#include "suite/verbs.h"

namespace glucoplan {
namespace {

struct Options {
  std::string data_dir = ".";
  std::vector<std::filesystem::path> data_dirs;  // every --data, for a command that reads several
  std::optional<std::string> script;
  std::optional<std::string> transcript;
  std::optional<std::string> snapshots;
  ProgramId program = ProgramId::ZMENU;
  bool program_given = false;
  bool set_password = false;
  std::optional<GlucoseUnit> units;      // --units: the unit of this run
  std::optional<GlucoseUnit> set_units;  // --set-units: the folder's unit from now on
  const VerbEntry* verb = nullptr;       // a command instead of the interactive suite
  std::vector<std::string> verb_args;
  std::string invoked_as = "glucoplan";  // argv[0]
};

// The programs that may be named on the command line, as "zmenu or zinstall".
std::string CommandLinePrograms(std::string_view last_joint) {
  std::vector<std::string> names;
  for (const ProgramInfo& program : AllPrograms()) {
    if (program.start == StartFrom::kCommandLine) names.push_back(ToLower(program.name));
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? last_joint : std::string_view(", ");
    text += names[i];
  }
  return text;
}

void PrintUsage(std::ostream& out) {
  out << "Usage:\n"
         "  glucoplan [--data DIR] [PROGRAM]\n"
         "      run the suite on the terminal (PROGRAM: "
      << CommandLinePrograms(" or ")
      << "; zmenu when none is given)\n"
         "  glucoplan --data DIR --script KEYS [--transcript FILE] [PROGRAM]\n"
         "  glucoplan --data DIR --script-file FILE [--transcript FILE] [PROGRAM]\n"
         "      run headless on the virtual screen with a key script\n"
         "  --snapshots FOLDER (with either): every graphics screen shown at an input wait\n"
         "      is saved there as NNN-PROGRAM.png (NNN counts the pictures of the run)\n"
         "  glucoplan --data DIR COMMAND [OPTIONS]\n"
         "      run one command without the terminal (below)\n"
         "  glucoplan --data DIR --set-password\n"
         "      change the physician password\n"
         "  glucoplan --data DIR --set-units mg|mmol\n"
         "      show and type glucose in mg/dL or mmol/L from now on (the files keep mg/dL)\n"
         "  --units mg|mmol (before PROGRAM or COMMAND): the unit of this run only\n"
         "  glucoplan --help | --version\n\n"
         "DIR is the data folder (default: the current folder; created when missing,\n"
         "but for report, export and import, which need one with patients).\n"
         "The keys, key scripts, files, settings and exit statuses are in the manual page:\n"
         "  man glucoplan      (in the source tree: man -l docs/glucoplan.1)\n\n"
         "PROGRAM is "
      << CommandLinePrograms(" or ")
      << "; the other programs are started from the Main Menu.\n\n"
         "Programs:\n";
  for (const ProgramInfo& program : AllPrograms()) {
    if (program.start == StartFrom::kCommandLine) out << fmt::format("  {:<10} {}\n", program.name, program.about);
  }
  if (!AllVerbs().empty()) out << "\nCommands:\n";
  for (const VerbEntry& verb : AllVerbs()) out << fmt::format("  {:<10} {}\n", verb.name, verb.about);
}

// The options, or an exit status when the command line was not usable (or asked for help).
std::optional<int> ParseOptions(int argc, char** argv, Options* options) {
  if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0') options->invoked_as = argv[0];
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::cerr << "glucoplan: " << name << " needs a value\n";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      PrintUsage(std::cout);
      return kExitOk;
    } else if (arg == "--version") {
      std::cout << "glucoplan " << kVersion << "\n";
      return kExitOk;
    } else if (arg == "--data") {
      auto v = value("--data");
      if (!v) return kExitUsage;
      options->data_dir = *v;
      options->data_dirs.emplace_back(*v);
    } else if (arg == "--script") {
      auto v = value("--script");
      if (!v) return kExitUsage;
      options->script = *v;
    } else if (arg == "--script-file") {
      auto v = value("--script-file");
      if (!v) return kExitUsage;
      auto text = ReadWholeFile(*v);
      if (!text) {
        std::cerr << "glucoplan: " << text.problem().message << "\n";
        return kExitUsage;
      }
      options->script = *text;
    } else if (arg == "--transcript") {
      auto v = value("--transcript");
      if (!v) return kExitUsage;
      options->transcript = *v;
    } else if (arg == "--snapshots") {
      auto v = value("--snapshots");
      if (!v) return kExitUsage;
      options->snapshots = *v;
    } else if (arg == "--set-password") {
      options->set_password = true;
    } else if (arg == "--units" || arg == "--set-units") {
      auto v = value(arg.c_str());
      if (!v) return kExitUsage;
      const std::optional<GlucoseUnit> unit = ParseUnitSetting(*v);
      if (!unit) {
        std::cerr << "glucoplan: " << arg << " takes mg or mmol, not \"" << EscapedMessageText(*v) << "\"\n";
        return kExitUsage;
      }
      (arg == "--units" ? options->units : options->set_units) = unit;
    } else if (const VerbEntry* verb = VerbByName(arg); verb != nullptr && !options->verb) {
      // The rest of the line belongs to the command, but for a --data given after its name.
      options->verb = verb;
      for (++i; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--data" && i + 1 < argc) {
          options->data_dir = argv[++i];
          options->data_dirs.emplace_back(options->data_dir);
        } else {
          options->verb_args.emplace_back(argv[i]);
        }
      }
    } else if (const ProgramInfo* program = arg.empty() || arg[0] == '-' ? nullptr : ProgramByName(arg)) {
      if (program->start != StartFrom::kCommandLine) {
        std::cerr << "glucoplan: " << program->name << " is started from the Main Menu; only "
                  << CommandLinePrograms(" and ") << " start from the command line\n";
        return kExitUsage;
      }
      options->program = program->id;
      options->program_given = true;
    } else {
      std::cerr << "glucoplan: unknown argument \"" << EscapedMessageText(arg) << "\" (see glucoplan --help)\n";
      return kExitUsage;
    }
  }
  return std::nullopt;
}

// A line from standard input, not echoed when it is a terminal.
std::string ReadHiddenLine(const char* prompt) {
  std::cout << prompt << std::flush;
  termios saved{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cout << "\n";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

constexpr int kPasswordTries = 3;

// True when the current password is typed within three tries; each try costs what one at the
// gate costs (one hash check), so the command is no faster way to guess it.
bool CurrentPasswordGiven(const Settings& settings) {
  for (int attempt = 1; attempt <= kPasswordTries; ++attempt) {
    const std::string typed = ReadHiddenLine("Current physician password: ");
    if (PasswordAccepts(settings, typed)) return true;
    std::cerr << "glucoplan: that is not the physician password\n";
    if (!std::cin) break;  // no more lines to read
  }
  return false;
}

// A valid password is changed only by whoever knows it. A missing or damaged setting is set anew
// (whoever can delete the file holds the folder anyway), and the gate says so at its next start.
int SetPasswordCommand(Settings& settings) {
  const bool set_again = !PasswordSettingUsable(settings);
  if (set_again) {
    std::cout << "The physician password setting is missing or damaged: a new password is set, and the\n"
                 "suite says so once, at the next start of the physician gate.\n";
  } else if (!CurrentPasswordGiven(settings)) {
    std::cerr << "glucoplan: the physician password was not changed\n";
    return kExitError;
  }
  const std::string first = ReadHiddenLine("New physician password (5 characters): ");
  if (!IsValidNewPassword(first)) {
    std::cerr << "glucoplan: the password must be exactly 5 characters, without blanks\n";
    return kExitUsage;
  }
  const std::string second = ReadHiddenLine("Type it again: ");
  if (second != first) {
    std::cerr << "glucoplan: the two passwords differ; nothing was changed\n";
    return kExitError;
  }
  if (!SetPassword(settings, first)) {
    std::cerr << "glucoplan: the password could not be hashed\n";
    return kExitError;
  }
  if (set_again) NotePasswordSetAgain(settings, ClockToday());
  if (Status saved = settings.Save(); !saved) {
    std::cerr << "glucoplan: " << saved.problem().message << "\n";
    return kExitError;
  }
  std::cout << (set_again ? "The physician password was set.\n" : "The physician password was changed.\n");
  return kExitOk;
}

// The folder's glucose unit from now on; the files keep mg/dL whatever it is.
int SetUnitsCommand(Settings& settings, GlucoseUnit unit) {
  settings.Set(kGlucoseUnitKey, UnitSettingName(unit));
  if (Status saved = settings.Save(); !saved) {
    std::cerr << "glucoplan: " << saved.problem().message << "\n";
    return kExitError;
  }
  std::cout << "Glucose is shown and typed in " << UnitName(unit) << " in this folder from now on.\n";
  return kExitOk;
}

// The stock prescriptions of an installed suite lie beside its executable; a suite run from its
// build folder reads the source tree's.
std::filesystem::path ShippedStockDir() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return FindShippedStock(error ? std::filesystem::path() : executable, GLUCOPLAN_INSTALLED_STOCK, GLUCOPLAN_STOCK_DIR);
}

// True for the null device: a transcript written there is read by nobody, so none is made.
bool IsNullDevice(const struct stat& file) {
  struct stat null_device {};
  return S_ISCHR(file.st_mode) && ::stat("/dev/null", &null_device) == 0 && file.st_rdev == null_device.st_rdev;
}

int RunScripted(const Options& options, Suite& suite_template, VirtualConsole& console) {
  std::ofstream file;
  std::ostream* transcript = &std::cout;
  struct stat target {};
  if (options.transcript) {
    // Never one of the data folder's files nor a folder (common/output_path.h).
    const auto checked = CheckOutputPath(suite_template.dir, *options.transcript);
    if (!checked) {
      std::cerr << "glucoplan: --transcript: " << checked.problem().message << "\n";
      return kExitUsage;
    }
    if (::stat(options.transcript->c_str(), &target) == 0 && IsNullDevice(target)) {
      transcript = nullptr;
    } else if (checked->way != OutputWay::kStandardOutput) {
      if (MakeStreamedOutputFile(*checked)) file.open(checked->path, std::ios::binary | std::ios::trunc);
      if (!file.is_open()) {
        std::cerr << "glucoplan: cannot write the transcript " << *options.transcript << "\n";
        return kExitUsage;
      }
      transcript = &file;
    }
  } else if (::fstat(STDOUT_FILENO, &target) == 0 && IsNullDevice(target)) {
    transcript = nullptr;
  }
  console.SetTranscript(transcript);
  int status = kExitOk;
  std::string reason = "suite ended";
  try {
    RunSuite(suite_template, options.program);
  } catch (const InputEnded& ended) {
    status = ended.reason == InputEnded::Reason::kScriptExhausted ? kExitScriptRanOut : kExitInterrupted;
    reason = status == kExitScriptRanOut ? "keys ran out" : "interrupted";
  } catch (const std::exception& error) {
    status = kExitError;
    reason = std::string("internal error: ") + error.what();
  }
  // A print job left open when the run stopped is ended here; when that fails, the end says so.
  if (Status printed = suite_template.printer.EndJob(); !printed) {
    reason += " (" + printed.problem().message + ")";
    if (status == kExitOk) status = kExitError;
  }
  if (transcript != nullptr) {
    *transcript << "--- end: " << reason << "\n";
    transcript->flush();
  }
  return status;
}

struct TerminalOutcome {
  int status = kExitOk;
  std::string message;  // printed once the terminal is restored (a last print job that failed too)
};

TerminalOutcome RunOnTerminal(const Options& options, Suite& suite) {
  TerminalOutcome outcome;
  try {
    RunSuite(suite, options.program);
  } catch (const InputEnded& ended) {
    outcome = {kExitInterrupted, ended.reason == InputEnded::Reason::kHangUp ? "" : "glucoplan: interrupted"};
  } catch (const std::exception& error) {
    outcome = {kExitError, std::string("glucoplan: internal error: ") + error.what()};
  }
  if (Status printed = suite.printer.EndJob(); !printed) {
    if (!outcome.message.empty()) outcome.message += "\n";
    outcome.message += "glucoplan: " + printed.problem().message;
    if (outcome.status == kExitOk) outcome.status = kExitError;
  }
  return outcome;
}

// A command that reads its folders itself: nothing is created, locked or tidied here.
int RunFoldersVerb(const Options& options) {
  if (options.script || options.transcript || options.snapshots || options.program_given || options.set_password ||
      options.set_units) {
    std::cerr << "glucoplan: " << options.verb->name
              << " takes no --script, --transcript, --snapshots, PROGRAM, --set-password or --set-units\n";
    return kExitUsage;
  }
  const DataDir first(options.data_dir);
  Settings none = Settings::FromText("", first.Path(DataDir::SettingsName()));
  VerbContext context{first, none, options.verb_args, std::cout, std::cerr, options.invoked_as, options.data_dirs};
  if (options.units) {
    context.unit = *options.units;
    context.units_given = true;
  }
  try {
    return options.verb->run(context);
  } catch (const std::exception& error) {
    std::cerr << "glucoplan: internal error: " << error.what() << "\n";
    return kExitError;
  }
}

int Main(int argc, char** argv) {
  // A write beyond a file size limit fails like any other write (and is reported so) instead
  // of ending the suite with the terminal left raw.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options;
  if (auto status = ParseOptions(argc, argv, &options)) return *status;
  if (options.verb && options.verb->reads_folders_itself) return RunFoldersVerb(options);

  std::error_code error;
  // A command that reads a folder's patients makes no folder where none is.
  if (options.verb && options.verb->folder == VerbFolder::kMustExist &&
      !std::filesystem::exists(options.data_dir, error)) {
    std::cerr << "glucoplan: " << options.verb->name << ": the data folder " << options.data_dir
              << " does not exist; nothing was made\n";
    return kExitError;
  }
  if (!MakePrivateFolder(options.data_dir)) {
    std::cerr << "glucoplan: the data folder " << options.data_dir << " cannot be used\n";
    return kExitError;
  }
  const DataDir dir(options.data_dir, std::function<std::filesystem::path()>(ShippedStockDir));
  // Everything below, the password command included, runs under the folder's lock.
  const FolderLock lock(dir.root());
  if (!lock.locked()) {
    std::cerr << "glucoplan: " << lock.Problem(options.data_dir) << "\n";
    return kExitError;
  }
  // What a run killed part-way left: a pair of files half replaced, temporary files.
  if (Status finished = FinishInterruptedChanges(dir); !finished) {
    std::cerr << "glucoplan: " << finished.problem().message << "\n";
    return kExitError;
  }
  auto settings = Settings::Load(dir.Path(DataDir::SettingsName()));
  if (!settings) {
    std::cerr << "glucoplan: " << settings.problem().message << "\n";
    return kExitError;
  }
  if (options.set_password && options.set_units) {
    std::cerr << "glucoplan: --set-password and --set-units are given one at a time\n";
    return kExitUsage;
  }
  if (options.set_password) return SetPasswordCommand(*settings);
  if (options.set_units) return SetUnitsCommand(*settings, *options.set_units);
  const std::optional<GlucoseUnit> unit = options.units ? options.units : SettingsGlucoseUnit(*settings);
  if (!unit) {
    std::cerr << "glucoplan: " << UnitSettingProblem(*settings) << " (to mend: glucoplan --data "
              << ShellWord(options.data_dir) << " --set-units mg)\n";
    return kExitError;
  }

  if (options.verb) {
    if (options.script || options.transcript || options.snapshots || options.program_given) {
      std::cerr << "glucoplan: " << options.verb->name << " takes no --script, --transcript, --snapshots or PROGRAM\n";
      return kExitUsage;
    }
    VerbContext context{dir, *settings, options.verb_args, std::cout, std::cerr, options.invoked_as};
    context.unit = *unit;
    context.units_given = options.units.has_value();
    try {
      return options.verb->run(context);
    } catch (const std::exception& error) {
      std::cerr << "glucoplan: internal error: " << error.what() << "\n";
      return kExitError;
    }
  }
  const Settings::Command printer_command = settings->CommandOf(kPrinterKey);
  Printer printer(dir.PrintoutDir(), printer_command.command, printer_command.refusal);
  // The screen dump's state for the whole run, when it is installed.
  std::optional<ScreenDumpState> screen_dump;
  if (ScreenDumpInstalled(*settings)) screen_dump.emplace();
  ScreenDumpState* const resident_dump = screen_dump ? &*screen_dump : nullptr;
  std::optional<GraphicsSnapshots> snapshots;
  if (options.snapshots) {
    snapshots.emplace(*options.snapshots);
    if (auto problem = snapshots->Prepare()) {
      std::cerr << "glucoplan: " << *problem << "\n";
      return kExitUsage;
    }
  }
  // Pictures of the graphics screens, when asked for; a picture that could not be written is
  // reported once the run is over.
  const auto take_snapshots = [&](Console& console) {
    if (!snapshots) return;
    console.SetGraphicsWaitHandler(
        [&](const GraphicsScreen& screen, std::string_view program) { snapshots->Take(screen, program); });
  };
  const auto report_snapshots = [&] {
    if (snapshots && snapshots->first_problem()) std::cerr << "glucoplan: " << *snapshots->first_problem() << "\n";
  };

  if (options.script) {
    std::optional<KeyScriptError> script_error;
    auto keys = ParseKeyScript(*options.script, &script_error);
    if (script_error) {
      std::cerr << "glucoplan: " << script_error->message << "\n";
      return kExitUsage;
    }
    VirtualConsole console(std::move(keys));
    Suite suite{console, printer, dir, *settings, {}, *unit};
    SetPrintScreenRoutine(console, printer, resident_dump);
    take_snapshots(console);
    const int status = RunScripted(options, suite, console);
    report_snapshots();
    return status;
  }

  // Only the terminal needs the user's locale (its character set); the virtual screen, the files
  // and the printer keep to their own bytes, so scripted runs and commands skip loading it.
  std::setlocale(LC_ALL, "");
  TerminalConsole::InstallInterruptHandlers();
  std::string open_error;
  auto console = TerminalConsole::Open(&open_error);
  if (!console) {
    std::cerr << open_error << "\n";
    return kExitError;
  }
  Suite suite{*console, printer, dir, *settings, {}, *unit};
  SetPrintScreenRoutine(*console, printer, resident_dump);
  take_snapshots(*console);
  const TerminalOutcome outcome = RunOnTerminal(options, suite);
  console.reset();  // the terminal is restored before anything more is printed
  if (!outcome.message.empty()) std::cerr << outcome.message << "\n";
  report_snapshots();
  return outcome.status;
}

}  // namespace
}  // namespace glucoplan

int main(int argc, char** argv) { return glucoplan::Main(argc, argv); }
