// libFuzzer target over the media layer's readers: the input is taken as a voice file (WAV or
// AMR) whose length a player would report, and as a movie file (MP4 and whatever GStreamer's
// decoders recognise) that a chat video's cover, preview and player would open and read. Replays
// the voice and the movie corpora in the main build.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "PLATFORM/Media/MediaFiles.h"
#include "PLATFORM/Media/MovieFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto seconds = media::mediaDurationOfBytes(bytes);
  if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) __builtin_trap();  // a length is a length

  static const std::string path =
      (std::filesystem::temp_directory_path() / ("media-fuzz-" + std::to_string(::getpid()) + ".mp4")).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  if (auto reader = media::MovieReader::open(path)) {
    const auto& info = reader->info();
    if (!std::isfinite(info.durationSeconds) || info.durationSeconds < 0) __builtin_trap();
    if (reader->hasVideoTrack() && (info.width <= 0 || info.height <= 0 || info.framesPerSecond <= 0)) __builtin_trap();
    for (int i = 0; i < 50; ++i) {
      const auto frame = reader->copyNextFrame();
      if (!frame) break;
      if (frame->bytes.size() < static_cast<std::size_t>(frame->bytesPerRow) * frame->height) __builtin_trap();
    }
  }
  std::filesystem::remove(path);
  return 0;
}
