#include "WaveFile.h"

#include <cstring>

namespace {

std::uint32_t readLe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t readLe16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void putLe32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
void putLe16(std::uint8_t* p, std::uint16_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
}

// Bytes from the stream's position to its end, or -1 when the stream cannot seek.
long remainingBytes(std::FILE* stream) {
  const long here = std::ftell(stream);
  if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(stream);
  if (std::fseek(stream, here, SEEK_SET) != 0 || end < here) return -1;
  return end - here;
}

constexpr std::uint16_t kFormatLinearPcm = 1;

}  // namespace

std::optional<std::uint32_t> SkipToPCMAudioData(std::FILE* stream, int channels, int bitsPerSample,
                                                std::string& error) {
  std::uint8_t riff[12];
  if (std::fread(riff, 1, sizeof riff, stream) != sizeof riff || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  long left = remainingBytes(stream);
  if (left < 0) {
    error = "cannot seek in the WAV file";
    return std::nullopt;
  }
  bool haveFormat = false;
  for (;;) {
    std::uint8_t header[8];
    if (left < 8 || std::fread(header, 1, sizeof header, stream) != sizeof header) {
      error = "no \"data\" chunk";
      return std::nullopt;
    }
    left -= 8;
    const auto length = static_cast<std::int32_t>(readLe32(header + 4));
    if (length < 0) {
      error = "negative chunk length";
      return std::nullopt;
    }
    if (length > left) {
      error = "chunk runs past the end of the file";
      return std::nullopt;
    }
    if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFormat) {
        error = "\"data\" chunk before the \"fmt \" chunk";
        return std::nullopt;
      }
      return static_cast<std::uint32_t>(length);
    }
    long skip = length;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      std::uint8_t fmt[16];
      if (length < 16 || std::fread(fmt, 1, sizeof fmt, stream) != sizeof fmt) {
        error = "short \"fmt \" chunk";
        return std::nullopt;
      }
      if (readLe16(fmt) != kFormatLinearPcm || readLe16(fmt + 2) != channels ||
          readLe32(fmt + 4) != static_cast<std::uint32_t>(kPcmSampleRate) ||
          readLe16(fmt + 14) != bitsPerSample) {
        error = "unsupported WAV format (want 8000 Hz linear PCM of the given channels and width)";
        return std::nullopt;
      }
      haveFormat = true;
      skip -= 16;
      left -= 16;
    }
    // Chunks are padded to an even length; a pad byte missing at the very end is harmless.
    const long pad = (length & 1) && left > skip ? 1 : 0;
    if (std::fseek(stream, skip + pad, SEEK_CUR) != 0) {
      error = "cannot seek in the WAV file";
      return std::nullopt;
    }
    left -= skip + pad;
  }
}

std::int32_t ReadPCMFrame(PcmFrame& frame, std::FILE* stream, int channels, int bitsPerSample) {
  if (channels != 1 || bitsPerSample != 16) return 0;
  std::uint8_t bytes[kPcmFrameBytes];
  if (std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes) return 0;
  for (std::size_t i = 0; i < kPcmFrameSamples; ++i)
    frame[i] = static_cast<std::int16_t>(readLe16(bytes + 2 * i));
  return static_cast<std::int32_t>(kPcmFrameSamples);
}

bool WriteWAVEFileHeader(std::FILE* stream, std::int32_t frames) {
  const auto dataBytes = static_cast<std::uint32_t>(frames) * kPcmFrameBytes;
  std::uint8_t h[kWaveHeaderSize] = {};
  std::memcpy(h, "RIFF", 4);
  putLe32(h + 4, 40 + dataBytes);
  std::memcpy(h + 8, "WAVE", 4);
  std::memcpy(h + 12, "fmt ", 4);
  putLe32(h + 16, 20);  // 16 bytes of format, a zero extension length and two bytes of padding
  putLe16(h + 20, kFormatLinearPcm);
  putLe16(h + 22, 1);
  putLe32(h + 24, kPcmSampleRate);
  putLe32(h + 28, kPcmSampleRate * 2);
  putLe16(h + 32, 2);
  putLe16(h + 34, 16);
  std::memcpy(h + 40, "data", 4);
  putLe32(h + 44, dataBytes);
  return std::fwrite(h, 1, sizeof h, stream) == sizeof h;
}
