#pragma once
// The change of a bid against the previous close, as the symbol blocks show it: the exact
// difference, the ratio rounded to the nearest four places times 100, and the direction (1 rising,
// 2 falling, 0 equal). A missing or zero close gives a ratio of "0". No state.

#include "UIKit/Text/AttributedString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct OVMarketsDayChange {
  int64_t direction = 0;
  std::string change = "0";
  std::string percent = "0";
};

OVMarketsDayChange ov_dayChangeOfBid(std::string_view bid, std::string_view previousClose);

// "+" before a value above 0; negative and zero values unchanged.
std::string ov_signedDecimal(const std::string& value);

// Attributes of a coloured run, in `font` or the label's own.
ui::TextAttributes ov_colouredRun(const ui::Color& colour, const std::optional<ui::Font>& font = std::nullopt);
