// Draws the last screen of a Glucoplan transcript (the 25 rows after its last "--- wait" line)
// as a PNG, bright white on blue as the terminal shows the suite, with a picture the suite saved
// (a graph's snapshot) beside it when one is given. Used for the README's picture: see
// make-pictures.sh beside it.
//   screen_picture TRANSCRIPT OUT.png [BESIDE.png]
#include <cairo.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Returns 2 for a wrong argument count, 1 when the transcript holds no screen or a PNG cannot be
// read or written, and 0 once the picture is saved. Painting runs from back to front: black over
// the whole image, the picture beside, the blue screen, then the characters.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: screen_picture TRANSCRIPT OUT.png [BESIDE.png]\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    // Each wait line empties rows, so after the loop they hold just what followed the last one; a
    // transcript without such a line would give its opening lines.
    if (line.rfind("--- wait", 0) == 0) {
      rows.clear();
    } else if (line.rfind("--- end", 0) != 0 && rows.size() < 25) {
      rows.push_back(line);
    }
  }
  if (rows.empty()) {
    std::cerr << "screen_picture: no screen in " << argv[1] << "\n";
    return 1;
  }
  const double cell_width = 10, cell_height = 20, margin = 12;
  const int screen_width = static_cast<int>(80 * cell_width + 2 * margin);
  const int height = static_cast<int>(25 * cell_height + 2 * margin);
  cairo_surface_t* beside = nullptr;
  if (argc == 4) {
    beside = cairo_image_surface_create_from_png(argv[3]);
    // Cairo reports a failed read through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(beside) != CAIRO_STATUS_SUCCESS) {
      std::cerr << "screen_picture: cannot read " << argv[3] << "\n";
      return 1;
    }
  }
  // The extra margin leaves a black strip right of the picture: one 400 pixels wide adds 412 to
  // the 824 of the screen.
  const int beside_width = beside ? cairo_image_surface_get_width(beside) + static_cast<int>(margin) : 0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen_width + beside_width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_paint(cr);
  if (beside) {
    // The graph on black beside the screen, centred on its height.
    const double top = (height - cairo_image_surface_get_height(beside)) / 2.0;
    // A picture taller than the image makes top negative, so it loses the same amount above and
    // below.
    cairo_set_source_surface(cr, beside, screen_width, top);
    cairo_paint(cr);
    cairo_surface_destroy(beside);
  }
  cairo_rectangle(cr, 0, 0, screen_width, height);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.66);  // the PC's blue
  cairo_fill(cr);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 16.5);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // One cell per character: each UTF-8 sequence is drawn in its own cell, so box lines join.
    const std::string& row = rows[r];
    std::size_t col = 0;
    // i counts bytes and col characters; the loop header moves col on, so a skipped blank still
    // takes up its cell.
    for (std::size_t i = 0; i < row.size(); ++col) {
      std::size_t n = 1;
      const unsigned char lead = static_cast<unsigned char>(row[i]);
      // The lead byte gives the length of the sequence: "─" starts with E2, so its three bytes
      // fill one column.
      if (lead >= 0xF0) n = 4; else if (lead >= 0xE0) n = 3; else if (lead >= 0xC0) n = 2;
      const std::string glyph = row.substr(i, n);
      i += n;
      if (glyph == " ") continue;
      const double x = margin + static_cast<double>(col) * cell_width;
      const double y = margin + static_cast<double>(r) * cell_height;
      // Box lines are drawn as lines, so they meet across cells whatever the font's metrics.
      const double cx = x + cell_width / 2, cy = y + cell_height / 2, x1 = x + cell_width, y1 = y + cell_height;
      // Adds a segment to the current path without drawing it; the segments of one glyph are drawn
      // together by cairo_stroke, which also clears the path for the next.
      auto line = [&](double ax, double ay, double bx, double by) {
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
      };
      cairo_set_line_width(cr, 1.5);
      bool drawn = true;
      // d is measured from the centre to each side: with cy = 22 the two lines run at 20 and 24.
      const double d = 2;  // the gap of a double line
      if (glyph == "─") line(x, cy, x1, cy);
      else if (glyph == "│") line(cx, y, cx, y1);
      else if (glyph == "┼") { line(x, cy, x1, cy); line(cx, y, cx, y1); }
      else if (glyph == "├") { line(cx, y, cx, y1); line(cx, cy, x1, cy); }
      else if (glyph == "┤") { line(cx, y, cx, y1); line(x, cy, cx, cy); }
      else if (glyph == "┬") { line(x, cy, x1, cy); line(cx, cy, cx, y1); }
      else if (glyph == "┴") { line(x, cy, x1, cy); line(cx, y, cx, cy); }
      else if (glyph == "┌") { line(cx, cy, x1, cy); line(cx, cy, cx, y1); }
      else if (glyph == "┐") { line(x, cy, cx, cy); line(cx, cy, cx, y1); }
      else if (glyph == "└") { line(cx, y, cx, cy); line(cx, cy, x1, cy); }
      else if (glyph == "┘") { line(cx, y, cx, cy); line(x, cy, cx, cy); }
      else if (glyph == "═") { line(x, cy - d, x1, cy - d); line(x, cy + d, x1, cy + d); }
      else if (glyph == "║") { line(cx - d, y, cx - d, y1); line(cx + d, y, cx + d, y1); }
      else if (glyph == "╔") { line(cx - d, cy - d, x1, cy - d); line(cx - d, cy - d, cx - d, y1);
                               // The second pair turns its corner at (cx + d, cy + d), inside the
                               // first, so the two never cross.
                               line(cx + d, cy + d, x1, cy + d); line(cx + d, cy + d, cx + d, y1); }
      else if (glyph == "╗") { line(x, cy - d, cx + d, cy - d); line(cx + d, cy - d, cx + d, y1);
                               line(x, cy + d, cx - d, cy + d); line(cx - d, cy + d, cx - d, y1); }
      else if (glyph == "╚") { line(cx - d, y, cx - d, cy + d); line(cx - d, cy + d, x1, cy + d);
                               line(cx + d, y, cx + d, cy - d); line(cx + d, cy - d, x1, cy - d); }
      else if (glyph == "╝") { line(cx + d, y, cx + d, cy + d); line(x, cy + d, cx + d, cy + d);
                               line(cx - d, y, cx - d, cy - d); line(x, cy - d, cx - d, cy - d); }
      else if (glyph == "╠") { line(cx - d, y, cx - d, y1); line(cx + d, y, cx + d, cy - d);
                               // The right-hand line breaks between cy - d and cy + d, which
                               // leaves the way open into the side arm.
                               line(cx + d, cy - d, x1, cy - d); line(cx + d, y1, cx + d, cy + d);
                               line(cx + d, cy + d, x1, cy + d); }
      else if (glyph == "╣") { line(cx + d, y, cx + d, y1); line(cx - d, y, cx - d, cy - d);
                               line(x, cy - d, cx - d, cy - d); line(cx - d, y1, cx - d, cy + d);
                               line(x, cy + d, cx - d, cy + d); }
      else if (glyph == "░") {
        // Dots stand 3 pixels apart, and their rows alternate between offsets 2.5 and 1: in the
        // top row of the screen py = 13 gives 13 / 3 = 4, even, so 2.5; py = 16 gives 5, so 1.
        for (double py = y + 1; py < y1; py += 3)
          for (double px = x + ((static_cast<int>(py) / 3) % 2 ? 1 : 2.5); px < x1; px += 3) cairo_rectangle(cr, px, py, 1, 1);
        cairo_fill(cr);
        continue;
      } else drawn = false;
      if (drawn) {
        cairo_stroke(cr);
        continue;
      }
      // The y given here is the baseline, not the top of the cell: 0.78 * 20 = 15.6 pixels down,
      // leaving 4.4 for descenders.
      cairo_move_to(cr, x, y + cell_height * 0.78);
      cairo_show_text(cr, glyph.c_str());
    }
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "screen_picture: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
