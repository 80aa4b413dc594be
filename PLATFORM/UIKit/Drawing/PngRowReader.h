#pragma once
// A PNG read from its bytes row by row, for the plain kinds whose rows are the picture's straight
// bytes as they stand (8-bit RGB or RGBA, no interlacing, no transparency chunk): what the strip
// drawer and the upload encoder read without a whole decode. Single owner; any thread.

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct png_struct_def png_struct;
typedef struct png_info_def png_info;

namespace ui {

class PngRowReader {
 public:
  // `bytes` must outlive the reader.
  explicit PngRowReader(const std::vector<std::uint8_t>& bytes);
  ~PngRowReader();
  PngRowReader(const PngRowReader&) = delete;
  PngRowReader& operator=(const PngRowReader&) = delete;

  // Reads the header; false for bytes that are no PNG or not of a plain kind.
  bool begin();
  // The next `count` rows into `out`, rowBytes() apart; false when the bytes are damaged or cut
  // short (the reader is then spent).
  bool rows(unsigned char* out, int count);

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasAlpha() const { return alpha_; }
  std::size_t rowBytes() const { return std::size_t(width_) * (alpha_ ? 4 : 3); }

 private:
  static void readBytes(png_struct* png, unsigned char* out, std::size_t count);
  struct Input {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
  };
  Input in_;
  png_struct* png_ = nullptr;
  png_info* info_ = nullptr;
  int width_ = 0, height_ = 0;
  bool alpha_ = false;
};

}  // namespace ui
