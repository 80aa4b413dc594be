#pragma once
// AMR-NB single-channel storage format: the "#!AMR\n" magic, then frames of one header byte
// and a payload whose size the header's frame type gives. Received files come from other
// users, so every read is bounded by the 32-byte frame buffer and checked for truncation.

#include <array>
#include <cstdint>
#include <cstdio>

inline constexpr char kAmrMagic[] = "#!AMR\n";
inline constexpr std::size_t kAmrMagicSize = 6;
// The largest frame (12.2 kbit/s), header byte included.
inline constexpr std::size_t kAmrMaxFrameSize = 32;
inline constexpr int kAmrFramesPerSecond = 50;

using AmrFrame = std::array<std::uint8_t, kAmrMaxFrameSize>;

// Bit rates of frame types 0 to 7; the other types carry no speech and have no entry.
inline constexpr std::array<int, 8> amrEncodeMode = {4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200};

// The integer part of x + 0.5.
int myround(double x);

// Frame size in bytes, header byte included, of a frame starting with `header`;
// 0 for the types 8 to 15, which have no rate.
std::int32_t caclAMRFrameSize(std::uint8_t header);

enum class AmrFrameRead { Frame, End, Truncated, UnknownType };

// Reads the frame at the stream's position into `frame` (the rest of the buffer is zeroed)
// and its size into `frameSize`. End: no byte left; Truncated: the file ends inside the frame;
// UnknownType: a header of type 8 to 15.
AmrFrameRead ReadAMRFrame(std::FILE* stream, AmrFrame& frame, std::int32_t& frameSize);
