#pragma once
// Stand-in for the process-wide theme until the app shell's theme lands: only the colour
// roles the trading screens read, with fixed values. Main thread only.

#include <optional>
#include <string_view>

// Stand-in for the UI kit's colour until it lands: the same shape (sRGB components 0..1).
struct OVThemeColor {
  double red = 0, green = 0, blue = 0, alpha = 0;

  // "BEBEBE" or "#BEBEBE"; anything else gives nothing.
  static std::optional<OVThemeColor> fromHex(std::string_view hex);
  static OVThemeColor whiteColor() { return {1, 1, 1, 1}; }

  friend bool operator==(const OVThemeColor&, const OVThemeColor&) = default;
};

// The theme: colour roles filled at start-up. One shared instance, main thread only.
class OVApplicationThemeManager {
 public:
  static OVApplicationThemeManager& sharedManager();

  OVThemeColor increasePriceColor;
  OVThemeColor decreasePriceColor;
  OVThemeColor titleColor;

  OVApplicationThemeManager(const OVApplicationThemeManager&) = delete;
  OVApplicationThemeManager& operator=(const OVApplicationThemeManager&) = delete;

 private:
  OVApplicationThemeManager();
};
