#pragma once
// Text tests and small transformations for optional server texts and form input: emptiness and
// blank checks, trimming, e-mail, phone, nickname and web-address checks, and the width-weighted
// lengths that input limits use. Lengths and positions count UTF-16 units, as the limits were
// defined. No state; any thread.

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Absence and emptiness ---
// True for an absent value, null, or an empty text (not trimmed). A JSON value that is not a text
// or null (a number, a list) is not empty.
bool isNilOrEmptyForString(const std::optional<std::string>& text);
bool isNilOrEmptyForString(const boost::json::value* object);
// "" for an absent value, null or empty text; otherwise the text trimmed of white space and line
// breaks at both ends. A JSON value that is not a text gives "".
std::string stringByReplaceNullString(const std::optional<std::string>& text);
std::string stringByReplaceNullString(const boost::json::value* object);
std::string stringNotNil(std::string_view text);
// True when nothing but white space and line breaks.
bool isBlankString(std::string_view text);
// Trimmed, then every "\r" and "\n" made a space.
std::string replaceLineFeedCharacter(std::string_view text);

// Validation ---
bool isValidateEmail(std::string_view text);
// The local part of a valid e-mail address (every "@" + domain removed); other texts unchanged.
std::string removeSufferEmail(std::string_view text);
// "1" and ten more digits, nothing else.
bool isValidatePhoneNum(std::string_view text);
// True when `pattern` (case-insensitive) matches somewhere in `text`; false for a broken pattern.
bool predicate(std::string_view pattern, std::string_view text);
// Latin letters, digits, "_" and CJK ideographs U+4E00 to U+9FA5; at least one.
bool isValidateNickname(std::string_view text);
// True when nothing is left after removing decimal digits from both ends (so "" is all digits).
bool isVailidAllNumbers(std::string_view text);
// An http or https address; "www." at the start stands for "http://www.".
bool isValidUrl(const std::optional<std::string>& text);

// Weighted lengths ---
// 1 per ASCII unit, 2 per other unit.
std::int64_t stringCharLength(std::string_view text);
// 2 per unit strictly between U+4E00 and U+9FFF, 1 per other unit.
std::int64_t numberOfStringInByte(std::string_view text);
// Non-ASCII units plus half the ASCII ones (blanks included) rounded up; 0 without non-blank units.
std::int64_t integerNumberConvertByMixString(std::string_view text);
// The shortest start of `text` whose weight (2 per unit from U+0100, else 1) reaches `limit`,
// never splitting a character; "" when the whole text weighs less.
std::string subStringByByteWithIndex(std::string_view text, std::int64_t limit);
