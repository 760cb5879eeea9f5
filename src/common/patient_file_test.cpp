/*
 * Exercises patient data files and the registry on real files in a temporary directory. Most tests
 * write a whole patient file from an in-memory image, open it, and then read or write single
 * records through the open handle. The damage tests put files of wrong length or content in place
 * and expect a problem with an exact reason. The test of replaced days compares raw bytes instead,
 * so it also notices a change outside the days it wrote.
 */
#include "common/patient_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/record_codec.h"
#include "common/registry_file.h"
#include "fixture.h"

namespace glucoplan {
namespace {

// Gives each test an empty directory of its own. The process number and the test name are both in
// the path, so tests running at once in several processes do not share files.
class PatientFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("glucoplan-pf-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its directory behind, and process numbers are reused, so old
    // files are cleared before the test starts.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(PatientFileTest, WriteThenReadBack) {
  const DataDir dir(root_);
  const CalendarRecord calendar{1, 1, 86, 0, 1, 1, 1, 86};
  ASSERT_TRUE(WritePatientFile(dir, 3, PatientFileImage(PatientHeader::WithName("Pat One"), calendar)));
  // Two leading records and 2 x 123 day records make 248, or 21080 bytes.
  EXPECT_EQ(std::filesystem::file_size(root_ / "PATDAT3"), 248u * 85u);
  auto file = OpenPatientFile(dir, 3);
  ASSERT_TRUE(file);

  DayRecord day;
  day.saved_month = 1;
  day.insulin_taken[1] = 2.5;
  day.comment = std::string(40, 'x');
  // The window starts at day 1, so day 15 is (15 - 1) x 2 + 3 = record 31, with its second part in
  // record 32.
  ASSERT_TRUE(file->WriteDayRecord(15, calendar, day));
  auto back = file->ReadDayRecord(15, calendar);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, day);
  EXPECT_EQ(file->ReadCalendarRecord().ok(), true);
  EXPECT_EQ(*file->ReadCalendarRecord(), calendar);
  EXPECT_EQ(file->ReadPatientHeader(NameOnly::kYes)->name.substr(0, 7), "Pat One");
  EXPECT_FALSE(file->ReadDayRecord(124, calendar));  // outside the 123 day slots
}

// A range read at once gives what day-by-day reads give, and names the first day not held.
TEST_F(PatientFileTest, RangeOfDaysReadsAsDayByDay) {
  const DataDir dir(root_);
  const CalendarRecord calendar{1, 1, 86, 0, 1, 1, 1, 86};
  ASSERT_TRUE(WritePatientFile(dir, 3, PatientFileImage(PatientHeader::WithName("Pat One"), calendar)));
  auto file = OpenPatientFile(dir, 3);
  ASSERT_TRUE(file);
  // Days 1 and 123 are the two ends of the window. The days between the four stay blank, so the
  // ranges below mix written and blank days.
  for (int n : {1, 2, 60, 123}) {
    DayRecord day;
    day.saved_month = 1;
    day.glucose[1] = 100 + n;
    // Glucose and comment letter differ from day to day (day 1 has 101 and 'b', day 60 has 160 and
    // 'i'), so a range shifted by a day cannot compare equal.
    day.comment = std::string(40, static_cast<char>('a' + n % 26));
    ASSERT_TRUE(file->WriteDayRecord(n, calendar, day));
  }
  // The whole window, a single day, a written day between two blank ones, and a reversed range,
  // which must succeed with no days.
  for (const auto& [first, last] : {std::pair{1, 123}, {2, 2}, {59, 61}, {5, 4}}) {
    auto range = file->ReadDayRecords(first, last, calendar);
    ASSERT_TRUE(range) << first;
    ASSERT_EQ(range->size(), static_cast<std::size_t>(std::max(0, last - first + 1)));
    for (int n = first; n <= last; ++n) EXPECT_EQ((*range)[n - first], *file->ReadDayRecord(n, calendar)) << n;
  }
  // Days 120 to 123 are held, yet the whole read fails: a range is never returned in part.
  const auto past_end = file->ReadDayRecords(120, 130, calendar);
  ASSERT_FALSE(past_end);
  EXPECT_EQ(past_end.problem().message, "Day 124 is not held in the file PATDAT3.");
  EXPECT_EQ(file->ReadDayRecords(0, 3, calendar).problem().message, "Day 0 is not held in the file PATDAT3.");
}

TEST_F(PatientFileTest, MissingAndDamagedFilesGiveProblems) {
  const DataDir dir(root_);
  auto missing = OpenPatientFile(dir, 4);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.problem().message, "The file PATDAT4 is missing.");

  // A file of any other length than its 248 records is refused when opened, before anything is
  // read or written: one byte short, a single record, far too long (a sparse 300 MB file).
  const CalendarRecord calendar{1, 1, 86, 0, 1, 1, 1, 86};
  // Each round first writes a good file over the damaged one of the round before, then cuts or
  // stretches it to 21079, 85, 21081 or 314572800 bytes.
  for (const std::uintmax_t length : {248u * 85u - 1u, 85u, 248u * 85u + 1u, 300u * 1024u * 1024u}) {
    ASSERT_TRUE(WritePatientFile(dir, 5, PatientFileImage(PatientHeader::WithName("Sized"), calendar)));
    std::filesystem::resize_file(root_ / "PATDAT5", length);
    auto file = OpenPatientFile(dir, 5);
    ASSERT_FALSE(file) << length;
    EXPECT_NE(file.problem().message.find("PATDAT5 is damaged"), std::string::npos) << file.problem().message;
    EXPECT_FALSE(PatientFileImage::Read(dir, 5)) << length;
    EXPECT_EQ(ListedPatientName(dir, 5), "(patient file damaged)");
    EXPECT_EQ(std::filesystem::file_size(root_ / "PATDAT5"), length);  // nothing written
  }
}

