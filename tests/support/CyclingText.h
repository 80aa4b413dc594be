#pragma once
// A text of `n` bytes counting up from `from` and wrapping every 23, so that neighbouring bytes
// differ and a copy or search off by one byte shows.

#include <cstddef>
#include <string>

namespace testsupport {

inline std::string cyclingText(std::size_t n, char from) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += static_cast<char>(from + i % 23);
  return out;
}

}  // namespace testsupport
