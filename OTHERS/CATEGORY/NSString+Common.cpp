#include "CATEGORY/NSString+Common.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+JSON.h"
#include "Foundation/Base64.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/ICUText.h"
#include "Foundation/UTF8.h"
#include "RUNINFO/OVSessionState.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using foundation::fromICUString;
using foundation::toICUString;

namespace {

// The whole text matches the ICU pattern ("\d" and "\s" are Unicode-wide, as the platform's are).
bool matchesWhole(std::string_view pattern, std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError;
  const bool ok = icu::RegexPattern::matches(toICUString(pattern), toICUString(text), parseError, status);
  return U_SUCCESS(status) && ok;
}

// Start offsets of each segment of the break iterator over `text`, in UTF-16 units, with the end.
std::vector<int32_t> boundaries(icu::BreakIterator& it, const icu::UnicodeString& text) {
  it.setText(text);
  std::vector<int32_t> out;
  for (int32_t b = it.first(); b != icu::BreakIterator::DONE; b = it.next()) out.push_back(b);
  return out;
}

std::unique_ptr<icu::BreakIterator> characterIterator() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  return U_SUCCESS(status) ? std::move(it) : nullptr;
}

// The user-perceived characters of the text.
std::vector<icu::UnicodeString> graphemes(const icu::UnicodeString& text) {
  std::vector<icu::UnicodeString> out;
  auto it = characterIterator();
  if (!it) return out;
  const auto b = boundaries(*it, text);
  // Copies: a temporary substring would alias `text`, which callers pass as a temporary.
  for (size_t i = 0; i + 1 < b.size(); ++i) out.emplace_back(text, b[i], b[i + 1] - b[i]);
  return out;
}

bool isEmojiCluster(const icu::UnicodeString& cluster) {
  for (int32_t i = 0; i < cluster.length(); i = cluster.moveIndex32(i, 1)) {
    const UChar32 c = cluster.char32At(i);
    if (c == 0x20E3 || c == 0xFE0F) return true;  // keycap, emoji presentation
    if (u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) || u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR))
      return true;
  }
  return false;
}

std::string joinLines(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\n';
    out += parts[i];
  }
  return out;
}


}  // namespace

std::string appendUserID(std::string_view key) {
  return std::string(key) + "_" + OVSessionState::userId().value_or("UNLOGIN");
}

bool isEffective(const std::optional<std::string>& text) {
  if (!text || text->empty()) return false;
  return *text != "null" && *text != "nil" && *text != "NULL" && *text != "NSNull";
}

bool isEffective(const boost::json::value* object) {
  if (!object || !object->is_string()) return false;
  return isEffective(std::optional<std::string>(std::string(object->get_string())));
}

bool isNotEmptyWithString(const std::optional<std::string>& text) { return text && !text->empty(); }

bool isValidPwd(std::string_view text) {
  return matchesWhole(R"(^[\dA-Za-z~!/@#$%^&*()\-_=+|\[{}\];:'",<.>?]{8,24}$)", text);
}

bool isValidString(std::string_view text, std::int64_t type) {
  static constexpr std::string_view kPatterns[] = {
      R"(^[0-9]+$)",
      R"(^[A-Za-z]+$)",
      R"(^[A-Za-z0-9]+$)",
      R"(^[A-Za-z\s]+$)",
      R"(^[A-Za-z0-9\s]+$)",
      R"(^[A-Za-z0-9\s~`!@#$%^&*()-/+_=|//\[\]{};:'",<.>?\\]+$)",
  };
  if (text.empty() || type < 0 || type > 5) return true;
  return matchesWhole(kPatterns[type], text);
}

bool containSpecialCharacters(std::string_view text) {
  constexpr std::string_view kSet = R"([~`!@#$%^&*()_+-=[]|{};':",./<>?]{,}/)";
  return text.find_first_of(kSet) != std::string_view::npos;
}

bool containEmoji(std::string_view text) {
  for (const auto& cluster : graphemes(toICUString(text)))
    if (isEmojiCluster(cluster)) return true;
  return false;
}

