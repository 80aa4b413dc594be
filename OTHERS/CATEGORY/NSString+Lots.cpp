#include "CATEGORY/NSString+Lots.h"

#include "CATEGORY/NSString+Grouping.h"
#include "Foundation/Decimal.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using foundation::Decimal;

namespace {

constexpr int kMostPlaces = 8;

std::string lotsWritten(const Decimal& value) {
  if (value.isNaN()) return "--";
  const Decimal volume = value.rounded(kMostPlaces, foundation::RoundingMode::plain);
  const std::string plain = volume.plainText();  // no trailing zeros
  const size_t point = plain.find('.');
  const int shown = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
  const int places = std::clamp(shown, 2, kMostPlaces);
  // Rounded to at most `places` already: only the grouping is left to write.
  const Decimal magnitude = Decimal::fromParts(false, volume.mantissa(), volume.exponent());
  return (volume.isNegative() && !volume.isZero() ? "-" : "") + ov_groupedDigits(magnitude.fixedText(places));
}

Decimal lotsFromDouble(double volume) {
  if (!std::isfinite(volume)) return Decimal::notANumber();
  // Six places undo a float's noise (2.1f reads 2.0999999) and keep any real step.
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", volume);
  return Decimal::parse(text);
}

std::string withUnit(const std::string& lots) {
  return lots == "--" ? lots : lots + " " + OVLocalizedString("Transcation_Message_Lots");
}

}  // namespace

std::string ov_lotsText(std::optional<std::string_view> volume) {
  return volume ? lotsWritten(Decimal::parse(*volume)) : std::string("--");
}
std::string ov_lotsText(double volume) { return lotsWritten(lotsFromDouble(volume)); }
std::string ov_lotsWithUnitText(std::optional<std::string_view> volume) { return withUnit(ov_lotsText(volume)); }
std::string ov_lotsWithUnitText(double volume) { return withUnit(ov_lotsText(volume)); }
