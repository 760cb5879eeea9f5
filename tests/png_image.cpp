/*
 * Decodes PNG bytes held in memory through cairo, which pulls them in pieces from a callback, and
 * keeps the decoded surface so that single pixels can be looked up.
 */
#include "png_image.h"

#include <cairo.h>

#include <algorithm>

namespace glucoplan::testing {

namespace {

struct PngReader {
  std::string_view bytes;
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // A piece is delivered whole or not at all, so a file cut short ends as a read error.
    if (reader->bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(reader->bytes.begin(), length, data);
    reader->bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  }
};

}  // namespace

std::optional<PngImage> PngImage::Read(std::string_view bytes) {
  PngReader reader{bytes};
  std::shared_ptr<cairo_surface_t> surface(cairo_image_surface_create_from_png_stream(&PngReader::Read, &reader),
                                           cairo_surface_destroy);
  // Grey and colour files alike come back as 32 bits a pixel.
  const cairo_format_t format = cairo_image_surface_get_format(surface.get());
  // Cairo returns a surface even on failure, never null, so the status has to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
      (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)) {
    return std::nullopt;
  }
  PngImage image;
  image.data_ = cairo_image_surface_get_data(surface.get());
  image.stride_ = cairo_image_surface_get_stride(surface.get());
  image.width_ = cairo_image_surface_get_width(surface.get());
  image.height_ = cairo_image_surface_get_height(surface.get());
  // The pixel pointer stays valid only while this surface lives; copies of the image share it.
  image.surface_ = std::move(surface);
  return image;
}

std::uint32_t PngImage::Pixel(int x, int y) const {
  // The stride counts bytes, so the row is found before the cast to pixels. The mask drops the top
  // byte: 0xFF336699 becomes 0x336699.
  return reinterpret_cast<const std::uint32_t*>(data_ + y * stride_)[x] & 0xFFFFFF;
}

}  // namespace glucoplan::testing
