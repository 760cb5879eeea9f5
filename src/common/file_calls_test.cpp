#include "common/file_calls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/data_dir.h"
#include "common/output_path.h"
#include "common/patient_file.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

// Puts a hook between the suite and its files for as long as it lives.
class HookIn {
 public:
  explicit HookIn(FileCallHook hook) : replaced_(SetFileCallHook(std::move(hook))) {}
  ~HookIn() { SetFileCallHook(std::move(replaced_)); }
  HookIn(const HookIn&) = delete;
  HookIn& operator=(const HookIn&) = delete;

 private:
  FileCallHook replaced_;
};

// The ways the suite changes a file: each asks the hook before it touches the file, and
// reports the change refused when the hook refuses it.
TEST(FileCalls, EveryWayOfChangingAFileAsksTheHook) {
  FixtureDir fixture;
  fixture.AddPatient(1);
  std::ostringstream standard_output;
  struct Way {
    const char* name;
    std::function<Status()> change;
    std::vector<FileCall> calls;  // as the hook sees them when it refuses none (empty: some)
  };
  const Way ways[] = {
      {"a whole file replaced",
       [&] { return ReplaceFileAtomically(fixture.root() / "NOTES", "new"); },
       {FileCall::kWrite, FileCall::kSync, FileCall::kRename, FileCall::kSync}},
      {"a record written in place",
       [&]() -> Status {
         auto file = OpenPatientFile(fixture.dir(), 1);
         if (!file) return file.problem();
         if (Status written = file->WriteCalendarRecord(Must(file->ReadCalendarRecord())); !written) return written;
         return file->Sync();
       },
       {FileCall::kWrite, FileCall::kSync}},
      {"files replaced together",
       [&] {
         return ReplaceFilesTogether(fixture.dir(), {{"ONE", "1"}, {"TWO", "2"}});
       },
       {}},
      {"a dated backup copy", [&] { return KeepBackupCopy(fixture.dir().Path("PARAM1")); }, {}},
      {"a file deleted", [&] { return DeleteFile(fixture.root() / "NOTES"); }, {FileCall::kDelete}},
      {"a device written through",
       [&] { return WriteOutputFile(fixture.dir(), "/dev/null", "bytes", standard_output); },
       {FileCall::kWrite}},
  };
  for (const Way& way : ways) {
    std::vector<FileCall> seen;
    {
      const HookIn refuse_all([&](FileCall call) {
        seen.push_back(call);
        return true;
      });
      EXPECT_FALSE(way.change()) << way.name;
    }
    ASSERT_EQ(seen.size(), 1u) << way.name;  // the first refusal ends the change
    seen.clear();
    {
      const HookIn record([&](FileCall call) {
        seen.push_back(call);
        return false;
      });
      EXPECT_TRUE(way.change()) << way.name;
    }
    if (!way.calls.empty()) {
      EXPECT_EQ(seen, way.calls) << way.name;
    }
    EXPECT_FALSE(seen.empty()) << way.name;
  }
}

std::filesystem::path SourceFolder() {
  return std::filesystem::path(GLUCOPLAN_GOLDEN_DIR).parent_path().parent_path() / "src";
}

// No file of the suite changes a file but through the door of file_calls.cpp: a new write path
// that makes its own write, sync, rename or delete (or opens a file to create or truncate it)
// fails here. The suite calls the system's functions qualified (::write), as this looks for.
// The only other writes are streams that are no files of record, named here with their reason.
TEST(FileCalls, NoFileIsChangedButThroughTheDoor) {
  const std::regex changes_a_file(
      R"(::(write|pwrite|pwrite64|writev|fsync|fdatasync|rename|renameat|unlink|unlinkat|mkdir|rmdir|truncate|)"
      R"(ftruncate|chmod|fchmod|link|symlink)\s*\(|\bfwrite\s*\(|\bfopen\s*\(|std::(o|)fstream|)"
      R"(std::(rename|remove)\s*\(|filesystem::(remove|remove_all|rename|copy|copy_file|create_directory|)"
      R"(create_directories|resize_file|permissions|create_symlink|create_hard_link)\b|O_CREAT|O_TRUNC)");
  const std::map<std::string, std::string> streams = {
      {"common/file_calls.cpp", "the door itself"},
      {"console/printer.cpp", "the pipe to the printer command"},
      {"console/terminal_console.cpp", "the terminal"},
      {"main.cpp", "the transcript of a scripted run, a stream the user names"},
  };
  std::vector<std::string> outside;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
    const std::string name = std::filesystem::relative(entry.path(), SourceFolder()).string();
    const bool source = name.ends_with(".cpp") || name.ends_with(".h");
    if (!source || name.ends_with("_test.cpp") || name.find("fixture") != std::string::npos || streams.contains(name)) {
      continue;  // tests and their data write their folders as they please
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (std::regex_search(line, changes_a_file)) outside.push_back(name + ":" + std::to_string(number) + ": " + line);
    }
  }
  EXPECT_EQ(outside, std::vector<std::string>{});
}

}  // namespace
}  // namespace glucoplan::testing
