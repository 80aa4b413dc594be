#include "UIKit/Drawing/PngRowWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ui {

struct PngRowWriter::Png {
  png_structp write = nullptr;
  png_infop info = nullptr;
};

namespace {

// Cairo's own un-premultiply, rounded the same way.
void toRgba(const unsigned char* argb, unsigned char* rgba, int width) {
  for (int x = 0; x < width; ++x, argb += 4, rgba += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, argb, sizeof pixel);
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
      continue;
    }
    rgba[0] = static_cast<unsigned char>((((pixel >> 16) & 0xff) * 255 + alpha / 2) / alpha);
    rgba[1] = static_cast<unsigned char>((((pixel >> 8) & 0xff) * 255 + alpha / 2) / alpha);
    rgba[2] = static_cast<unsigned char>(((pixel & 0xff) * 255 + alpha / 2) / alpha);
    rgba[3] = static_cast<unsigned char>(alpha);
  }
}

}  // namespace

PngRowWriter::PngRowWriter(const std::string& path, int width, int height)
    : path_(path), width_(width), height_(height) {
  if (width <= 0 || height <= 0) return;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return;
  png_ = new Png;
  png_->write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png_->write) png_->info = png_create_info_struct(png_->write);
  row_ = static_cast<unsigned char*>(std::malloc(std::size_t(width) * 4));
  if (!png_->info || !row_) return;
  if (setjmp(png_jmpbuf(png_->write))) return;
  png_init_io(png_->write, file_);
  png_set_IHDR(png_->write, png_->info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png_->write, png_->info);
  ok_ = true;
}

PngRowWriter::~PngRowWriter() {
  if (!finished_) finish();
  std::free(row_);
}

bool PngRowWriter::fail() {
  ok_ = false;
  return false;
}

bool PngRowWriter::writeRows(const unsigned char* pixels, int stride, int rows) {
  if (!ok_) return false;
  if (rows < 0 || rows > height_ - written_) return fail();
  if (setjmp(png_jmpbuf(png_->write))) return fail();
  for (int y = 0; y < rows; ++y) {
    toRgba(pixels + std::size_t(y) * std::size_t(stride), row_, width_);
    png_write_row(png_->write, row_);
  }
  written_ += rows;
  return true;
}

bool PngRowWriter::finish() {
  if (finished_) return ok_;
  finished_ = true;
  if (ok_ && written_ != height_) ok_ = false;
  if (ok_ && setjmp(png_jmpbuf(png_->write))) ok_ = false;
  else if (ok_) png_write_end(png_->write, png_->info);
  if (png_) {
    if (png_->write) png_destroy_write_struct(&png_->write, png_->info ? &png_->info : nullptr);
    delete png_;
    png_ = nullptr;
  }
  const bool opened = file_ != nullptr;
  if (opened && std::fclose(file_) != 0) ok_ = false;
  file_ = nullptr;
  if (!ok_ && opened) {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  return ok_;
}

}  // namespace ui
