#include "UIKit/Drawing/PngRowReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace ui {
namespace {

[[noreturn]] void failRead(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietRead(png_structp, png_const_charp) {}

}  // namespace

void PngRowReader::readBytes(png_struct* png, unsigned char* out, std::size_t count) {
  auto* in = static_cast<Input*>(png_get_io_ptr(png));
  if (in->bytes->size() - in->at < count) png_error(png, "truncated");
  std::memcpy(out, in->bytes->data() + in->at, count);
  in->at += count;
}

// The libpng calls sit in functions with nothing to unwind, as its errors jump.
PngRowReader::PngRowReader(const std::vector<std::uint8_t>& bytes) : in_{&bytes} {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failRead, quietRead);
  if (png_) info_ = png_create_info_struct(png_);
}

PngRowReader::~PngRowReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }

bool PngRowReader::begin() {
  if (!png_ || !info_ || in_.bytes->size() < 8 || png_sig_cmp(in_.bytes->data(), 0, 8) != 0) return false;
  if (setjmp(png_jmpbuf(png_))) return false;
  png_set_read_fn(png_, &in_, readBytes);
  png_read_info(png_, info_);
  png_uint_32 w = 0, h = 0;
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png_, info_, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
  if (depth != 8 || interlace != PNG_INTERLACE_NONE || png_get_valid(png_, info_, PNG_INFO_tRNS)) return false;
  if (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) return false;
  if (w == 0 || h == 0 || w > 32767 || h > 32767) return false;
  width_ = int(w), height_ = int(h), alpha_ = type == PNG_COLOR_TYPE_RGB_ALPHA;
  return true;
}

bool PngRowReader::rows(unsigned char* out, int count) {
  if (setjmp(png_jmpbuf(png_))) return false;
  for (int y = 0; y < count; ++y) png_read_row(png_, out + std::size_t(y) * rowBytes(), nullptr);
  return true;
}

}  // namespace ui
