#include "UIKit/Drawing/JpegDecode.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace ui {
namespace {

struct JpegQuietErrors {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

// A damaged file is the caller's to report (it falls back to gdk-pixbuf's load, which logs).
void jpegQuietExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegQuietErrors*>(info->err)->jump, 1); }
void jpegQuietMessage(j_common_ptr) {}

struct JpegReader {
  std::FILE* file = nullptr;
  jpeg_decompress_struct info{};
  JpegQuietErrors errors{};
  bool created = false;
  std::vector<JSAMPLE> row;
  ~JpegReader() {
    if (created) jpeg_destroy_decompress(&info);
    if (file) std::fclose(file);
  }
};

// Reads every row into `surface`; false on a damaged file. Everything with a destructor lives in
// the reader, so the long jump out of libjpeg skips none.
bool readJpegInto(JpegReader& reader, cairo_surface_t* surface) {
  jpeg_decompress_struct& info = reader.info;
  if (setjmp(reader.errors.jump)) return false;
  jpeg_read_header(&info, TRUE);
  if (info.image_width != JDIMENSION(cairo_image_surface_get_width(surface)) ||
      info.image_height != JDIMENSION(cairo_image_surface_get_height(surface)))
    return false;
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: info.out_color_space = JCS_GRAYSCALE; break;
    case JCS_YCbCr:
    case JCS_RGB: info.out_color_space = JCS_RGB; break;
    default: return false;  // CMYK and the like: gdk-pixbuf's own conversion
  }
  // libjpeg's defaults otherwise, as gdk-pixbuf's loader keeps them: its pixels, to the byte.
  jpeg_start_decompress(&info);
  const int channels = info.output_components;
  if (channels != 3 && channels != 1) return false;
  reader.row.resize(std::size_t(info.output_width) * std::size_t(channels));
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {reader.row.data()};
    const JDIMENSION y = info.output_scanline;
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
    auto* q = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    const JSAMPLE* p = reader.row.data();
    for (JDIMENSION x = 0; x < info.output_width; ++x, p += channels) {
      const std::uint32_t r = p[0], g = channels == 3 ? p[1] : p[0], b = channels == 3 ? p[2] : p[0];
      q[x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::shared_ptr<cairo_surface_t> decodeJpegWhole(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  JpegReader reader;
  reader.file = std::fopen(path.c_str(), "rb");
  if (!reader.file) return nullptr;
  unsigned char magic[3] = {};
  if (std::fread(magic, 1, 3, reader.file) != 3 || magic[0] != 0xFF || magic[1] != 0xD8 || magic[2] != 0xFF)
    return nullptr;
  std::rewind(reader.file);
  reader.info.err = jpeg_std_error(&reader.errors.pub);
  reader.errors.pub.error_exit = jpegQuietExit;
  reader.errors.pub.output_message = jpegQuietMessage;
  jpeg_create_decompress(&reader.info);
  reader.created = true;
  jpeg_stdio_src(&reader.info, reader.file);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  if (!readJpegInto(reader, surface)) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_mark_dirty(surface);
  return std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

}  // namespace ui
