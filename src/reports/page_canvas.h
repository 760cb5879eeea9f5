// A printed page drawn with cairo into a PDF held in memory: text in the page font (a family
// name looked up through fontconfig), filled and outlined boxes, rules, dots and grids of
// cells, in points from the top left corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace glucoplan {

// The page font: DejaVu Sans (Debian package fonts-dejavu-core).
inline constexpr const char* kPageFontFamily = "DejaVu Sans";

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size = 8;
  bool bold = false;
  Rgb colour;
  Align align = Align::kLeft;
};

class PageCanvas {
 public:
  // One page of width x height points.
  PageCanvas(double width, double height);
  ~PageCanvas();
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }

  // Text with its baseline at y, aligned at x; bytes that are no UTF-8 or control characters are
  // shown as the screens show them.
  void Text(double x, double y, std::string_view text, const TextStyle& style);
  // Many texts of one style at once, each at its own place (quicker than one Text call each).
  struct PlacedText {
    double x;
    double y;
    std::string text;
  };
  void Texts(const std::vector<PlacedText>& texts, const TextStyle& style);
  double TextWidth(std::string_view text, const TextStyle& style);
  // The text broken at blanks into lines no wider than width (a word wider than that stands alone).
  std::vector<std::string> Wrap(std::string_view text, double width, const TextStyle& style);

  void FillBox(double x, double y, double w, double h, const Rgb& colour);
  // A grid of columns x rows coloured cells (colours row by row) filling the box, the cells
  // parted by thin white lines. The cells are one small picture scaled without smoothing, which
  // keeps a page of hundreds of cells small and quick to make.
  void CellGrid(double x, double y, double w, double h, int columns, int rows, const std::vector<Rgb>& colours);
  void OutlineBox(double x, double y, double w, double h, const Rgb& colour, double line_width);
  // A horizontal line from x1 to x2 centred on y (drawn as a thin box: boxes make a page
  // quicker than strokes).
  void Rule(double x1, double x2, double y, const Rgb& colour, double thickness);
  void Dot(double x, double y, double radius, const Rgb& colour);

  // Ends the page. The PDF's bytes; empty when cairo failed.
  std::string Finish(std::string_view title);

 private:
  void UseFont(const TextStyle& style);

  double width_;
  double height_;
  std::string pdf_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace glucoplan
