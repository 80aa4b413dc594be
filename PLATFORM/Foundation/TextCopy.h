#pragma once
// Copies a text over another, the cheap way when both have the same length: a quote tick's prices
// mostly keep theirs, and the general assignment's length and overlap handling then cost more
// than the copy. Any thread; the texts must not overlap unless they are the same text.

#include <cstring>
#include <string>
#include <string_view>

namespace foundation {

inline void copyText(std::string& to, std::string_view from) {
  if (to.size() == from.size()) {
    if (!from.empty()) std::memmove(to.data(), from.data(), from.size());
  } else {
    to.assign(from);
  }
}

}  // namespace foundation
