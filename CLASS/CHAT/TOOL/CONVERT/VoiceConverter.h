#pragma once
// Facade of the voice file conversion used by recording and playback: WAV to AMR before a
// voice message is uploaded, AMR to WAV before one is played. Static, stateless, synchronous
// on the calling thread (any thread).

#include <string>

class VoiceConverter {
 public:
  VoiceConverter() = delete;

  // 1 when at least one frame was encoded (the AMR file then exists), else 0.
  static int ConvertWavToAmr(const std::string& wavPath, const std::string& amrSavePath);
  // 1 when at least one frame was decoded (the WAV file then exists), else 0.
  static int ConvertAmrToWav(const std::string& amrPath, const std::string& wavSavePath);
};
