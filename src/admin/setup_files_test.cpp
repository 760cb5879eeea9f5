#include <gtest/gtest.h>

#include "admin/setup_files.h"

namespace glucoplan {
namespace {

// Up to twelve patients are listed one by one, the rest counted on one line: the question stays
// on one screen with 99 patients.
TEST(SetupFiles, TheEarlierPatientsFitOnOneScreen) {
  struct Case {
    int patients;
    const char* last_listed;  // the line after the last patient's, or "" when all are listed
  };
  const Case kCases[] = {{1, ""},
                         {12, ""},
                         {13, "      ... and the files of 1 more patient"},
                         {99, "      ... and the files of 87 more patients"}};
  for (const Case& c : kCases) {
    std::vector<EarlierPatient> patients;
    for (int n = 1; n <= c.patients; ++n)
      patients.push_back({n, "Patient " + std::to_string(n), {"PATDAT" + std::to_string(n)}});
    const auto lines = SetupMoveLines(true, patients);
    const int listed = std::min(c.patients, kEarlierPatientsListed);
    const bool counted = *c.last_listed != '\0';
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 + listed + counted + 5)) << c.patients;
    EXPECT_LE(lines.size() + 1, 25u) << c.patients;  // and the answer row
    EXPECT_EQ(lines[3], "   1  Patient 1                       PATDAT1");
    EXPECT_EQ(lines[static_cast<std::size_t>(3 + listed + counted)], "") << c.patients;
    if (counted) {
      EXPECT_EQ(lines[static_cast<std::size_t>(3 + listed)], c.last_listed);
    }
    EXPECT_EQ(lines.back(), "Move them and go on with setup ( Y or N )");
  }
}

}  // namespace
}  // namespace glucoplan
