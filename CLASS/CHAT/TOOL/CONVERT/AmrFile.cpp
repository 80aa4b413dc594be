#include "AmrFile.h"

#include <cmath>

int myround(double x) { return static_cast<int>(x + 0.5); }

std::int32_t caclAMRFrameSize(std::uint8_t header) {
  const unsigned type = (header & 0x78u) >> 3;
  if (type >= amrEncodeMode.size()) return 0;
  const double rate = amrEncodeMode[type];
  return myround(myround(rate / kAmrFramesPerSecond / 8) + 0.5);
}

AmrFrameRead ReadAMRFrame(std::FILE* stream, AmrFrame& frame, std::int32_t& frameSize) {
  frame.fill(0);
  frameSize = 0;
  const int header = std::fgetc(stream);
  if (header == EOF) return AmrFrameRead::End;
  const std::int32_t size = caclAMRFrameSize(static_cast<std::uint8_t>(header));
  if (size == 0) return AmrFrameRead::UnknownType;
  frame[0] = static_cast<std::uint8_t>(header);
  const std::size_t payload = static_cast<std::size_t>(size) - 1;
  if (std::fread(frame.data() + 1, 1, payload, stream) != payload) return AmrFrameRead::Truncated;
  frameSize = size;
  return AmrFrameRead::Frame;
}
