#pragma once
// UTF-8 well-formedness, for code that must refuse bytes a text type could not hold.

#include <string_view>

namespace foundation {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUTF8(std::string_view bytes);

}  // namespace foundation
