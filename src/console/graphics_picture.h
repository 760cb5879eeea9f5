// Pictures drawn with cairo: the one place that turns points into an image, for the PNG
// snapshots of the graphics screen, any page that shows a graph, and the previews of the paper
// a job of printer codes makes.
#pragma once

#include <string>

#include "common/result.h"
#include "console/printed_paper.h"
#include "graphics/graphics_screen.h"

typedef struct _cairo cairo_t;

namespace glucoplan {

// Colours as red, green, blue from 0 to 1.
struct PictureColors {
  double ink[3] = {1, 1, 1};    // points that are set: the screen's white
  double paper[3] = {0, 0, 0};  // the screen's black
};

// Each scan line is doubled so that the picture keeps the screen's 4:3 shape.
inline constexpr int kPictureWidth = kGraphicsWidth;
inline constexpr int kPictureHeight = 2 * kGraphicsHeight;

// Paints the screen into the rectangle (0, 0) - (640, 400) of cr's user space, one point as a
// 1 x 2 block.
void PaintGraphicsScreen(cairo_t* cr, const GraphicsScreen& screen, const PictureColors& colors = {});

// The screen as the bytes of a 640 x 400 PNG file; a problem when the picture cannot be made.
Expected<std::string> GraphicsScreenPng(const GraphicsScreen& screen, const PictureColors& colors = {});

// The preview of printed paper: square pixels, 360 to the inch, so that a dot of the printer
// (1/60 by 1/72 inch) is 6 x 5 pixels, black on white.
inline constexpr int kPreviewPixelsPerInch = 360;
inline constexpr int kPreviewDotWidth = kPreviewPixelsPerInch / kPaperDotsPerInch;
inline constexpr int kPreviewDotHeight = kPreviewPixelsPerInch / kPaperNeedlesPerInch;

// The paper as the bytes of a PNG file; a problem when the picture cannot be made (a paper too
// long for one picture, no memory).
Expected<std::string> PaperPng(const PrintedPaper& paper);

}  // namespace glucoplan
