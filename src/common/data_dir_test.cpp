#include "common/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/settings.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

// Whichever call of a replacement fails (the write of the new bytes, its sync, the rename), the
// file keeps its old bytes and no temporary file is left; a delete that fails leaves the file.
TEST(FileFaults, AFailedChangeLeavesTheOldFile) {
  FixtureDir fixture;
  const auto path = fixture.root() / "NOTES";
  ASSERT_TRUE(ReplaceFileAtomically(path, "the old bytes"));
  for (int nth : {1, 2, 3}) {
    {
      FileFaultAt fault(nth);
      EXPECT_FALSE(ReplaceFileAtomically(path, "new"));
      EXPECT_EQ(CountedFileCalls(), nth);
    }
    EXPECT_EQ(fixture.ReadFile("NOTES"), "the old bytes") << nth;
    EXPECT_FALSE(FileExists(fixture.root() / "NOTES.tmp")) << nth;
  }
  {
    FileFaultAt fault(1);
    EXPECT_FALSE(DeleteFile(path));
  }
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(DeleteFile(path));
  EXPECT_TRUE(DeleteFile(path));  // no longer there: deleted already
  EXPECT_FALSE(FileExists(path));
}

// A NAME.tmp a killed run left is replaced; a link planted there is never written through.
TEST(FileReplacement, AStaleTemporaryFileIsReplacedAPlantedLinkRefused) {
  FixtureDir fixture;
  const auto path = fixture.root() / "PARAM1";
  fixture.WriteFile("PARAM1.tmp", "half a file");
  ASSERT_TRUE(ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(fixture.ReadFile("PARAM1"), "new");
  EXPECT_FALSE(FileExists(fixture.root() / "PARAM1.tmp"));

  const auto target = fixture.root() / "elsewhere";
  fixture.WriteFile("elsewhere", "not to be touched");
  std::filesystem::create_symlink(target, fixture.root() / "PARAM1.tmp");
  EXPECT_FALSE(ReplaceFileAtomically(path, "through the link"));
  EXPECT_EQ(fixture.ReadFile("elsewhere"), "not to be touched");
  EXPECT_EQ(fixture.ReadFile("PARAM1"), "new");
}

// The start removes the temporary files of the suite's own files, and no other file.
// The start looks through the folder only; a backup copy cut short goes with the next copy of
// its file.
TEST(FileReplacement, TheSuitesLeftoverTemporaryFilesOnlyAreRemoved) {
  FixtureDir fixture;
  std::filesystem::create_directories(fixture.dir().BackupDir());
  for (const char* name : {"MASTER.tmp", "PATDAT3.tmp", "glucoplan.conf.tmp", "backup/FREEP2.20260101-101010.tmp",
                           "notes.tmp", "backup/mine.tmp", "FREEP2"}) {
    fixture.WriteFile(name, "x");
  }
  ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
  for (const char* gone : {"MASTER.tmp", "PATDAT3.tmp", "glucoplan.conf.tmp"}) {
    EXPECT_FALSE(FileExists(fixture.root() / gone)) << gone;
  }
  EXPECT_TRUE(FileExists(fixture.root() / "backup/FREEP2.20260101-101010.tmp"));
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "FREEP2", "y"));
  EXPECT_FALSE(FileExists(fixture.root() / "backup/FREEP2.20260101-101010.tmp"));
  EXPECT_EQ(fixture.Backups("FREEP2"), std::vector<std::string>{"x"});
  for (const char* kept : {"notes.tmp", "backup/mine.tmp"}) EXPECT_TRUE(FileExists(fixture.root() / kept)) << kept;
}

// A new file is its owner's only and a new folder too, whatever the umask; a file replaced,
// alone or with another, keeps the mode it had.
TEST(FileReplacement, NewFilesArePrivateReplacedOnesKeepTheirMode) {
  const auto mode_of = [](const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  };
  for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
    SCOPED_TRACE(umask);
    FixtureDir fixture;
    const mode_t before = ::umask(umask);
    auto settings = *Settings::Load(fixture.dir().Path(DataDir::SettingsName()));
    settings.Set(kPrinterKey, "lpr");
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(ReplaceFilesTogether(fixture.dir(), {{"PARAM1", "new"}, {"FREEP1", "new"}}));
    EXPECT_TRUE(MakePrivateFolder(fixture.root() / "printout" / "deeper"));
    ::chmod(fixture.dir().Path("PARAM1").c_str(), 0640);
    EXPECT_TRUE(ReplaceFilesTogether(fixture.dir(), {{"PARAM1", "newer"}, {"FREEP1", "newer"}}));
    ::umask(before);
    EXPECT_EQ(mode_of(fixture.dir().Path(DataDir::SettingsName())), 0600u);
    EXPECT_EQ(mode_of(fixture.dir().Path("FREEP1")), 0600u);
    EXPECT_EQ(mode_of(fixture.dir().Path("PARAM1")), 0640u);
    EXPECT_EQ(mode_of(fixture.root() / "backup"), 0700u);
    EXPECT_EQ(mode_of(BackupCopies(fixture.dir().Path("PARAM1")).at(0)), 0600u);
    EXPECT_EQ(mode_of(fixture.root() / "printout"), 0700u);
    EXPECT_EQ(mode_of(fixture.root() / "printout" / "deeper"), 0700u);
  }
}

