#pragma once
// The movie files of this build. Linux has no camera framework here, so recordings use a small
// container of our own: a header (size, frame rate, the track's preferred transform) and raw
// 32-bit BGRA frames. The reader plays the part of an asset reader over the video track, the
// export that of a medium-quality re-encode (half the size). Readers take any bytes and check
// every length against the file. Stateless functions; a reader belongs to one thread at a time.

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

// A video track's preferred transform (a, b, c, d of the affine matrix).
struct MovieTransform {
  int a = 1, b = 0, c = 0, d = 1;
};

struct MovieInfo {
  int width = 0;
  int height = 0;
  int framesPerSecond = 0;
  MovieTransform transform;
};

// One decoded frame: premultiplied BGRA rows (what a 32-bit little-endian, alpha-first bitmap reads).
struct PixelBuffer {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  std::vector<std::uint8_t> bytes;
};

bool writeMovie(const std::string& path, const MovieInfo& info, const std::vector<PixelBuffer>& frames);

class MovieReader {
 public:
  // None when the file is missing or is no movie of ours (the reader's error).
  static std::optional<MovieReader> open(const std::string& path);

  // A movie with no frames or no size has no video track.
  bool hasVideoTrack() const { return info_.width > 0 && info_.height > 0 && frameCount_ > 0; }
  const MovieInfo& info() const { return info_; }
  double nominalFrameRate() const { return info_.framesPerSecond; }
  double minFrameDuration() const { return info_.framesPerSecond > 0 ? 1.0 / info_.framesPerSecond : 0; }
  std::uint32_t frameCount() const { return frameCount_; }
  // The next frame; none at the end or where the file is cut short.
  std::optional<PixelBuffer> copyNextFrame();

 private:
  MovieInfo info_;
  std::uint32_t frameCount_ = 0;
  std::uint32_t read_ = 0;
  std::shared_ptr<std::ifstream> in_;
};

enum class MovieExportStatus { Completed, Failed };

// The medium preset applies to any movie with a video track.
bool movieExportPresetCompatible(const std::string& source);
// Writes `destination` at half the size, frame by frame; fails when the source cannot be read or
// the destination exists or cannot be written (an export never overwrites).
MovieExportStatus exportMovieMediumQuality(const std::string& source, const std::string& destination);

}  // namespace media
