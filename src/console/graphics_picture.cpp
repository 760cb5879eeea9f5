/*
 * Turns set points into cairo rectangles, one for each unbroken horizontal run, and encodes
 * pictures as PNG bytes in memory. Screen and paper take the same path: make an image surface,
 * draw on it through a context that ends before encoding, then collect the bytes. A surface that
 * cannot be made or encoded comes back as a FileProblem.
 */
#include "console/graphics_picture.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace glucoplan {

void PaintGraphicsScreen(cairo_t* cr, const GraphicsScreen& screen, const PictureColors& colors) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, colors.paper[0], colors.paper[1], colors.paper[2]);
  cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, colors.ink[0], colors.ink[1], colors.ink[2]);
  // Without antialiasing a pixel gets either ink or paper and no blend of the two, even when the
  // caller has scaled cr.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth;) {
      if (!screen.PointAt(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < kGraphicsWidth && screen.PointAt(x, y)) ++x;
      cairo_rectangle(cr, start, 2.0 * y, x - start, 2.0);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// The closure is the string PngBytes passes in. cairo may hand over the PNG in several pieces, so
// each is appended.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Expected<Surface> NewSurface(cairo_format_t format, int width, int height) {
  Surface surface(cairo_image_surface_create(format, width, height));
  // cairo returns a surface object even on failure, never null, so its status has to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return FileProblem{"The picture could not be made (too large, or out of memory)."};
  }
  return surface;
}

Expected<std::string> PngBytes(cairo_surface_t* surface) {
  std::string bytes;
  const cairo_status_t written = cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
  if (written != CAIRO_STATUS_SUCCESS) {
    return FileProblem{std::string("The picture could not be made: ") + cairo_status_to_string(written) + "."};
  }
  return bytes;
}

}  // namespace

Expected<std::string> GraphicsScreenPng(const GraphicsScreen& screen, const PictureColors& colors) {
  auto surface = NewSurface(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
  if (!surface) return surface.problem();
  {
    Context cr(cairo_create(surface->get()));
    PaintGraphicsScreen(cr.get(), screen, colors);
  }
  return PngBytes(surface->get());
}

// A paper of height 0 still gets a surface one dot row high, 5 pixels, which stays all white.
Expected<std::string> PaperPng(const PrintedPaper& paper) {
  // One bit a pixel keeps a page of paper small: the PNG shows a covered pixel white and an
  // uncovered one black, so the paper is covered and the dots are left uncovered.
  auto surface =
      NewSurface(CAIRO_FORMAT_A1, paper.width() * kPreviewDotWidth, std::max(1, paper.height()) * kPreviewDotHeight);
  if (!surface) return surface.problem();
  {
    Context cr(cairo_create(surface->get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    // SOURCE replaces the alpha of the pixels. With the default OVER, drawing with alpha 0 would
    // change nothing and the dots would stay covered.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_paint(cr.get());
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 0);
    for (int y = 0; y < paper.height(); ++y) {
      for (int x = 0; x < paper.width();) {
        if (!paper.DotAt(x, y)) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < paper.width() && paper.DotAt(x, y)) ++x;
        cairo_rectangle(cr.get(), start * kPreviewDotWidth, y * kPreviewDotHeight, (x - start) * kPreviewDotWidth,
                        kPreviewDotHeight);
      }
    }
    cairo_fill(cr.get());
  }
  return PngBytes(surface->get());
}

}  // namespace glucoplan
