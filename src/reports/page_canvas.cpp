/*
 * Draws one page on a cairo PDF surface whose bytes AppendBytes gathers in the canvas's own
 * string. Text goes through DisplayText first and is measured and shown in that form, with the
 * faces from Fonts, so Wrap breaks lines by the widths that Text will draw. The drawing methods
 * share one cairo context and set the colour they need themselves. Finish comes last and once: it
 * ends the page, closes the surface and only then hands out the bytes.
 */
#include "reports/page_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>

#include "common/display_text.h"

namespace glucoplan {

namespace {

// Called by cairo whenever it has PDF bytes to write; closure is the string given to the
// constructor. The length is passed on because the data is binary and may hold zero bytes.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, const Rgb& colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// The page font's two faces, made once and kept for the whole run (cairo keeps what it found
// for them). The system's whole font configuration takes longer to read than a page takes to
// draw, so fontconfig is first given one that holds only the folder where fonts-dejavu-core puts
// the page font; when the font is not found there, the system's configuration is used after all.
struct PageFonts {
  cairo_font_face_t* regular;
  cairo_font_face_t* bold;
};

const PageFonts& Fonts() {
  static const PageFonts fonts = [] {
    FcConfig* config = FcConfigCreate();
    static constexpr const char* kFolder =
        "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
        "<cachedir>/var/cache/fontconfig</cachedir></fontconfig>";
    bool found = false;
    if (config != nullptr &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFolder), FcFalse) &&
        FcConfigBuildFonts(config)) {
      FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kPageFontFamily));
      // Both substitutions have to be done before FcFontMatch, which expects a completed pattern.
      FcConfigSubstitute(config, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      FcPattern* match = FcFontMatch(config, pattern, &result);
      FcChar8* family = nullptr;
      // FcFontMatch returns the nearest font it has, which may be of another family, so the name
      // is compared as well. The family string belongs to the match and is read before the match
      // is destroyed.
      found = match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
              std::string_view(reinterpret_cast<const char*>(family)) == kPageFontFamily;
      if (match != nullptr) FcPatternDestroy(match);
      FcPatternDestroy(pattern);
    }
    // Done before the faces are made, because cairo looks fonts up in fontconfig's current
    // configuration.
    if (found) FcConfigSetCurrent(config);  // takes a reference of its own
    if (config != nullptr) FcConfigDestroy(config);
    return PageFonts{cairo_toy_font_face_create(kPageFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
                     cairo_toy_font_face_create(kPageFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)};
  }();
  return fonts;
}

}  // namespace

// The surface keeps the address of pdf_, which is why the class cannot be copied. Errors in cairo
// stick to the context and surface, so nothing is checked here or while drawing; Finish looks
// once.
PageCanvas::PageCanvas(double width, double height) : width_(width), height_(height) {
  surface_ = cairo_pdf_surface_create_for_stream(AppendBytes, &pdf_, width, height);
  cr_ = cairo_create(surface_);
}

PageCanvas::~PageCanvas() {
  // If Finish was not called, destroying the surface may still write its last bytes; pdf_ is alive
  // until this body ends.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PageCanvas::UseFont(const TextStyle& style) {
  cairo_set_font_face(cr_, style.bold ? Fonts().bold : Fonts().regular);
  cairo_set_font_size(cr_, style.size);
}

double PageCanvas::TextWidth(std::string_view text, const TextStyle& style) {
  UseFont(style);
  const std::string shown = DisplayText(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, shown.c_str(), &extents);
  return extents.x_advance;
}

void PageCanvas::Text(double x, double y, std::string_view text, const TextStyle& style) {
  UseFont(style);
  const std::string shown = DisplayText(text);
  double left = x;
  // With an advance of 30 and x = 100 the text starts at 100, at 85 when centred and at 70 when
  // aligned right.
  if (style.align != Align::kLeft) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, shown.c_str(), &extents);
    left -= style.align == Align::kCentre ? extents.x_advance / 2 : extents.x_advance;
  }
  SetColour(cr_, style.colour);
  cairo_move_to(cr_, left, y);
  cairo_show_text(cr_, shown.c_str());
}

