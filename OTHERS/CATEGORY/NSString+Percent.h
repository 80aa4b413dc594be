#pragma once
// Percentages as every screen writes them: two decimals and "%" ("48.50%", "27.00%"); a change
// carries its sign ("+1.25%", "-0.83%"); whatever rounds to zero is "0.00%", never "-0.00%".
// The value is already in percent ("48.5" for 48.5 %), as decimal text or a number; a ratio
// (0.485) goes through the Ratio forms. An empty or unreadable value gives "--". Any thread.

#include <optional>
#include <string>
#include <string_view>

std::string ov_percentText(std::optional<std::string_view> percent);
std::string ov_percentChangeText(std::optional<std::string_view> percent);
std::string ov_percentText(double percent);
std::string ov_percentChangeText(double percent);
std::string ov_percentTextFromRatio(std::optional<std::string_view> ratio);
std::string ov_percentChangeTextFromRatio(std::optional<std::string_view> ratio);
