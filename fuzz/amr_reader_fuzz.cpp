// libFuzzer target over the voice file readers: the input is taken as a received AMR file
// (and, from the same bytes, as a recorded WAV) and converted into a scratch stream.
// Built by tools/fuzz-amr.sh, not by the main build.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "CLASS/CHAT/TOOL/CONVERT/AmrWavConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  for (int asWave = 0; asWave < 2; ++asWave) {
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    std::FILE* out = std::tmpfile();
    if (in && out) {
      const ConversionResult r = asWave ? encodeWaveStream(in, out, 1, 16) : decodeAmrStream(in, out);
      if (r.ok() != (r.frames > 0)) __builtin_trap();  // success always means frames
    }
    if (in) std::fclose(in);
    if (out) std::fclose(out);
  }
  return 0;
}