std::string trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return "";
  text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string addSymbol(std::string_view text) {
  if (text.find('-') != std::string_view::npos) return std::string(text);
  return "+" + std::string(text);
}

std::string timeString(std::string_view milliseconds) {
  const std::string digits(milliseconds);
  char* end = nullptr;
  double stamp = std::strtod(digits.c_str(), &end);
  if (end == digits.c_str()) stamp = 0;
  const foundation::Date moment(stamp / 1000);
  using foundation::CalendarUnit;
  const auto diff = foundation::Calendar().componentsFromDateToDate(
      CalendarUnit::year | CalendarUnit::month | CalendarUnit::day | CalendarUnit::hour | CalendarUnit::minute, moment,
      foundation::Date::now());
  const int years = diff.year.value_or(0), months = diff.month.value_or(0), days = diff.day.value_or(0);
  const int hours = diff.hour.value_or(0), minutes = diff.minute.value_or(0);
  if (years > 0 || months > 0 || days > 7) return ov_dateText(moment, OVDateShown::dayAndTime);
  if (days >= 1) return OVLocalizedPlural("Transcation_Message_Day", days);
  if (hours >= 1) return OVLocalizedPlural("Transcation_Message_Hour", hours);
  return OVLocalizedPlural("Transcation_Message_Minute", std::max(1, minutes));
}

std::string tokenizer(std::string_view text) {
  const auto unicode = toICUString(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return std::string(text);
  it->setText(unicode);
  std::vector<std::string> words;
  int32_t start = it->first();
  for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
    if (it->getRuleStatus() != UBRK_WORD_NONE) words.push_back(fromICUString(unicode.tempSubStringBetween(start, end)));
  return joinLines(words);
}

std::vector<std::string> userPerceivedCharacters(std::string_view text) {
  std::vector<std::string> parts;
  for (const auto& cluster : graphemes(toICUString(text))) parts.push_back(fromICUString(cluster));
  return parts;
}

std::string prefixWithinUTF16Units(std::string_view text, size_t limit) {
  std::string kept;
  size_t units = 0;
  for (const std::string& character : userPerceivedCharacters(text)) {
    const size_t n = ui::utf16Length(character);
    if (units + n > limit) break;
    units += n;
    kept += character;
  }
  return kept;
}

std::string tokenizerInChinese(std::string_view text) { return joinLines(userPerceivedCharacters(text)); }

std::optional<boost::json::object> toDict(std::string_view text) {
  boost::system::error_code error;
  auto value = mx_objectFromJSONDataWithParseOptions(text, JSONReadingOptions::none, error);
  if (!value || !value->is_object()) return std::nullopt;
  return std::move(value->get_object());
}

std::optional<boost::json::array> toArray(std::string_view text) {
  boost::system::error_code error;
  auto value = mx_objectFromJSONDataWithParseOptions(text, JSONReadingOptions::none, error);
  if (!value || !value->is_array()) return std::nullopt;
  return std::move(value->get_array());
}

namespace {
boost::json::value sortedCopy(const boost::json::value& value) {
  if (value.is_object()) {
    std::vector<std::pair<std::string, const boost::json::value*>> entries;
    for (const auto& kv : value.get_object()) entries.emplace_back(std::string(kv.key()), &kv.value());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    boost::json::object out;
    for (const auto& [key, v] : entries) out.emplace(key, sortedCopy(*v));
    return out;
  }
  if (value.is_array()) {
    boost::json::array out;
    for (const auto& v : value.get_array()) out.push_back(sortedCopy(v));
    return out;
  }
  return value;
}
}  // namespace

std::string jsonString(const boost::json::object& dictionary) {
  // Boost.JSON keeps insertion order, so a copy built in key order prints sorted.
  return boost::json::serialize(sortedCopy(dictionary));
}

std::string base64DecodeThenReversed(std::string_view text) {
  const auto bytes = foundation::base64Decode(text);
  if (!bytes) return "";
  const std::string decoded(bytes->begin(), bytes->end());
  if (!foundation::isValidUTF8(decoded)) return "";
  auto parts = graphemes(toICUString(decoded));
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += fromICUString(*it);
  return out;
}
