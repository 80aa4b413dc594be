#pragma once
// Writes a PNG file a band of rows at a time from Cairo ARGB32 pixels, so a large picture never
// needs all its pixels in memory at once. The file holds 8-bit RGBA, un-premultiplied the way
// Cairo's own PNG writer does, so a picture written in bands reads back the same as one written
// whole. Any thread; one writer per file.

#include <cstdint>
#include <cstdio>
#include <string>

namespace ui {

class PngRowWriter {
 public:
  PngRowWriter(const std::string& path, int width, int height);
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // False once the file could not be opened or a write failed; later calls then do nothing.
  bool ok() const { return ok_; }
  // `rows` rows of `width` premultiplied ARGB32 pixels, `stride` bytes apart.
  bool writeRows(const unsigned char* pixels, int stride, int rows);
  // Ends the file; false when it is incomplete (fewer rows than its height) or a write failed.
  // A file this writer opened but could not finish is removed.
  bool finish();

 private:
  struct Png;
  bool fail();

  std::string path_;
  int width_ = 0;
  int height_ = 0;
  int written_ = 0;
  bool ok_ = false;
  bool finished_ = false;
  std::FILE* file_ = nullptr;
  Png* png_ = nullptr;
  unsigned char* row_ = nullptr;
};

}  // namespace ui
