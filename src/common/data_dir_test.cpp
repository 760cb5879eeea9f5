#include "common/data_dir.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace glucoplan::testing {
namespace {

// Whichever call of a replacement fails (the write of the new bytes, the rename), the file keeps
// its old bytes and no temporary file is left; a delete that fails leaves the file.
TEST(FileFaults, AFailedChangeLeavesTheOldFile) {
  FixtureDir fixture;
  const auto path = fixture.root() / "NOTES";
  ASSERT_TRUE(ReplaceFileAtomically(path, "the old bytes"));
  for (int nth : {1, 2}) {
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

}  // namespace
}  // namespace glucoplan::testing
