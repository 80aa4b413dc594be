#include "Foundation/Currency.h"

#include "Foundation/ICUText.h"

#include <unicode/ucurr.h>

#include <cctype>
#include <utility>
#include <vector>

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

namespace {

struct Facts {
  int fractionDigits = 2;
  std::string symbol;
};

Facts lookUp(const std::string& normalized) {
  Facts facts{2, normalized};
  if (normalized.size() != 3) return facts;
  const std::u16string wide = currencyUtf16(normalized);
  if (!currencyIsKnown(wide)) return facts;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t digits = ucurr_getDefaultFractionDigits(wide.c_str(), &status);
  if (U_SUCCESS(status) && digits >= 0) facts.fractionDigits = digits;
  status = U_ZERO_ERROR;
  UBool isChoice = false;
  int32_t length = 0;
  const UChar* name = ucurr_getName(wide.c_str(), "en", UCURR_SYMBOL_NAME, &isChoice, &length, &status);
  if (U_SUCCESS(status) && name && length > 0) facts.symbol = fromICUString(icu::UnicodeString(name, length));
  return facts;
}

// Money texts ask on every tick, and ICU's lookups cost more than the text itself: each thread
// keeps what it learnt. Codes come from the server, so only a few are kept.
const Facts& factsOf(std::string_view code) {
  constexpr size_t kKept = 32;
  thread_local std::vector<std::pair<std::string, Facts>> known;
  thread_local Facts passing;
  std::string normalized = Currency::normalizedCode(code);
  for (const auto& [c, facts] : known)
    if (c == normalized) return facts;
  Facts facts = lookUp(normalized);
  if (known.size() >= kKept) return passing = std::move(facts);
  known.emplace_back(std::move(normalized), std::move(facts));
  return known.back().second;
}

}  // namespace

int Currency::fractionDigits(std::string_view code) { return factsOf(code).fractionDigits; }

std::string Currency::symbol(std::string_view code) { return factsOf(code).symbol; }

}  // namespace foundation
