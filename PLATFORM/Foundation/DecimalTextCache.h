#pragma once
// A number text's value, read again only when the text changed: models whose decimal-text fields
// every quote tick reads keep one per field, so a tick parses only what it changed. The fields are
// public and anyone may set them, so each read checks the text. A value; the thread of its model.

#include "Foundation/Decimal.h"

#include <string>
#include <string_view>

namespace foundation {

class DecimalTextCache {
 public:
  using Reader = Decimal (*)(std::string_view text);

  // `text` read with `read`; every caller of one cache passes the same reader.
  const Decimal& valueOf(std::string_view text, Reader read) {
    if (!known_ || text_ != text) remember(text, read(text));
    return value_;
  }
  // `value` is what the reader makes of `text` (a result just computed and printed).
  void remember(std::string_view text, const Decimal& value) {
    text_.assign(text);
    value_ = value;
    known_ = true;
  }

 private:
  std::string text_;
  Decimal value_;
  bool known_ = false;
};

}  // namespace foundation
