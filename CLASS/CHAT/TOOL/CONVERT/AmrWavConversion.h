#pragma once
// File-to-file conversion between recorded WAV (8000 Hz, 16-bit mono) and AMR-NB at
// 12.2 kbit/s over opencore-amrnb. Stateless: one codec state per call, fixed buffers,
// safe to run on any thread. A failed conversion leaves no output file behind: output is
// written to a temporary file beside the destination and renamed into place on success.

#include <cstdint>
#include <cstdio>
#include <string>

struct ConversionResult {
  std::int32_t frames = 0;  // frames produced; 0 on every failure
  std::string error;        // empty on success

  bool ok() const { return error.empty(); }
};

// Encodes the WAV at `wavPath` into a new AMR file at `amrPath` (replacing an older one).
ConversionResult EncodeWAVEFileToAMRFile(const std::string& wavPath, const std::string& amrPath,
                                         int channels, int bitsPerSample);

// Decodes the AMR file at `amrPath` into a new WAV file at `wavPath` (replacing an older one).
ConversionResult DecodeAMRFileToWAVEFile(const std::string& amrPath, const std::string& wavPath);

// The same over open streams; `out` must be seekable. On failure `out` holds a partial file
// that the caller discards.
ConversionResult encodeWaveStream(std::FILE* in, std::FILE* out, int channels, int bitsPerSample);
ConversionResult decodeAmrStream(std::FILE* in, std::FILE* out);
