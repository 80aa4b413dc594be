#include "CATEGORY/UIColor+ILHexStringColor.h"

#include "CATEGORY/NSString+hx_StringTansformer.h"
#include "Foundation/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isASCII(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Colours are made while drawing: a bad literal would otherwise fill the log on every frame.
void logMalformedOnce(const std::source_location& caller) {
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::uint_least32_t>> logged;
  {
    std::lock_guard lock(mutex);
    if (!logged.emplace(caller.file_name(), caller.line()).second) return;
  }
  foundation::log::warn("Please give a hex string in the form \"#ff3cbb\" or \"ff3cbb\", case-insensitive.");
}

}  // namespace

std::uint32_t hx_hexValueToUnsigned(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  std::uint64_t value = 0;
  for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
    value = value * 16 + static_cast<std::uint64_t>(hexDigit(text[i]));
    if (value > 0xFFFFFFFFu) return 0xFFFFFFFFu;
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<ui::Color> colorWithHexString(std::string_view text, std::source_location caller) {
  if (!isASCII(text)) return std::nullopt;
  std::size_t length = text.size();
  if (length < 6 || length > 9) {
    logMalformedOnce(caller);
    return std::nullopt;
  }
  if (length == 7 || length == 9) {
    text.remove_prefix(1);
    --length;
  }
  const std::uint32_t value = hx_hexValueToUnsigned(text);
  const double alpha = length == 8 ? ((value >> 24) & 0xFF) / 255.0 : 1.0;
  return ui::Color::rgba(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha);
}

ui::Color colorWithHexStringOrClear(std::string_view text, std::source_location caller) {
  return colorWithHexString(text, caller).value_or(ui::Color::clear());
}

std::optional<ui::Color> colorWithHexString(std::string_view text, double alpha) {
  if (text.empty() || !isASCII(text)) return std::nullopt;
  std::string hex = text.front() == '#' ? std::string(text) : "#" + std::string(text);
  if (hex.size() != 4 && hex.size() != 5 && hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex.size() == 5 || hex.size() == 9) {
    const std::size_t colourLength = hex.size() == 5 ? 4 : 7;
    std::string alphaDigits = hex.substr(colourLength);
    if (alphaDigits.size() == 1) alphaDigits += alphaDigits;
    alpha = hx_hexValueToUnsigned("0x" + alphaDigits) / 255.0;
    hex.resize(colourLength);
  }
  hex = hx_hexStringTransformFromThreeCharacters(hex);
  const auto component = [&](std::size_t at) { return hx_hexValueToUnsigned("0x" + hex.substr(at, 2)); };
  return hx_colorWith8BitRed(component(1), component(3), component(5), alpha);
}

ui::Color hx_colorWith8BitRed(std::int64_t red, std::int64_t green, std::int64_t blue, double alpha) {
  return ui::Color::rgba(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

std::optional<std::string> hexStringFromColor(const ui::Color& color) {
  const auto byte = [](double component) { return static_cast<int>(std::clamp(component, 0.0, 1.0) * 255); };
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(color.red), byte(color.green), byte(color.blue));
  return std::string(text);
}
