#include "CATEGORY/NSString+Addition.h"

#include "Foundation/ICUText.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <memory>

namespace {

constexpr std::string_view kEmailPattern = R"(\b([a-zA-Z0-9%_.+\-]+)@([a-zA-Z0-9.\-]+?\.[a-zA-Z]{2,6})\b)";
constexpr std::string_view kPhonePattern = R"(^1\d{10}$)";
constexpr std::string_view kNicknamePattern = "^[a-zA-Z0-9_\u4E00-\u9FA5]+$";
constexpr std::string_view kWebAddressPattern =
    R"(\bhttps?://[a-zA-Z0-9\-.]+(?::(\d+))?(?:(?:/[a-zA-Z0-9\-._?,'+\&%$=~*!():@\\]*)+)?)";

// White space and line breaks as the text system counts them: the Z categories, tab to carriage
// return, and U+0085.
bool isWhitespaceOrNewline(UChar32 c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isDecimalDigit(UChar32 c) { return u_charType(c) == U_DECIMAL_DIGIT_NUMBER; }

// The text without the characters `strip` accepts at either end.
template <class Strip>
icu::UnicodeString trimmed(const icu::UnicodeString& text, Strip strip) {
  int32_t start = 0;
  int32_t end = text.length();
  while (start < end && strip(text.char32At(start))) start = text.moveIndex32(start, 1);
  while (end > start) {
    const int32_t previous = text.moveIndex32(end, -1);
    if (!strip(text.char32At(previous))) break;
    end = previous;
  }
  return icu::UnicodeString(text, start, end - start);
}

std::string trimmedText(std::string_view text) {
  return foundation::fromICUString(trimmed(foundation::toICUString(text), isWhitespaceOrNewline));
}

enum class Match { whole, anywhere };

bool matches(std::string_view pattern, std::string_view text, Match match, uint32_t flags = 0) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(foundation::toICUString(pattern), flags, parseError, status));
  if (U_FAILURE(status)) return false;
  const icu::UnicodeString subject = foundation::toICUString(text);
  std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
  if (U_FAILURE(status)) return false;
  const bool found = match == Match::whole ? matcher->matches(status) : matcher->find(0, status);
  return U_SUCCESS(status) && found;
}

}  // namespace

// Absence and emptiness ---

bool isNilOrEmptyForString(const std::optional<std::string>& text) { return !text || text->empty(); }

bool isNilOrEmptyForString(const boost::json::value* object) {
  if (!object || object->is_null()) return true;
  return object->is_string() && object->get_string().empty();
}

std::string stringByReplaceNullString(const std::optional<std::string>& text) {
  return text ? trimmedText(*text) : std::string();
}

std::string stringByReplaceNullString(const boost::json::value* object) {
  if (!object || !object->is_string()) return {};
  return trimmedText(object->get_string());
}

std::string stringNotNil(std::string_view text) { return trimmedText(text); }

bool isBlankString(std::string_view text) { return trimmedText(text).empty(); }

std::string replaceLineFeedCharacter(std::string_view text) {
  std::string result = trimmedText(text);
  for (char& c : result) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return result;
}

// Validation ---

bool isValidateEmail(std::string_view text) { return matches(kEmailPattern, text, Match::whole); }

std::string removeSufferEmail(std::string_view text) {
  std::string result(text);
  if (!isValidateEmail(text)) return result;
  const std::string suffix(text.substr(text.rfind('@')));
  for (auto at = result.find(suffix); at != std::string::npos; at = result.find(suffix, at)) result.erase(at, suffix.size());
  return result;
}

bool isValidatePhoneNum(std::string_view text) { return predicate(kPhonePattern, text); }

bool predicate(std::string_view pattern, std::string_view text) {
  return matches(pattern, text, Match::anywhere, UREGEX_CASE_INSENSITIVE);
}

bool isValidateNickname(std::string_view text) { return matches(kNicknamePattern, text, Match::whole); }

bool isVailidAllNumbers(std::string_view text) {
  return trimmed(foundation::toICUString(text), isDecimalDigit).isEmpty();
}

bool isValidUrl(const std::optional<std::string>& text) {
  if (!text) return false;
  if (foundation::toICUString(*text).length() > 4 && text->starts_with("www.")) {
    return matches(kWebAddressPattern, "http://" + *text, Match::whole);
  }
  return matches(kWebAddressPattern, *text, Match::whole);
}

// Weighted lengths ---

std::int64_t stringCharLength(std::string_view text) {
  const icu::UnicodeString units = foundation::toICUString(text);
  std::int64_t length = 0;
  for (int32_t i = 0; i < units.length(); ++i) length += units.charAt(i) < 0x80 ? 1 : 2;
  return length;
}

std::int64_t numberOfStringInByte(std::string_view text) {
  const icu::UnicodeString units = foundation::toICUString(text);
  std::int64_t length = 0;
  for (int32_t i = 0; i < units.length(); ++i) {
    const char16_t unit = units.charAt(i);
    length += unit > 0x4E00 && unit < 0x9FFF ? 2 : 1;
  }
  return length;
}

std::int64_t integerNumberConvertByMixString(std::string_view text) {
  const icu::UnicodeString units = foundation::toICUString(text);
  std::int64_t blanks = 0, ascii = 0, other = 0;
  for (int32_t i = 0; i < units.length(); ++i) {
    const char16_t unit = units.charAt(i);
    if (unit == u' ' || unit == u'\t') {
      ++blanks;
    } else if (unit < 0x80) {
      ++ascii;
    } else {
      ++other;
    }
  }
  if (ascii == 0 && other == 0) return 0;
  return other + (ascii + blanks + 1) / 2;
}

std::string subStringByByteWithIndex(std::string_view text, std::int64_t limit) {
  const icu::UnicodeString units = foundation::toICUString(text);
  std::int64_t weight = 0;
  for (int32_t i = 0; i < units.length(); ++i) {
    weight += units.charAt(i) >= 256 ? 2 : 1;
    if (weight >= limit) {
      // Both halves of a surrogate pair go together: half a character is no text.
      const int32_t end = U16_IS_LEAD(units.charAt(i)) && i + 1 < units.length() ? i + 2 : i + 1;
      return foundation::fromICUString(icu::UnicodeString(units, 0, end));
    }
  }
  return {};
}
