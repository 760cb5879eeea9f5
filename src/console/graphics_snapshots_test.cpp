/*
 * Takes pictures into a fixture folder and checks their count, names and pixels, then the message
 * for an unusable folder.
 */
#include "console/graphics_snapshots.h"

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "fixture.h"
#include "png_image.h"

namespace glucoplan {
namespace {

TEST(GraphicsSnapshots, EachNewScreenBecomesTheNextPicture) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "pictures";
  GraphicsSnapshots snapshots(dir);
  // The pictures folder is not there yet, so Prepare has to create it; no value means success.
  ASSERT_FALSE(snapshots.Prepare());
  GraphicsScreen screen;
  screen.Point(0, 0);
  screen.Point(639, 199);
  snapshots.Take(screen, "ZPLOT");
  snapshots.Take(screen, "ZPLOT");  // unchanged at the next wait: no second picture
  // One printed character is enough to make the screen differ from the last picture.
  screen.Print("A");
  snapshots.Take(screen, "ZANALYS");
  EXPECT_EQ(snapshots.taken(), 2);
  EXPECT_FALSE(snapshots.first_problem());
  EXPECT_TRUE(FileExists(dir / "002-ZANALYS.png"));
  EXPECT_FALSE(FileExists(dir / "003-ZANALYS.png"));

  // 640 x 400, each scan line doubled: point (0, 0) is pixels (0, 0) and (0, 1).
  auto bytes = ReadWholeFile(dir / "001-ZPLOT.png");
  ASSERT_TRUE(bytes);
  const auto image = testing::PngImage::Read(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 640);
  EXPECT_EQ(image->height(), 400);
  const auto pixel = [&](int x, int y) { return image->Pixel(x, y); };
  EXPECT_EQ(pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 1), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 2), 0u);
  EXPECT_EQ(pixel(1, 0), 0u);
  EXPECT_EQ(pixel(639, 398), 0xFFFFFFu);
  EXPECT_EQ(pixel(639, 399), 0xFFFFFFu);
}

TEST(GraphicsSnapshots, AFolderThatCannotBeUsedIsNamed) {
  testing::FixtureDir fixture;
  // A plain file already has the name, so no folder can be made there.
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "plain-file", "x"));
  GraphicsSnapshots snapshots(fixture.root() / "plain-file");
  const auto problem = snapshots.Prepare();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("plain-file"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan
