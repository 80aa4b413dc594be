#include "Foundation/PercentEncoding.h"

#include "Foundation/UTF8.h"

namespace foundation {
namespace {

constexpr std::string_view kSubDelims = "!$&'()*+,;=";

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool isEscapeAt(std::string_view text, std::size_t i) {
  return i + 2 < text.size() && text[i] == '%' && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0;
}

}  // namespace

const URLCharacterSet& URLCharacterSet::user() {
  static constexpr URLCharacterSet set(kSubDelims);
  return set;
}

const URLCharacterSet& URLCharacterSet::password() { return user(); }

const URLCharacterSet& URLCharacterSet::host() {
  static constexpr URLCharacterSet set("!$&'()*+,;=:[]");
  return set;
}

const URLCharacterSet& URLCharacterSet::path() {
  static constexpr URLCharacterSet set("!$&'()*+,;=:@/");
  return set;
}

const URLCharacterSet& URLCharacterSet::query() {
  static constexpr URLCharacterSet set("!$&'()*+,;=:@/?");
  return set;
}

const URLCharacterSet& URLCharacterSet::fragment() { return query(); }

const URLCharacterSet& URLCharacterSet::queryItem() {
  static constexpr URLCharacterSet set("!$'()*,;:@/?");
  return set;
}

const URLCharacterSet& URLCharacterSet::queryValue() {
  static constexpr URLCharacterSet set("/?");
  return set;
}

std::string addingPercentEncoding(std::string_view text, const URLCharacterSet& allowed) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  // Runs of allowed characters go in whole: a request body is mostly such runs.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (allowed.contains(byte)) continue;
    result.append(text.data() + run, i - run);
    const char escape[3] = {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    result.append(escape, 3);
    run = i + 1;
  }
  result.append(text.data() + run, text.size() - run);
  return result;
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      result += text[i];
      continue;
    }
    if (!isEscapeAt(text, i)) return std::nullopt;
    result += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
    i += 2;
  }
  if (!isValidUTF8(result)) return std::nullopt;
  return result;
}

bool isPercentEncoded(std::string_view text, const URLCharacterSet& allowed) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (allowed.contains(static_cast<unsigned char>(text[i]))) continue;
    if (!isEscapeAt(text, i)) return false;
    i += 2;
  }
  return true;
}

}  // namespace foundation
