#include "Media/MovieFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace media {

namespace {

constexpr std::array<char, 8> kMagic{'V', 'V', 'Z', 'M', 'O', 'V', '1', '\0'};
constexpr int kMaxSide = 8192;

void putU32(std::ostream& out, std::uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  out.write(reinterpret_cast<const char*>(b), 4);
}

bool getU32(std::istream& in, std::uint32_t& v) {
  unsigned char b[4];
  if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
  v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool getI32(std::istream& in, int& v) {
  std::uint32_t u = 0;
  if (!getU32(in, u)) return false;
  v = static_cast<std::int32_t>(u);
  return true;
}

}  // namespace

bool writeMovie(const std::string& path, const MovieInfo& info, const std::vector<PixelBuffer>& frames) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(kMagic.data(), kMagic.size());
  putU32(out, info.width);
  putU32(out, info.height);
  putU32(out, info.framesPerSecond);
  putU32(out, static_cast<std::uint32_t>(frames.size()));
  for (int v : {info.transform.a, info.transform.b, info.transform.c, info.transform.d})
    putU32(out, static_cast<std::uint32_t>(v));
  const std::size_t rowBytes = static_cast<std::size_t>(info.width) * 4;
  for (const auto& f : frames) {
    if (f.width != info.width || f.height != info.height || f.bytesPerRow < static_cast<int>(rowBytes) ||
        f.bytes.size() < static_cast<std::size_t>(f.bytesPerRow) * f.height)
      return false;
    for (int y = 0; y < f.height; ++y)
      out.write(reinterpret_cast<const char*>(f.bytes.data()) + static_cast<std::size_t>(y) * f.bytesPerRow,
                static_cast<std::streamsize>(rowBytes));
  }
  return static_cast<bool>(out.flush());
}

std::optional<MovieReader> MovieReader::open(const std::string& path) {
  auto in = std::make_shared<std::ifstream>(path, std::ios::binary);
  if (!*in) return std::nullopt;
  std::array<char, 8> magic{};
  if (!in->read(magic.data(), magic.size()) || magic != kMagic) return std::nullopt;
  MovieReader r;
  std::uint32_t w = 0, h = 0, fps = 0, count = 0;
  if (!getU32(*in, w) || !getU32(*in, h) || !getU32(*in, fps) || !getU32(*in, count)) return std::nullopt;
  auto& t = r.info_.transform;
  if (!getI32(*in, t.a) || !getI32(*in, t.b) || !getI32(*in, t.c) || !getI32(*in, t.d)) return std::nullopt;
  if (w > kMaxSide || h > kMaxSide || fps > 240) return std::nullopt;
  r.info_.width = static_cast<int>(w);
  r.info_.height = static_cast<int>(h);
  r.info_.framesPerSecond = static_cast<int>(fps);
  r.frameCount_ = count;
  r.in_ = std::move(in);
  return r;
}

std::optional<PixelBuffer> MovieReader::copyNextFrame() {
  if (!hasVideoTrack() || read_ >= frameCount_) return std::nullopt;
  PixelBuffer f;
  f.width = info_.width;
  f.height = info_.height;
  f.bytesPerRow = info_.width * 4;
  f.bytes.resize(static_cast<std::size_t>(f.bytesPerRow) * f.height);
  if (!in_->read(reinterpret_cast<char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size())))
    return std::nullopt;
  ++read_;
  return f;
}

bool movieExportPresetCompatible(const std::string& source) {
  const auto reader = MovieReader::open(source);
  return reader && reader->hasVideoTrack();
}

MovieExportStatus exportMovieMediumQuality(const std::string& source, const std::string& destination) {
  std::error_code ec;
  if (std::filesystem::exists(destination, ec)) return MovieExportStatus::Failed;
  auto reader = MovieReader::open(source);
  if (!reader || !reader->hasVideoTrack()) return MovieExportStatus::Failed;
  MovieInfo out = reader->info();
  out.width = std::max(1, out.width / 2);
  out.height = std::max(1, out.height / 2);
  std::vector<PixelBuffer> frames;
  while (auto f = reader->copyNextFrame()) {
    PixelBuffer half{out.width, out.height, out.width * 4, {}};
    half.bytes.resize(static_cast<std::size_t>(half.bytesPerRow) * half.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        std::memcpy(&half.bytes[static_cast<std::size_t>(y) * half.bytesPerRow + x * 4],
                    &f->bytes[static_cast<std::size_t>(std::min(y * 2, f->height - 1)) * f->bytesPerRow +
                              std::min(x * 2, f->width - 1) * 4],
                    4);
    frames.push_back(std::move(half));
  }
  if (frames.size() != reader->frameCount() || !writeMovie(destination, out, frames)) {
    std::filesystem::remove(destination, ec);
    return MovieExportStatus::Failed;
  }
  return MovieExportStatus::Completed;
}

}  // namespace media
