#pragma once
// Voice bytes for the chat tests that send a recording: `frames` of 12.2 kbit/s AMR-NB (20 ms
// each), every frame's payload one repeated byte.

#include <string>

namespace resttest {

inline std::string amrFrames(int frames) {
  std::string amr = "#!AMR\n";
  for (int f = 0; f < frames; ++f) {
    amr += static_cast<char>(0x3C);
    amr += std::string(31, static_cast<char>(f * 7));
  }
  return amr;
}

}  // namespace resttest
