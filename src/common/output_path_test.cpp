#include "common/output_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "fixture.h"

namespace glucoplan::testing {
namespace {

constexpr std::string_view kBytes = "the new bytes\n";

// Every file under a folder with its bytes: what a refused write must leave as it was.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = *ReadWholeFile(entry.path());
  }
  return files;
}

mode_t ModeOf(const std::filesystem::path& path, bool follow = true) {
  struct stat info {};
  EXPECT_EQ(follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

// The device node of a device (1, 3 is the null device, 1, 7 the full one) in the test's own
// folder; false when this user may not make one.
bool MakeNode(const std::filesystem::path& path, mode_t type, unsigned major, unsigned minor) {
  return ::mknod(path.c_str(), type | 0600, makedev(major, minor)) == 0;
}

// Each kind of path a user can name: the file written (or replaced) where that is safe, a
// device or FIFO written through and left in place, and every folder and every file of the
// data folder refused with a message that names it, the data folder left as it was.
TEST(OutputPath, EachKindOfTarget) {
  FixtureDir fixture;
  fixture.AddPatient(1);
  FixtureDir elsewhere;  // a folder of the user's, no data folder of this suite
  const auto data = fixture.root();
  const auto out = elsewhere.root();
  struct Case {
    std::string what;
    std::function<std::string()> make;  // makes what the path names, returns the path
    std::string refusal;                // a part of the message, empty when it is written
    std::function<void(const std::string&)> check = nullptr;
  };
  const auto holds_bytes = [](const std::filesystem::path& path) {
    return [path](const std::string&) { EXPECT_EQ(*ReadWholeFile(path), kBytes) << path; };
  };
  std::vector<Case> cases = {
      {"a file of the user's, its mode kept",
       [&] {
         elsewhere.WriteFile("shared.csv", "old");
         ::chmod((out / "shared.csv").c_str(), 0640);
         return (out / "shared.csv").string();
       },
       "",
       [&](const std::string& path) {
         EXPECT_EQ(*ReadWholeFile(path), kBytes);
         EXPECT_EQ(ModeOf(path) & 0777, 0640u);
       }},
      {"nothing there yet", [&] { return (out / "new.csv").string(); }, "",
       [&](const std::string& path) {
         EXPECT_EQ(*ReadWholeFile(path), kBytes);
         EXPECT_EQ(ModeOf(path) & 0777, 0600u);
       }},
      {"a link to a file: the link kept, the file replaced",
       [&] {
         elsewhere.WriteFile("target.csv", "old");
         std::filesystem::create_symlink(out / "target.csv", out / "link.csv");
         return (out / "link.csv").string();
       },
       "",
       [&](const std::string& path) {
         EXPECT_TRUE(S_ISLNK(ModeOf(path, false)));
         EXPECT_EQ(*ReadWholeFile(out / "target.csv"), kBytes);
       }},
      {"a file of the user's in the data folder", [&] { return (data / "days.csv").string(); }, "",
       holds_bytes(data / "days.csv")},
      {"a file of the user's under printout/",
       [&] {
         std::filesystem::create_directory(data / "printout");
         return (data / "printout" / "page.pdf").string();
       },
       "", holds_bytes(data / "printout" / "page.pdf")},
      {"a link into the data folder",
       [&] {
         std::filesystem::create_symlink(data / "PATDAT1", out / "days-link.csv");
         return (out / "days-link.csv").string();
       },
       "is the data folder's own file PATDAT1"},
      {"a data file by a longer way", [&] { return (out / ".." / data.filename() / "." / "MASTER").string(); },
       "is the data folder's own file MASTER"},
      {"a kept copy",
       [&] {
         EXPECT_TRUE(MakePrivateFolder(data / "backup"));
         fixture.WriteFile("backup/PARAM1.20260105-101500", "old");
         return (data / "backup" / "PARAM1.20260105-101500").string();
       },
       "is the data folder's own kept copy backup/PARAM1.20260105-101500"},
      {"a folder", [&] { return out.string(); }, "is a folder"},
      {"the data folder", [&] { return data.string(); }, "is a folder"},
      {"a FIFO",
       [&] {
         EXPECT_EQ(::mkfifo((out / "fifo").c_str(), 0600), 0);
         return (out / "fifo").string();
       },
       ""},  // read and checked below
  };
  for (const char* name : {"MASTER", "PATDAT1", "PATDAT7", "PARAM1", "FREEP1", "PARAMS-3", "FREES3", "glucoplan.conf",
                           "glucoplan.pending", "PATDAT1.tmp", "backup", "printout"}) {
    const std::string kind =
        std::string_view(name) == "backup" || std::string_view(name) == "printout" ? "folder " : "file ";
    cases.push_back({name, [&data, name] { return (data / name).string(); },
                     "is the data folder's own " + kind + name + (kind == "folder " ? "/" : "")});
  }
  if (MakeNode(out / "null", S_IFCHR, 1, 3)) {
    cases.push_back({"a character device", [&] { return (out / "null").string(); }, "",
                     [&](const std::string& path) { EXPECT_TRUE(S_ISCHR(ModeOf(path))); }});
    MakeNode(out / "disk", S_IFBLK, 7, 0);
    cases.push_back({"a block device", [&] { return (out / "disk").string(); }, "is neither a file"});
  } else {
    std::cout << "(not allowed to make device nodes: the device rows are left out)\n";
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The data folder without printout/ and backup/, as a refused "printout" or "backup" must find it.
    if (c.what == "backup" || c.what == "printout") std::filesystem::remove_all(data / c.what);
    const std::string path = c.make();
    const auto before = FolderBytes(data);
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(path));
    std::ostringstream standard_output;
    std::string read_back;
    std::thread reader;
    if (c.what == "a FIFO") reader = std::thread([&] { read_back = *ReadWholeFile(path); });
    const Status written = WriteOutputFile(fixture.dir(), path, kBytes, standard_output);
    if (reader.joinable()) {
      if (!written) ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // the reader let go
      reader.join();
    }
    EXPECT_EQ(standard_output.str(), "");
    if (c.refusal.empty()) {
      EXPECT_TRUE(written) << written.problem().message;
      if (c.check) c.check(path);
    } else {
      ASSERT_FALSE(written);
      EXPECT_TRUE(written.problem().message.starts_with(path + " " + c.refusal)) << written.problem().message;
      EXPECT_EQ(FolderBytes(data), before);
      EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(path)), there);
    }
    if (c.what == "a FIFO") {
      EXPECT_EQ(read_back, kBytes);
      EXPECT_TRUE(S_ISFIFO(ModeOf(path)));
    }
  }
}

// Written through, never replaced: a device that refuses the bytes is reported and stays; "-"
// is standard output.
TEST(OutputPath, WrittenThroughOrToStandardOutput) {
  FixtureDir fixture;
  std::ostringstream standard_output;
  ASSERT_TRUE(WriteOutputFile(fixture.dir(), "-", kBytes, standard_output));
  EXPECT_EQ(standard_output.str(), kBytes);
  const auto full = fixture.root() / "full";
  if (!MakeNode(full, S_IFCHR, 1, 7)) GTEST_SKIP() << "not allowed to make device nodes";
  const Status written = WriteOutputFile(fixture.dir(), full.string(), kBytes, standard_output);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.problem().message, full.string() + " could not be written (No space left on device)");
  EXPECT_TRUE(S_ISCHR(ModeOf(full)));
}

}  // namespace
}  // namespace glucoplan::testing