// Each overwrite of a patient's or a stock file keeps the version before it in backup/, the
// newest five; other files (the registry, the settings) keep none.
TEST(FileReplacement, OverwritesKeepTheNewestFiveVersions) {
  FixtureDir fixture;
  const auto path = fixture.root() / "FREES2";
  for (int version = 1; version <= 8; ++version) ASSERT_TRUE(ReplaceFileAtomically(path, std::to_string(version)));
  ASSERT_TRUE(ReplaceFileAtomically(path, "8"));  // the same bytes again: nothing more to keep
  EXPECT_EQ(fixture.Backups("FREES2"), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  EXPECT_EQ(fixture.ReadFile("FREES2"), "8");
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "MASTER", std::string(128, 'N')));
  EXPECT_TRUE(fixture.Backups("MASTER").empty());

  for (const char* name : {"PATDAT1", "PATDAT99", "PARAM7", "PARAMS-3", "FREEP12", "FREES5", "TIMES4"}) {
    EXPECT_TRUE(KeepsBackups(name)) << name;
  }
  for (const char* name : {"MASTER", "glucoplan.conf", "PARAM", "PATDAT1.tmp", "PARAMS-", "job-1.txt", "TIMES"}) {
    EXPECT_FALSE(KeepsBackups(name)) << name;
  }
}

// Files replaced together: killed at any call, the next start finds both old or (the pending
// record written) completes both new; a failure before the renames leaves both old.
TEST(FileReplacement, FilesReplacedTogetherAreBothOldOrBothNew) {
  const std::vector<NewContent> change = {{"PARAM4", "new prescription"}, {"FREEP4", "new instructions"}};
  bool finished = false;
  for (int nth = 1; !finished; ++nth) {
    FixtureDir fixture;
    fixture.WriteFile("PARAM4", "old prescription");
    fixture.WriteFile("FREEP4", "old instructions");
    finished = !RunKilledAtCall(nth, [&] { (void)ReplaceFilesTogether(fixture.dir(), change); });
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    const std::string pair = fixture.ReadFile("PARAM4") + "+" + fixture.ReadFile("FREEP4");
    EXPECT_TRUE(pair == "old prescription+old instructions" || pair == "new prescription+new instructions")
        << nth << ": " << pair;
    if (finished) {
      EXPECT_EQ(pair, "new prescription+new instructions");
    }
    for (const char* left : {"PARAM4.tmp", "FREEP4.tmp", "glucoplan.pending", "glucoplan.pending.tmp"}) {
      EXPECT_FALSE(FileExists(fixture.root() / left)) << nth << left;
    }
    // A backup copy cut short goes with the next change of its file.
    ASSERT_TRUE(ReplaceFilesTogether(fixture.dir(), {{"PARAM4", "third"}, {"FREEP4", "third"}}));
    for (const auto& entry : std::filesystem::directory_iterator(fixture.dir().BackupDir())) {
      EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << nth << entry.path();
    }
    ASSERT_LT(nth, 40);
  }
  // A pending record left from another change names other bytes: the part of a file a crash
  // left in PARAM4.tmp is never put in place.
  {
    FixtureDir fixture;
    fixture.WriteFile("PARAM4", "old prescription");
    fixture.WriteFile("glucoplan.pending", "PARAM4 16 0123456789abcdef\nPARAM4\n../PARAM4 1 1\n");
    fixture.WriteFile("PARAM4.tmp", "new presc");
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    EXPECT_EQ(fixture.ReadFile("PARAM4"), "old prescription");
    EXPECT_FALSE(FileExists(fixture.root() / "PARAM4.tmp"));
    EXPECT_FALSE(FileExists(fixture.root() / "glucoplan.pending"));
  }
  // Deletions a record names are finished at the start, for a patient's or stock file only.
  {
    FixtureDir fixture;
    for (const char* name : {"PATDAT4", "FREES2", "glucoplan.conf", "other"}) fixture.WriteFile(name, "x");
    fixture.WriteFile("glucoplan.pending",
                      "PATDAT4 deleted\nFREES2 deleted\nMASTER deleted\nglucoplan.conf deleted\nother deleted\n"
                      "../PATDAT4 deleted\n");
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    EXPECT_FALSE(FileExists(fixture.root() / "PATDAT4"));
    EXPECT_FALSE(FileExists(fixture.root() / "FREES2"));
    for (const char* kept : {"MASTER", "glucoplan.conf", "other"})
      EXPECT_TRUE(FileExists(fixture.root() / kept)) << kept;
    EXPECT_FALSE(FileExists(fixture.root() / "glucoplan.pending"));
  }
  for (int nth = 1; nth <= 12; ++nth) {
    FixtureDir fixture;
    fixture.WriteFile("PARAM4", "old prescription");
    fixture.WriteFile("FREEP4", "old instructions");
    {
      FileFaultAt fault(nth);
      if (ReplaceFilesTogether(fixture.dir(), change)) continue;
    }
    ASSERT_TRUE(FinishInterruptedChanges(fixture.dir()));
    const std::string pair = fixture.ReadFile("PARAM4") + "+" + fixture.ReadFile("FREEP4");
    EXPECT_TRUE(pair == "old prescription+old instructions" || pair == "new prescription+new instructions")
        << nth << ": " << pair;
  }
}

}  // namespace
}  // namespace glucoplan::testing
