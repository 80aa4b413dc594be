#pragma once
// Figures of a chat message as the wire gives them, made safe to lay out and show: a picture's
// stored size and a voice's length. Plain functions.

#include <cmath>
#include <optional>

// A picture side from the wire: a finite length up to kMaxPictureSide, else 0 (no stored size).
inline constexpr double kMaxPictureSide = 100000;
inline double advisoryPictureSide(double side) { return std::isfinite(side) && side > 0 ? std::fmin(side, kMaxPictureSide) : 0; }

// A voice length in seconds from the wire: 0 to 60 (the recorder's longest), else unknown.
inline constexpr double kMaxVoiceSeconds = 60;
inline std::optional<double> advisoryVoiceSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxVoiceSeconds) return std::nullopt;
  return seconds;
}
