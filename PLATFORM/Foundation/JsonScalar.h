#pragma once
// One JSON value as a streaming reader reports it, without a tree: a scalar with the characters
// it was written with, or just the fact that it was an object or array. A view, valid only while
// the reader's callback runs.

#include <cstdint>
#include <string_view>

namespace foundation {

struct JsonScalar {
  enum class Kind : std::uint8_t { string, number, boolean, null, container };
  Kind kind = Kind::null;
  std::string_view text;  // a string's characters (unescaped), or a number as written
  double number = 0;      // a number's value, correctly rounded
  bool boolean = false;
};

}  // namespace foundation
