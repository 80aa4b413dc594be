#include "Foundation/Currency.h"

#include "Foundation/ICUText.h"

#include <unicode/ucurr.h>

#include <cctype>

namespace foundation {
namespace {

// ICU answers for any three letters; only codes it holds data for count as known.
bool currencyIsKnown(const std::u16string& code) {
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoice = false;
  int32_t length = 0;
  const UChar* name = ucurr_getName(code.c_str(), "en", UCURR_LONG_NAME, &isChoice, &length, &status);
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || !name) return false;
  return std::u16string(name, static_cast<size_t>(length)) != code;
}

std::u16string currencyUtf16(const std::string& code) {
  return std::u16string(code.begin(), code.end());  // codes are ASCII letters
}

}  // namespace

std::string Currency::normalizedCode(std::string_view code) {
  std::string out;
  for (char c : code)
    if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int Currency::fractionDigits(std::string_view code) {
  const std::string normalized = normalizedCode(code);
  if (normalized.size() != 3) return 2;
  const std::u16string wide = currencyUtf16(normalized);
  if (!currencyIsKnown(wide)) return 2;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits = ucurr_getDefaultFractionDigits(wide.c_str(), &status);
  return U_FAILURE(status) || digits < 0 ? 2 : digits;
}

std::string Currency::symbol(std::string_view code) {
  const std::string normalized = normalizedCode(code);
  if (normalized.size() != 3) return normalized;
  const std::u16string wide = currencyUtf16(normalized);
  if (!currencyIsKnown(wide)) return normalized;
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoice = false;
  int32_t length = 0;
  const UChar* name = ucurr_getName(wide.c_str(), "en", UCURR_SYMBOL_NAME, &isChoice, &length, &status);
  if (U_FAILURE(status) || !name || length == 0) return normalized;
  return fromICUString(icu::UnicodeString(name, length));
}

}  // namespace foundation
