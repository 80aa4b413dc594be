#pragma once
// Movie files: ordinary MP4 (H.264 video, with or without AAC sound), read and written through
// GStreamer. The reader plays the part of an asset reader over the video track (frames as BGRA,
// the track's orientation from its matrix), the writer that of an asset writer (frames turned
// upright by their transform before they are encoded), the export that of a medium-quality
// re-encode (half the size). Whatever the bytes, a reader gives a frame, the end or a failure,
// never a crash. Decoding runs on GStreamer's own threads; a call waits for it, so a reader
// belongs to one thread at a time and is never used on the main thread.

#include <cstdint>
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
  double durationSeconds = 0;  // 0 when the file does not say
};

// One decoded frame: premultiplied BGRA rows (what a 32-bit little-endian, alpha-first bitmap reads).
struct PixelBuffer {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  std::vector<std::uint8_t> bytes;
};

// Encodes the frames (all of `info`'s size) as H.264 in an MP4 at `info.framesPerSecond`, each
// turned by `info.transform` first; an odd last row or column is left out and a side under 16 is
// scaled up to 16. False when a frame does not fit or the file cannot be written.
bool writeMovie(const std::string& path, const MovieInfo& info, const std::vector<PixelBuffer>& frames);

class MovieReader {
 public:
  // None when the file is missing or holds no movie GStreamer can decode (the reader's error).
  static std::optional<MovieReader> open(const std::string& path);
  MovieReader(MovieReader&&) noexcept;
  MovieReader& operator=(MovieReader&&) noexcept;
  ~MovieReader();

  // A movie whose decoder found no picture has no video track.
  bool hasVideoTrack() const { return info_.width > 0 && info_.height > 0; }
  const MovieInfo& info() const { return info_; }
  double nominalFrameRate() const { return info_.framesPerSecond; }
  double minFrameDuration() const { return info_.framesPerSecond > 0 ? 1.0 / info_.framesPerSecond : 0; }
  // The next frame; none at the end or where the file is cut short or broken.
  std::optional<PixelBuffer> copyNextFrame();

  struct Pipeline;

 private:
  MovieReader() = default;
  MovieInfo info_;
  std::unique_ptr<Pipeline> pipeline_;
};

// The first frame of a movie, none when no frame can be read.
std::optional<PixelBuffer> firstFrameOfMovie(const std::string& path, MovieTransform* transform = nullptr);

enum class MovieExportStatus { Completed, Failed };

// The medium preset applies to any movie with a video track.
bool movieExportPresetCompatible(const std::string& source);
// Writes `destination` at half the size; fails when the source cannot be read or the destination
// exists or cannot be written (an export never overwrites, and leaves nothing behind on failure).
MovieExportStatus exportMovieMediumQuality(const std::string& source, const std::string& destination);

}  // namespace media
