#pragma once
// One JSON value as a streaming reader reports it, without a tree: a scalar with the characters
// it was written with, or just the fact that it was an object or array. A view, valid only while
// the reader's callback runs.

#include "Foundation/DoubleFromLiteral.h"

#include <cstdint>
#include <string_view>

namespace foundation {

struct JsonScalar {
  enum class Kind : std::uint8_t { string, number, boolean, null, container };
  Kind kind = Kind::null;
  std::string_view text;  // a string's characters (unescaped), or a number as written
  bool boolean = false;

  // A number's value, correctly rounded; worked out only when asked, as most prices are read as text.
  double number() const { return fromLiteral ? doubleFromLiteral(text).value_or(parsed) : parsed; }

  // Set by the reader: the parser's own reading, exact unless the number has a fraction or exponent.
  double parsed = 0;
  bool fromLiteral = false;
};

}  // namespace foundation
