#include "Media/MediaFiles.h"

#include "Foundation/AtomicFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace media {
namespace {

void putLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t readLE(const std::string& data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
  return value;
}

std::optional<double> waveDuration(const std::string& data) {
  if (data.size() < 12 || data.compare(8, 4, "WAVE") != 0) return std::nullopt;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::uint32_t length = readLE(data, at + 4, 4);
    const std::size_t body = at + 8;
    if (data.compare(at, 4, "fmt ") == 0 && length >= 16 && body + 16 <= data.size()) {
      byteRate = readLE(data, body + 8, 4);
    } else if (data.compare(at, 4, "data") == 0) {
      if (byteRate == 0) return std::nullopt;
      const std::size_t available = data.size() - body;
      return static_cast<double>(std::min<std::size_t>(length, available)) / byteRate;
    }
    if (length > data.size() - body) return std::nullopt;
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

std::optional<double> amrDuration(const std::string& data) {
  // Payload bytes of frame types 0 to 7 (4.75 to 12.2 kbit/s) and 8 (comfort noise); 15 is empty.
  static constexpr std::array<int, 16> kPayload = {12, 13, 15, 17, 19, 20, 26, 31, 5, -1, -1, -1, -1, -1, -1, 0};
  std::size_t frames = 0;
  for (std::size_t at = 6; at < data.size();) {
    const int payload = kPayload[(static_cast<unsigned char>(data[at]) >> 3) & 0x0F];
    if (payload < 0 || at + 1 + static_cast<std::size_t>(payload) > data.size()) break;
    at += 1 + static_cast<std::size_t>(payload);
    ++frames;
  }
  return frames * 0.02;
}

}  // namespace

bool writeMonoPcm16Wave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  putLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLE(out, 16, 4);
  putLE(out, 1, 2);  // linear PCM
  putLE(out, 1, 2);  // mono
  putLE(out, static_cast<std::uint32_t>(sampleRate), 4);
  putLE(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
  putLE(out, 2, 2);
  putLE(out, 16, 2);
  out += "data";
  putLE(out, dataBytes, 4);
  for (const std::int16_t s : samples) putLE(out, static_cast<std::uint16_t>(s), 2);
  // Replaced whole, so a link planted at the path is swapped out, never written through.
  return foundation::writeFileAtomically(path, out).ok();
}

std::optional<double> mediaDurationSeconds(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return mediaDurationOfBytes(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

std::optional<double> mediaDurationOfBytes(const std::string& data) {
  if (data.size() >= 12 && data.compare(0, 4, "RIFF") == 0) return waveDuration(data);
  if (data.size() >= 6 && data.compare(0, 6, "#!AMR\n") == 0) return amrDuration(data);
  return std::nullopt;
}

}  // namespace media
