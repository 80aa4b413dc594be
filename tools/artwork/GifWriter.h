#pragma once
// A small animated-GIF writer for the artwork generator: one global palette, one optional
// transparent index, the same delay for every frame, looping for ever. LZW-coded as the format
// requires (8-bit codes to start). Plain function; any thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace artwork {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  std::array<Rgb, 256> palette{};
  int transparentIndex = -1;  // none when negative
  int delayCentiseconds = 10;
  std::vector<std::vector<uint8_t>> frames;  // width * height palette indices each
};

// False when the file cannot be written.
bool writeGif(const std::string& path, const GifAnimation& animation);

}  // namespace artwork
