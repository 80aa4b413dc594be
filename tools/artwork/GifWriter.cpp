#include "GifWriter.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace artwork {

namespace {

class BitSink {
 public:
  void put(uint32_t code, int bits) {
    acc_ |= code << count_;
    count_ += bits;
    while (count_ >= 8) {
      bytes.push_back(uint8_t(acc_ & 0xff));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  void flush() {
    if (count_ > 0) bytes.push_back(uint8_t(acc_ & 0xff));
    acc_ = 0;
    count_ = 0;
  }
  std::vector<uint8_t> bytes;

 private:
  uint32_t acc_ = 0;
  int count_ = 0;
};

// LZW with 8-bit minimum code size; the table restarts when it reaches 4095 codes.
std::vector<uint8_t> lzw(const std::vector<uint8_t>& pixels) {
  constexpr int kMin = 8;
  constexpr uint32_t kClear = 1u << kMin, kEnd = kClear + 1;
  auto next = std::make_unique<std::array<uint16_t, 256>[]>(4096);
  auto reset = [&] {
    for (int i = 0; i < 4096; ++i) next[i].fill(0);
  };
  reset();
  BitSink sink;
  int codeSize = kMin + 1;
  uint32_t maxCode = kEnd;
  sink.put(kClear, codeSize);
  uint32_t cur = pixels.empty() ? 0 : pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const uint8_t value = pixels[i];
    if (next[cur][value]) {
      cur = next[cur][value];
      continue;
    }
    sink.put(cur, codeSize);
    next[cur][value] = uint16_t(++maxCode);
    if (maxCode >= (1u << codeSize)) ++codeSize;
    if (maxCode == 4095) {
      sink.put(kClear, codeSize);
      reset();
      codeSize = kMin + 1;
      maxCode = kEnd;
    }
    cur = value;
  }
  sink.put(cur, codeSize);
  sink.put(kClear, codeSize);
  sink.put(kEnd, kMin + 1);
  sink.flush();
  return sink.bytes;
}

void put16(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v & 0xff));
  out.push_back(uint8_t(v >> 8 & 0xff));
}

}  // namespace

bool writeGif(const std::string& path, const GifAnimation& a) {
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  put16(out, a.width);
  put16(out, a.height);
  out.push_back(0xF7);  // global table of 256 colours
  out.push_back(uint8_t(a.transparentIndex < 0 ? 0 : a.transparentIndex));
  out.push_back(0);
  for (const Rgb& c : a.palette) out.insert(out.end(), {c.r, c.g, c.b});
  // Loop for ever.
  const uint8_t loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0, 0, 0};
  out.insert(out.end(), std::begin(loop), std::end(loop));
  for (const auto& frame : a.frames) {
    // Each frame replaces the last one completely (disposal: restore to background).
    out.insert(out.end(), {0x21, 0xF9, 0x04, uint8_t(0x08 | (a.transparentIndex >= 0 ? 1 : 0))});
    put16(out, a.delayCentiseconds);
    out.push_back(uint8_t(a.transparentIndex < 0 ? 0 : a.transparentIndex));
    out.push_back(0);
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, a.width);
    put16(out, a.height);
    out.push_back(0);
    out.push_back(8);
    const auto data = lzw(frame);
    for (std::size_t i = 0; i < data.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, data.size() - i);
      out.push_back(uint8_t(n));
      out.insert(out.end(), data.begin() + long(i), data.begin() + long(i + n));
    }
    out.push_back(0);
  }
  out.push_back(0x3B);
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  return std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

}  // namespace artwork
