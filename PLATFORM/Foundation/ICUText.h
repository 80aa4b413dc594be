#pragma once
// Conversions between our UTF-8 text and ICU's UTF-16 strings, for the ICU-backed date code.
// Invalid UTF-8 becomes U+FFFD, which matches no pattern field and no zone name.

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace foundation {

inline icu::UnicodeString toICUString(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string fromICUString(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

}  // namespace foundation
