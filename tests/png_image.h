// A PNG file read back for tests of the pictures: its size and the colour of each pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

namespace glucoplan::testing {

class PngImage {
 public:
  // nullopt when the bytes are not a PNG file.
  static std::optional<PngImage> Read(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB

 private:
  std::shared_ptr<cairo_surface_t> surface_;
  const unsigned char* data_ = nullptr;
  int stride_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace glucoplan::testing
