#pragma once
// Test support: small movie files of this build's container, each frame a solid colour that names
// its index (blue = index), so a test can tell which frame it was shown. Any thread.

#include "Media/MovieFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline media::PixelBuffer solidFrame(int width, int height, std::uint8_t blue) {
  media::PixelBuffer f{width, height, width * 4, {}};
  f.bytes.resize(static_cast<std::size_t>(f.bytesPerRow) * height);
  for (std::size_t i = 0; i < f.bytes.size(); i += 4) {
    f.bytes[i] = blue;
    f.bytes[i + 1] = 0x20;
    f.bytes[i + 2] = 0x10;
    f.bytes[i + 3] = 0xFF;
  }
  return f;
}

inline bool writeTestMovie(const std::string& path, int frames, int fps = 100, int width = 8, int height = 4,
                           media::MovieTransform transform = {}) {
  std::vector<media::PixelBuffer> list;
  for (int i = 0; i < frames; ++i) list.push_back(solidFrame(width, height, static_cast<std::uint8_t>(i)));
  return media::writeMovie(path, {width, height, fps, transform}, list);
}

}  // namespace testsupport
