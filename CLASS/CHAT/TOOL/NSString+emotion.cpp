#include "CHAT/TOOL/NSString+emotion.h"

#include "CATEGORY/NSString+TextSize.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/UTF8.h"

#include <cfloat>
#include <cstdio>

std::string emojiWithIntCode(std::uint64_t code) {
  std::string out;
  if (code >= 0x10000 && code <= 0x10FFFF) {
    foundation::appendUTF8(out, static_cast<char32_t>(code));
    return out;
  }
  foundation::appendUTF8(out, static_cast<char32_t>(code & 0xFFFF));
  return out;
}

std::string emojiWithStringCode(std::string_view code) {
  if (code.starts_with("0x") || code.starts_with("0X")) code.remove_prefix(2);
  std::uint64_t value = 0;
  for (const char c : code) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    if (value > (UINT64_MAX >> 4)) break;  // a longer text would only wrap
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return emojiWithIntCode(value);
}

ui::Size sizeWithMaxWidth(std::string_view text, double maxWidth, const ui::Font& font) {
  return boundingRectWithfont(text, font, {maxWidth, FLT_MAX});
}

std::string currentName() {
  using foundation::CalendarUnit;
  const foundation::Calendar gregorian;
  const auto c = gregorian.components(CalendarUnit::year | CalendarUnit::month | CalendarUnit::day |
                                          CalendarUnit::hour | CalendarUnit::minute | CalendarUnit::second,
                                      foundation::Date::now());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", c.year.value_or(0), c.month.value_or(0),
                c.day.value_or(0), c.hour.value_or(0), c.minute.value_or(0), c.second.value_or(0));
  return buffer;
}

std::string originName(std::string_view text) {
  const auto underscore = text.find('_');
  if (underscore == std::string_view::npos) return std::string(text);
  return std::string(text.substr(underscore + 1));
}

std::string firstStringSeparatedByString(std::string_view text, std::string_view separator) {
  if (separator.empty()) return std::string(text);
  return std::string(text.substr(0, text.find(separator)));
}
