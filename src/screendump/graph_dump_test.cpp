// What a graph of the suite looks like on paper: the pictures of the dumps of a whole screen
// against the graph's own picture.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/data_dir.h"
#include "console/graphics_picture.h"
#include "console/printed_paper.h"
#include "fixture.h"
#include "graph_fixture.h"
#include "graphics/graphics_screen.h"
#include "graphs/glucose_graphs.h"
#include "png_image.h"
#include "screendump/print_screen_routine.h"

namespace glucoplan {
namespace {

constexpr std::uint32_t kInk = 0;  // black on the paper; on the screen's picture white is ink

// The preview's dot (x, y) is ink at every one of its pixels.
bool DotInk(const testing::PngImage& paper, int x, int y) {
  for (int py = 0; py < kPreviewDotHeight; ++py) {
    for (int px = 0; px < kPreviewDotWidth; ++px) {
      if (paper.Pixel(x * kPreviewDotWidth + px, y * kPreviewDotHeight + py) != kInk) return false;
    }
  }
  return true;
}

int InkPixels(const testing::PngImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.Pixel(x, y) == kInk;
  }
  return count;
}

// The whole way: the suite installed with the screen dump, ZPLOT's graph of before-breakfast
// values on the screen (and in --snapshots), Print Screen with the left and with the right Shift.
TEST(GraphDump, ThePaperOfAGraphIsItsPictureTurnedOrJoinedInPairs) {
  testing::FixtureDir fixture;
  testing::AddGraphPatient(fixture);
  ASSERT_TRUE(ReplaceFileAtomically(fixture.root() / "glucoplan.conf", "screen_dump = on\n"));
  const auto pictures = fixture.root() / "pictures";
  ASSERT_EQ(
      testing::RunSuiteWithSnapshots(fixture, "5\n01/22/86\n02/10/86\n1\n2\n\n<PRTSC-L><PRTSC-R>xx0\n0\nY\n", pictures),
      0);
  const auto shots = testing::FilesWithExtension(pictures, ".png");
  ASSERT_EQ(shots.size(), 1u);  // the graph: the only graphics screen of the run
  EXPECT_EQ(shots[0].filename(), "001-ZPLOT.png");
  const auto snapshot = testing::PngImage::Read(*ReadWholeFile(shots[0]));
  ASSERT_TRUE(snapshot);
  const auto lit = [&](int x, int y) { return snapshot->Pixel(x, y) != 0; };

  // The jobs are the routine's bytes for the graph ZPLOT draws from these days.
  const auto dir = fixture.root() / "printout";
  GraphicsScreen graph;
  DrawGlucosesByDate(graph, testing::SampleGraphData(), 2, kAllWeekdays);
  EXPECT_TRUE(*ReadWholeFile(shots[0]) == *GraphicsScreenPng(graph));
  std::vector<std::string> expected_jobs;
  for (std::uint8_t flags : {kLeftShift, kRightShift}) {
    ScreenDumpState state;
    std::string job;
    ASSERT_EQ(HandlePrintScreen(state, PrintScreenPress{6, flags, graph.memory()},
                                [&](std::uint8_t byte) {
                                  job += static_cast<char>(byte);
                                  return true;
                                }),
              DumpOutcome::kPrinted);
    expected_jobs.push_back(job);
  }
  std::vector<std::string> jobs;
  for (const auto& path : testing::FilesWithExtension(dir, ".prn")) jobs.push_back(*ReadWholeFile(path));
  std::sort(jobs.begin(), jobs.end());  // the names of jobs made within one second do not sort by time
  std::sort(expected_jobs.begin(), expected_jobs.end());
  EXPECT_TRUE(jobs == expected_jobs);  // (whole jobs of bytes are too long to print)

  std::vector<testing::PngImage> previews;
  for (const auto& path : testing::FilesWithExtension(dir, ".png")) {
    previews.push_back(*testing::PngImage::Read(*ReadWholeFile(path)));
  }
  ASSERT_EQ(previews.size(), 2u);
  std::sort(previews.begin(), previews.end(), [](const auto& a, const auto& b) { return a.height() > b.height(); });
  const testing::PngImage& large = previews[0];
  const testing::PngImage& small = previews[1];
  // Eight inches across; LARGE a whole page of 11 inches (its 80 lines and the 19 line feeds),
  // the small picture its 25 lines of 8/72 inch.
  EXPECT_EQ(large.width(), 8 * kPreviewPixelsPerInch);
  EXPECT_EQ(large.height(), 11 * kPreviewPixelsPerInch);
  EXPECT_EQ(small.width(), 8 * kPreviewPixelsPerInch);
  EXPECT_EQ(small.height(), 25 * 8 * kPreviewDotHeight);

  // LARGE, after 6 blanks: the picture turned a quarter clockwise, its doubled scan lines the
  // printer's columns. Small, after 13 blanks: upright, each pair of points one dot.
  int large_dots = 0;
  for (int row = 0; row < kPictureWidth; ++row) {
    for (int column = 0; column < kPictureHeight; ++column) {
      const bool ink = lit(row, kPictureHeight - 1 - column);
      large_dots += ink;
      ASSERT_EQ(DotInk(large, 36 + column, row), ink) << "LARGE column " << column << " row " << row;
    }
  }
  int small_dots = 0;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int column = 0; column < kGraphicsWidth / 2; ++column) {
      const bool ink = lit(2 * column, 2 * y) || lit(2 * column + 1, 2 * y);
      small_dots += ink;
      ASSERT_EQ(DotInk(small, 78 + column, y), ink) << "small column " << column << " row " << y;
    }
  }
  // And nothing else on the paper.
  const int dot_pixels = kPreviewDotWidth * kPreviewDotHeight;
  EXPECT_GT(large_dots, 1000);
  EXPECT_EQ(InkPixels(large), large_dots * dot_pixels);
  EXPECT_EQ(InkPixels(small), small_dots * dot_pixels);
}

TEST(GraphDump, ThePicturesTakeTheirSizeOnPaper) {
  GraphicsScreen full;
  full.FilledBox(0, 0, 639, 199);
  struct Case {
    std::uint8_t flags;
    double left, width, height;  // inches
  };
  const Case kCases[] = {
      {kLeftShift, 0.6, 400 / 60.0, 640 / 72.0},   // about 6.7 x 8.9
      {kRightShift, 1.3, 320 / 60.0, 200 / 72.0},  // about 5.3 x 2.8
  };
  for (const Case& c : kCases) {
    ScreenDumpState state;
    std::string job;
    HandlePrintScreen(state, PrintScreenPress{6, c.flags, full.memory()}, [&](std::uint8_t byte) {
      job += static_cast<char>(byte);
      return true;
    });
    const PrintedPaper paper = ReadPrinterCodes(job);
    int left = paper.width(), right = -1, bottom = -1;
    for (int y = 0; y < paper.height(); ++y) {
      for (int x = 0; x < paper.width(); ++x) {
        if (!paper.DotAt(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_DOUBLE_EQ(left / 60.0, c.left);
    EXPECT_DOUBLE_EQ((right - left + 1) / 60.0, c.width);
    EXPECT_DOUBLE_EQ((bottom + 1) / 72.0, c.height);
  }
}

}  // namespace
}  // namespace glucoplan
