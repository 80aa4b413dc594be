#include "UIKit/Drawing/JpegRowEncode.h"

#include "UIKit/Drawing/PixbufSurface.h"
#include "UIKit/Drawing/PngRowReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace ui {
namespace {

struct JpegErrors {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void jumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void quiet(j_common_ptr) {}

void quietErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.pub);
  errors.pub.error_exit = jumpOut;
  errors.pub.output_message = quiet;  // warnings are still counted
}

// The libjpeg calls sit in functions whose frames hold nothing to unwind, as its errors jump.

// A JPEG read a row at a time from bytes in memory.
struct JpegSource {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  bool created = false;
  ~JpegSource() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

bool startDecompress(JpegSource& source, const std::vector<std::uint8_t>& bytes) {
  source.info.err = &source.errors.pub;
  quietErrors(source.errors);
  if (setjmp(source.errors.jump)) return false;
  jpeg_create_decompress(&source.info);
  source.created = true;
  jpeg_mem_src(&source.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&source.info, TRUE);
  // Colour only: gdk-pixbuf widens grey and converts CMYK its own way.
  if (source.info.jpeg_color_space != JCS_YCbCr && source.info.jpeg_color_space != JCS_RGB) return false;
  source.info.out_color_space = JCS_RGB;
  // libjpeg's defaults otherwise, as gdk-pixbuf's loader keeps them: its pixels, to the byte.
  jpeg_start_decompress(&source.info);
  return source.info.output_components == 3 && source.errors.pub.num_warnings == 0;
}

// A damaged or cut-short picture warns (libjpeg makes up the rest): left to gdk-pixbuf's load.
bool readRow(JpegSource& source, JSAMPLE* row) {
  if (setjmp(source.errors.jump)) return false;
  JSAMPROW rows[1] = {row};
  return jpeg_read_scanlines(&source.info, rows, 1) == 1 && source.errors.pub.num_warnings == 0;
}

// A JPEG written into a string as it is made.
struct JpegSink {
  jpeg_compress_struct info{};
  JpegErrors errors{};
  jpeg_destination_mgr destination{};
  bool created = false;
  std::string out;
  JOCTET buffer[4096];
  ~JpegSink() {
    if (created) jpeg_destroy_compress(&info);
  }
};

JpegSink& sinkOf(j_compress_ptr info) { return *static_cast<JpegSink*>(info->client_data); }
void startBuffer(j_compress_ptr info) {
  auto& sink = sinkOf(info);
  sink.destination.next_output_byte = sink.buffer;
  sink.destination.free_in_buffer = sizeof sink.buffer;
}
boolean flushBuffer(j_compress_ptr info) {
  auto& sink = sinkOf(info);
  sink.out.append(reinterpret_cast<const char*>(sink.buffer), sizeof sink.buffer);
  startBuffer(info);
  return TRUE;
}
void endBuffer(j_compress_ptr info) {
  auto& sink = sinkOf(info);
  sink.out.append(reinterpret_cast<const char*>(sink.buffer), sizeof sink.buffer - sink.destination.free_in_buffer);
}

// The settings of gdk-pixbuf's JPEG save: libjpeg's defaults at the quality, nothing else.
bool startCompress(JpegSink& sink, int width, int height, int quality) {
  sink.info.err = &sink.errors.pub;
  quietErrors(sink.errors);
  if (setjmp(sink.errors.jump)) return false;
  jpeg_create_compress(&sink.info);
  sink.created = true;
  sink.info.client_data = &sink;
  sink.destination.init_destination = startBuffer;
  sink.destination.empty_output_buffer = flushBuffer;
  sink.destination.term_destination = endBuffer;
  sink.info.dest = &sink.destination;
  sink.info.image_width = JDIMENSION(width);
  sink.info.image_height = JDIMENSION(height);
  sink.info.input_components = 3;
  sink.info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&sink.info);
  jpeg_set_quality(&sink.info, quality, TRUE);
  jpeg_start_compress(&sink.info, TRUE);
  return true;
}

bool writeRow(JpegSink& sink, JSAMPLE* row) {
  if (setjmp(sink.errors.jump)) return false;
  JSAMPROW rows[1] = {row};
  return jpeg_write_scanlines(&sink.info, rows, 1) == 1;
}

bool finishCompress(JpegSink& sink) {
  if (setjmp(sink.errors.jump)) return false;
  jpeg_finish_compress(&sink.info);
  return true;
}

std::optional<std::string> pngAsJpeg(const std::vector<std::uint8_t>& bytes, int quality) {
  PngRowReader reader(bytes);
  if (!reader.begin()) return std::nullopt;
  auto sink = std::make_unique<JpegSink>();
  if (!startCompress(*sink, reader.width(), reader.height(), quality)) return std::nullopt;
  std::vector<unsigned char> straight(reader.rowBytes());
  std::vector<JSAMPLE> rgb(std::size_t(reader.width()) * 3);
  for (int y = 0; y < reader.height(); ++y) {
    if (!reader.rows(straight.data(), 1)) return std::nullopt;
    JSAMPLE* row = straight.data();
    if (reader.hasAlpha()) {
      straightRowOverWhite(straight.data(), rgb.data(), reader.width());
      row = rgb.data();
    }
    if (!writeRow(*sink, row)) return std::nullopt;
  }
  if (!finishCompress(*sink)) return std::nullopt;
  return std::move(sink->out);
}

std::optional<std::string> jpegAsJpeg(const std::vector<std::uint8_t>& bytes, int quality) {
  // A camera photo tagged as turned is turned by the whole decode.
  if (pixbufOrientationFromBytes(bytes) != 1) return std::nullopt;
  auto source = std::make_unique<JpegSource>();
  if (!startDecompress(*source, bytes)) return std::nullopt;
  const int width = int(source->info.output_width), height = int(source->info.output_height);
  auto sink = std::make_unique<JpegSink>();
  if (!startCompress(*sink, width, height, quality)) return std::nullopt;
  std::vector<JSAMPLE> row(std::size_t(width) * 3);
  for (int y = 0; y < height; ++y)
    if (!readRow(*source, row.data()) || !writeRow(*sink, row.data())) return std::nullopt;
  if (!finishCompress(*sink)) return std::nullopt;
  return std::move(sink->out);
}

}  // namespace

void straightRowOverWhite(const std::uint8_t* rgba, std::uint8_t* rgb, int width) {
  for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
    const unsigned a = rgba[3];
    // Premultiplied as a surface keeps it, then c + (255 - a).
    for (int c = 0; c < 3; ++c) rgb[c] = std::uint8_t(std::min(255u, (rgba[c] * a + 127) / 255 + 255 - a));
  }
}

std::optional<std::string> jpegFromEncodedRows(const std::vector<std::uint8_t>& bytes, int quality) {
  quality = std::clamp(quality, 1, 100);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return jpegAsJpeg(bytes, quality);
  return pngAsJpeg(bytes, quality);
}

}  // namespace ui
