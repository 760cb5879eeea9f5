#include "common/patient_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/record_codec.h"
#include "common/registry_file.h"
#include "fixture.h"

namespace glucoplan {
namespace {

class PatientFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("glucoplan-pf-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(PatientFileTest, WriteThenReadBack) {
  const DataDir dir(root_);
  auto file = OpenPatientFile(dir, 3, CreateFile::kYes);
  ASSERT_TRUE(file);
  const CalendarRecord calendar{1, 1, 86, 0, 1, 1, 1, 86};
  ASSERT_TRUE(file->WritePatientHeader(PatientHeader::WithName("Pat One")));
  ASSERT_TRUE(file->WriteCalendarRecord(calendar));
  for (int n = 1; n <= 123; ++n) ASSERT_TRUE(file->WriteDayRecord(n, calendar, DayRecord::Blank()));
  EXPECT_EQ(std::filesystem::file_size(root_ / "PATDAT3"), 248u * 85u);

  DayRecord day;
  day.saved_month = 1;
  day.insulin_taken[1] = 2.5;
  day.comment = std::string(40, 'x');
  ASSERT_TRUE(file->WriteDayRecord(15, calendar, day));
  auto back = file->ReadDayRecord(15, calendar);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, day);
  EXPECT_EQ(file->ReadCalendarRecord().ok(), true);
  EXPECT_EQ(*file->ReadCalendarRecord(), calendar);
  EXPECT_EQ(file->ReadPatientHeader(NameOnly::kYes)->name.substr(0, 7), "Pat One");
  EXPECT_FALSE(file->ReadDayRecord(124, calendar));  // outside the 123 day slots
}

TEST_F(PatientFileTest, MissingAndDamagedFilesGiveProblems) {
  const DataDir dir(root_);
  auto missing = OpenPatientFile(dir, 4);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.problem().message, "The file PATDAT4 is missing.");

  {
    auto file = OpenPatientFile(dir, 5, CreateFile::kYes);
    ASSERT_TRUE(file->WritePatientHeader(PatientHeader::WithName("Short File")));
  }
  auto file = OpenPatientFile(dir, 5);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->ReadPatientHeader());
  auto calendar = file->ReadCalendarRecord();
  ASSERT_FALSE(calendar);
  EXPECT_NE(calendar.problem().message.find("PATDAT5 is damaged"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(root_ / "PATDAT5"), 85u);  // the failed read wrote nothing
}

TEST(ReplaceDayRecords, RewritesOnlyThoseDaysAndKeepsABackup) {
  testing::FixtureDir fixture;
  fixture.AddPatient(3);
  const CalendarRecord calendar = fixture.Calendar(3);  // January 1986: day numbers 1..123
  const std::string before = fixture.ReadFile("PATDAT3");
  DayRecord day = testing::SavedDay("1/2/86");
  day.comment = std::string(40, 'x');
  const NumberedDay days[] = {{2, day}, {123, day}};
  ASSERT_TRUE(ReplaceDayRecords(fixture.dir(), 3, calendar, days));

  const std::string after = fixture.ReadFile("PATDAT3");
  const auto encoded = EncodeDayRecord(day);
  const std::string day_bytes = std::string(encoded.part_a.begin(), encoded.part_a.end()) +
                                std::string(encoded.part_b.begin(), encoded.part_b.end());
  std::string expected = before;
  expected.replace(4 * 85, 170, day_bytes);    // day 2: records 5 and 6
  expected.replace(246 * 85, 170, day_bytes);  // day 123: records 247 and 248
  EXPECT_EQ(after, expected);
  EXPECT_EQ(fixture.ReadFile("PATDAT3.BAK"), before);

  const NumberedDay outside[] = {{2, DayRecord::Blank()}, {124, day}};
  EXPECT_FALSE(ReplaceDayRecords(fixture.dir(), 3, calendar, outside));
  EXPECT_EQ(fixture.ReadFile("PATDAT3"), after);  // nothing written
}

TEST_F(PatientFileTest, RegistryCreateOpenAndShortFile) {
  const DataDir dir(root_);
  EXPECT_FALSE(OpenRegistry(dir));
  auto created = CreateRegistry(dir);
  ASSERT_TRUE(created);
  EXPECT_EQ(std::filesystem::file_size(root_ / "MASTER"), 128u);
  auto opened = OpenRegistry(dir);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->registry.CountInUse(), 0);
  EXPECT_EQ(opened->registry.mode, 1);
  ASSERT_TRUE(ReplaceFileAtomically(root_ / "MASTER", std::string(100, 'N')));
  auto damaged = OpenRegistry(dir);
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.problem().message, "The file MASTER is damaged (it is shorter than 101 bytes).");
}

}  // namespace
}  // namespace glucoplan
