#include "MARKETS/VW/OVMarketsDayChange.h"

#include "CATEGORY/NSString+Decimal.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OVMarketsDayChange ov_dayChangeOfBid(std::string_view bid, std::string_view previousClose) {
  OVMarketsDayChange out;
  const int order = OVMarketsUtil::compare(previousClose, bid);
  out.direction = order < 0 ? 1 : order > 0 ? 2 : 0;
  out.change = mx_decimalWithType(1, bid, previousClose).value_or("0");
  // Never divides by a zero close: the ratio stays "0".
  if (OVMarketsUtil::compare(previousClose, "0") != 0) {
    // Rounded to the nearest, as the chart's change axis is: rounding up would print 0.73 on
    // 2318.79 as 0.04 % beside the axis's 0.03 %.
    const auto ratio = mx_decimalWithType(3, out.change, previousClose, 4, 0, std::nullopt);
    if (ratio) out.percent = mx_decimalWithType(2, *ratio, "100").value_or("0");
  }
  return out;
}

std::string ov_signedDecimal(const std::string& value) {
  return OVMarketsUtil::compare(value, "0") > 0 ? "+" + value : value;
}

ui::TextAttributes ov_colouredRun(const ui::Color& colour, const std::optional<ui::Font>& font) {
  ui::TextAttributes a;
  a.font = font;
  a.foregroundColor = colour;
  return a;
}
