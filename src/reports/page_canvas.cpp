#include "reports/page_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "console/display_text.h"

namespace glucoplan {

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, const Rgb& colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

}  // namespace

PageCanvas::PageCanvas(double width, double height) : width_(width), height_(height) {
  surface_ = cairo_pdf_surface_create_for_stream(AppendBytes, &pdf_, width, height);
  cr_ = cairo_create(surface_);
}

PageCanvas::~PageCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void PageCanvas::UseFont(const TextStyle& style) {
  cairo_select_font_face(cr_, kPageFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, style.size);
}

double PageCanvas::TextWidth(std::string_view text, const TextStyle& style) {
  UseFont(style);
  const std::string shown = DisplayText(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, shown.c_str(), &extents);
  return extents.x_advance;
}

double PageCanvas::Text(double x, double y, std::string_view text, const TextStyle& style) {
  const double w = TextWidth(text, style);
  const std::string shown = DisplayText(text);
  const double left = style.align == Align::kLeft ? x : style.align == Align::kCentre ? x - w / 2 : x - w;
  SetColour(cr_, style.colour);
  cairo_move_to(cr_, left, y);
  cairo_show_text(cr_, shown.c_str());
  return w;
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

void PageCanvas::OutlineBox(double x, double y, double w, double h, const Rgb& colour, double line_width) {
  SetColour(cr_, colour);
  cairo_set_line_width(cr_, line_width);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_stroke(cr_);
}

void PageCanvas::Line(double x1, double y1, double x2, double y2, const Rgb& colour, double line_width, bool dashed) {
  SetColour(cr_, colour);
  cairo_set_line_width(cr_, line_width);
  if (dashed) {
    const double pattern[] = {2.0, 1.5};
    cairo_set_dash(cr_, pattern, 2, 0);
  }
  cairo_move_to(cr_, x1, y1);
  cairo_line_to(cr_, x2, y2);
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void PageCanvas::Dot(double x, double y, double radius, const Rgb& colour) {
  SetColour(cr_, colour);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x, y, radius, 0, 6.283185307179586);
  cairo_fill(cr_);
}

std::string PageCanvas::Finish(std::string_view title) {
  const std::string title_text = DisplayText(title);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title_text.c_str());
  cairo_show_page(cr_);
  const bool drawn = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface_);
  if (!drawn || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return {};
  return pdf_;
}

}  // namespace glucoplan
