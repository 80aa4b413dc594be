#pragma once
// The RIFF/WAVE pieces of voice conversion: finding the samples of a recorded WAV (8000 Hz,
// 16-bit linear PCM) by walking its chunks, reading 20 ms frames of samples, and the 48-byte
// header the decoder writes. Readers take hostile files: every chunk length is checked
// against the end of the file and the walk always advances.

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

inline constexpr int kPcmSampleRate = 8000;
inline constexpr std::size_t kPcmFrameSamples = 160;
inline constexpr std::size_t kPcmFrameBytes = kPcmFrameSamples * 2;
inline constexpr std::size_t kWaveHeaderSize = 48;

using PcmFrame = std::array<std::int16_t, kPcmFrameSamples>;

// Positions the stream at the first sample of the "data" chunk and returns that chunk's
// length in bytes. Fails (with `error` set) on a file that is not RIFF/WAVE, a format other
// than linear PCM at 8000 Hz with the given channels and sample width, a chunk length that is
// negative or runs past the end, or no "data" chunk.
std::optional<std::uint32_t> SkipToPCMAudioData(std::FILE* stream, int channels, int bitsPerSample,
                                                std::string& error);

// Reads one frame of 160 little-endian 16-bit mono samples; returns 160, or 0 when fewer
// could be read. Only 1 channel of 16 bits is read (the only form the recorder writes).
std::int32_t ReadPCMFrame(PcmFrame& frame, std::FILE* stream, int channels, int bitsPerSample);

// Writes the 48-byte header for `frames` frames of 160 samples at the stream's position.
bool WriteWAVEFileHeader(std::FILE* stream, std::int32_t frames);
