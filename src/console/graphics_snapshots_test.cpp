#include "console/graphics_snapshots.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "fixture.h"

namespace glucoplan {
namespace {

struct PngReader {
  std::string_view bytes;
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(reader->bytes.begin(), length, data);
    reader->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }
};

TEST(GraphicsSnapshots, EachNewScreenBecomesTheNextPicture) {
  testing::FixtureDir fixture;
  const auto dir = fixture.root() / "pictures";
  GraphicsSnapshots snapshots(dir);
  ASSERT_FALSE(snapshots.Prepare());
  GraphicsScreen screen;
  screen.Point(0, 0);
  screen.Point(639, 199);
  snapshots.Take(screen, "ZPLOT");
  snapshots.Take(screen, "ZPLOT");  // unchanged at the next wait: no second picture
  screen.Print("A");
  snapshots.Take(screen, "ZANALYS");
  EXPECT_EQ(snapshots.taken(), 2);
  EXPECT_FALSE(snapshots.first_problem());
  EXPECT_TRUE(FileExists(dir / "002-ZANALYS.png"));
  EXPECT_FALSE(FileExists(dir / "003-ZANALYS.png"));

  // 640 x 400, each scan line doubled: point (0, 0) is pixels (0, 0) and (0, 1).
  auto bytes = ReadWholeFile(dir / "001-ZPLOT.png");
  ASSERT_TRUE(bytes);
  PngReader reader{*bytes};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader);
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 640);
  EXPECT_EQ(cairo_image_surface_get_height(image), 400);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const auto pixel = [&](int x, int y) {
    const auto* at = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
    return *at & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 1), 0xFFFFFFu);
  EXPECT_EQ(pixel(0, 2), 0u);
  EXPECT_EQ(pixel(1, 0), 0u);
  EXPECT_EQ(pixel(639, 398), 0xFFFFFFu);
  EXPECT_EQ(pixel(639, 399), 0xFFFFFFu);
  cairo_surface_destroy(image);
}

TEST(GraphicsSnapshots, AFolderThatCannotBeUsedIsNamed) {
  testing::FixtureDir fixture;
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "plain-file", "x"));
  GraphicsSnapshots snapshots(fixture.root() / "plain-file");
  const auto problem = snapshots.Prepare();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("plain-file"), std::string::npos);
}

}  // namespace
}  // namespace glucoplan