void PageCanvas::Texts(const std::vector<PlacedText>& texts, const TextStyle& style) {
  if (texts.empty()) return;
  UseFont(style);
  // Borrowed from the context, so it is not destroyed here.
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
  std::vector<cairo_glyph_t> run;
  for (const PlacedText& placed : texts) {
    const std::string shown = DisplayText(placed.text);
    double left = placed.x;
    if (style.align != Align::kLeft) {
      cairo_text_extents_t extents;
      cairo_scaled_font_text_extents(font, shown.c_str(), &extents);
      left -= style.align == Align::kCentre ? extents.x_advance / 2 : extents.x_advance;
    }
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // With glyphs null on entry cairo allocates the array, which is freed in each round. A text
    // that cannot be converted adds nothing to the run.
    if (cairo_scaled_font_text_to_glyphs(font, left, placed.y, shown.data(), static_cast<int>(shown.size()), &glyphs,
                                         &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      run.insert(run.end(), glyphs, glyphs + count);
    }
    cairo_glyph_free(glyphs);
  }
  SetColour(cr_, style.colour);
  cairo_show_glyphs(cr_, run.data(), static_cast<int>(run.size()));
}

std::vector<std::string> PageCanvas::Wrap(std::string_view text, double width, const TextStyle& style) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t blank = text.find(' ', start);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The test for an empty line lets an overlong first word through without pushing an empty line
    // before it. If "one two" fits but "one two three" does not, the lines are "one two" and
    // "three".
    if (!line.empty() && TextWidth(longer, style) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void PageCanvas::FillBox(double x, double y, double w, double h, const Rgb& colour) {
  SetColour(cr_, colour);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

void PageCanvas::CellGrid(double x, double y, double w, double h, int columns, int rows,
                          const std::vector<Rgb>& colours) {
  // With too few colours nothing is drawn, not even the partings; surplus colours are ignored.
  if (columns <= 0 || rows <= 0 || colours.size() < static_cast<std::size_t>(columns) * rows) return;
  // One pixel per cell, scaled up without smoothing; then the white partings as lines.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns, rows);
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 stays 255.
    auto channel = [](double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); };
    for (int row = 0; row < rows; ++row) {
      // The stride is in bytes and may be longer than the row's pixels, so rows are found by it
      // and not by columns.
      auto* line = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
      for (int column = 0; column < columns; ++column) {
        const Rgb& c = colours[static_cast<std::size_t>(row * columns + column)];
        line[column] = (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
      }
    }
    cairo_surface_mark_dirty(image);
    // The clip and the scaling must be undone before the partings, which are placed in page
    // points.
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, w / columns, h / rows);
    cairo_set_source_surface(cr_, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }
  cairo_surface_destroy(image);
  // The partings as thin boxes in one path: boxes are quicker to make than strokes.
  const double thickness = std::min({0.8, 0.25 * w / columns, 0.25 * h / rows});
  SetColour(cr_, {1, 1, 1});
  // A cell 10 points wide and high gets lines of 0.8, one of 2 points gets 0.5, so the lines
  // cannot swallow small cells. Running to columns inclusive also draws the outer edges, half of
  // each line lying outside the box.
  for (int column = 0; column <= columns; ++column) {
    cairo_rectangle(cr_, x + w * column / columns - thickness / 2, y, thickness, h);
  }
  for (int row = 0; row <= rows; ++row) cairo_rectangle(cr_, x, y + h * row / rows - thickness / 2, w, thickness);
  cairo_fill(cr_);
}

void PageCanvas::OutlineBox(double x, double y, double w, double h, const Rgb& colour, double line_width) {
  SetColour(cr_, colour);
  cairo_set_line_width(cr_, line_width);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_stroke(cr_);
}

void PageCanvas::Rule(double x1, double x2, double y, const Rgb& colour, double thickness) {
  FillBox(x1, y - thickness / 2, x2 - x1, thickness, colour);
}

void PageCanvas::Dot(double x, double y, double radius, const Rgb& colour) {
  SetColour(cr_, colour);
  // Starts a path of its own; otherwise the arc would be joined by a line to the point where the
  // last text ended.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x, y, radius, 0, 6.283185307179586);
  cairo_fill(cr_);
}

std::string PageCanvas::Finish(std::string_view title) {
  const std::string title_text = DisplayText(title);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title_text.c_str());
  // The context's status covers all drawing up to here and is read before the surface is closed.
  // Closing it writes the rest of the PDF, so pdf_ is complete, and a failed write known, only
  // afterwards.
  cairo_show_page(cr_);
  const bool drawn = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface_);
  if (!drawn || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return {};
  return pdf_;
}

}  // namespace glucoplan

// fontconfig holds the parts of a pattern by offsets rather than pointers, so the leak checker of
// the sanitized build takes the patterns cairo keeps for the page font for lost; they are not.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The leak checker calls these two functions by name when it is built in; this option stops it
// from listing the suppressions it used.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