TEST(ReplaceDayRecords, RewritesOnlyThoseDaysAndKeepsABackup) {
  testing::FixtureDir fixture;
  fixture.AddPatient(3);
  const CalendarRecord calendar = fixture.Calendar(3);  // January 1986: day numbers 1..123
  // Taken before the replacement, since it is both the base of the expected bytes and what the
  // backup must hold.
  const std::string before = fixture.ReadFile("PATDAT3");
  DayRecord day = testing::SavedDay("1/2/86");
  day.comment = std::string(40, 'x');
  const NumberedDay days[] = {{2, day}, {123, day}};
  ASSERT_TRUE(ReplaceDayRecords(fixture.dir(), 3, calendar, days));

  const std::string after = fixture.ReadFile("PATDAT3");
  const auto encoded = EncodeDayRecord(day);
  const std::string day_bytes = std::string(encoded.part_a.begin(), encoded.part_a.end()) +
                                std::string(encoded.part_b.begin(), encoded.part_b.end());
  // Both replacements put 170 bytes in place of 170, so nothing shifts. Day 123 starts at byte
  // 20910 and ends at 21080, the end of the file.
  std::string expected = before;
  expected.replace(4 * 85, 170, day_bytes);    // day 2: records 5 and 6
  expected.replace(246 * 85, 170, day_bytes);  // day 123: records 247 and 248
  EXPECT_EQ(after, expected);
  const auto backups = BackupCopies(fixture.dir().Path("PATDAT3"));
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(*ReadWholeFile(backups[0]), before);

  // Day 2 is valid and its blank content differs from what is stored, so writing days one by one
  // until the bad one would show in the file.
  const NumberedDay outside[] = {{2, DayRecord::Blank()}, {124, day}};
  EXPECT_FALSE(ReplaceDayRecords(fixture.dir(), 3, calendar, outside));
  EXPECT_EQ(fixture.ReadFile("PATDAT3"), after);  // nothing written
}

TEST_F(PatientFileTest, RegistryCreateOpenAndShortFile) {
  const DataDir dir(root_);
  // Opening must not create a registry where there is none.
  EXPECT_FALSE(OpenRegistry(dir));
  auto created = CreateRegistry(dir);
  ASSERT_TRUE(created);
  EXPECT_EQ(std::filesystem::file_size(root_ / "MASTER"), 128u);
  auto opened = OpenRegistry(dir);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->registry.CountInUse(), 0);
  EXPECT_EQ(opened->registry.mode, 1);
  // Every byte of the registry is checked: a damaged one is refused, never read as a registry
  // of no patients (or of no room) and never rewritten.
  std::string good = EncodeRegistry(Registry::Empty());
  // A copy of the good registry with one byte changed, so that only that byte can be the reason
  // for a refusal.
  const auto with = [&](std::size_t at, char byte) {
    std::string bytes = good;
    bytes[at] = byte;
    return bytes;
  };
  // The pattern is computed, not random, so a failure repeats. Its first 128 bytes are refused for
  // a patient slot, all 4096 for their size, which shows that the size is judged before the
  // content.
  const std::string garbage = [] {
    std::string bytes(4096, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
  }();
  // The reasons also fix the order of the checks: 128 zero bytes have a bad mode too, but the
  // patient slot is what gets reported.
  const struct {
    std::string bytes;
    const char* why;
  } kDamaged[] = {
      {std::string(100, 'N'), "it is shorter than 101 bytes"},
      {std::string(128, '\0'), "a patient slot holds neither Y nor N"},
      {garbage.substr(0, 128), "a patient slot holds neither Y nor N"},
      {garbage, "it is far larger than its format allows"},
      {with(41, 'y'), "a patient slot holds neither Y nor N"},
      {with(99, 100), "its current patient is no patient number"},
      {with(100, 0), "its mode is neither Simple nor Advanced"},
      {with(100, 3), "its mode is neither Simple nor Advanced"},
  };
  for (const auto& c : kDamaged) {
    ASSERT_TRUE(ReplaceFileAtomically(root_ / "MASTER", c.bytes));
    auto damaged = OpenRegistry(dir);
    ASSERT_FALSE(damaged) << c.why;
    EXPECT_EQ(damaged.problem().message, std::string("The file MASTER is damaged (") + c.why + ").");
  }
  // The accepted side of the same limits: current patient 99 where 100 fails, mode 2 where 3
  // fails, and exactly 101 bytes where 100 are too few.
  for (const std::string& bytes : {with(99, 99), with(100, 2), good.substr(0, 101)}) {
    ASSERT_TRUE(ReplaceFileAtomically(root_ / "MASTER", bytes));
    EXPECT_TRUE(OpenRegistry(dir));
  }
}

}  // namespace
}  // namespace glucoplan
