// libFuzzer target over the audio layer's length reader: the input is taken as a voice file
// (WAV or AMR) whose length a player would report. Replays the voice corpus in the main build.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "PLATFORM/Media/MediaFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto seconds = media::mediaDurationOfBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) __builtin_trap();  // a length is a length
  return 0;
}
