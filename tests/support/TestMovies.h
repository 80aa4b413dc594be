#pragma once
// Test support: small MP4 files, each frame a solid colour whose blue names its index, so a test
// can tell which frame it was shown after a lossy encode (frameIndexOfPixel reads it back). Any
// thread but the main one for the readers' waits; writing is fine anywhere.

#include "Media/MovieFile.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Blue steps between frame indexes: wide enough that the encode's rounding never crosses one.
inline constexpr int kFrameBlueStep = 40;
inline constexpr int kFrameIndexes = 7;  // 0 to 6, then round again

inline media::PixelBuffer solidFrame(int width, int height, int index) {
  media::PixelBuffer f{width, height, width * 4, {}};
  f.bytes.resize(static_cast<std::size_t>(f.bytesPerRow) * height);
  for (std::size_t i = 0; i < f.bytes.size(); i += 4) {
    f.bytes[i] = static_cast<std::uint8_t>(kFrameBlueStep * (index % kFrameIndexes));
    f.bytes[i + 1] = 0x20;
    f.bytes[i + 2] = 0x10;
    f.bytes[i + 3] = 0xFF;
  }
  return f;
}

// The frame index a shown pixel (0xAARRGGBB) names.
inline std::uint32_t frameIndexOfPixel(std::uint32_t pixel) {
  return static_cast<std::uint32_t>(std::lround(static_cast<double>(pixel & 0xFF) / kFrameBlueStep));
}

inline bool writeTestMovie(const std::string& path, int frames, int fps = 100, int width = 16, int height = 16,
                           media::MovieTransform transform = {}) {
  std::vector<media::PixelBuffer> list;
  for (int i = 0; i < frames; ++i) list.push_back(solidFrame(width, height, i));
  return media::writeMovie(path, {width, height, fps, transform}, list);
}

// How many frames the movie at `path` decodes to; -1 when it opens as no movie.
inline int countMovieFrames(const std::string& path) {
  auto reader = media::MovieReader::open(path);
  if (!reader || !reader->hasVideoTrack()) return -1;
  int count = 0;
  while (reader->copyNextFrame()) ++count;
  return count;
}

}  // namespace testsupport
