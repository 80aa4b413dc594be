#include "RUNINFO/OVApplicationThemeManager.h"

#include <cctype>

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<OVThemeColor> OVThemeColor::fromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6) return std::nullopt;
  double components[3];
  for (int i = 0; i < 3; ++i) {
    const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    components[i] = (high * 16 + low) / 255.0;
  }
  return OVThemeColor{components[0], components[1], components[2], 1};
}

OVApplicationThemeManager& OVApplicationThemeManager::sharedManager() {
  static OVApplicationThemeManager manager;
  return manager;
}

OVApplicationThemeManager::OVApplicationThemeManager()
    : increasePriceColor(*OVThemeColor::fromHex("1DB46E")),
      decreasePriceColor(*OVThemeColor::fromHex("F0485A")),
      titleColor(*OVThemeColor::fromHex("1A1A1A")) {}
