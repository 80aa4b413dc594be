#pragma once
// A symbol's price as every screen writes it: exactly the symbol's digits ("2320.50" for two,
// "1.08131" for five), "." as point and no grouping, as the quote lists and order fields show it;
// a price change carries its sign ("+1.73", "-0.80"; zero unsigned, never "-0.00"). Prices are
// decimal text; an empty or unreadable one gives "--". Digits below 0 (a symbol not yet known)
// keep the text as the server wrote it. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string ov_priceText(std::optional<std::string_view> price, int64_t digits);
std::string ov_priceChangeText(std::optional<std::string_view> change, int64_t digits);
// A price an answer hands over to be shown as sent (an alert's target and the quotes beside it):
// its text, blanks trimmed, when that is a plain decimal number above zero of at most 38 digits;
// anything else ("NaN", "1e308", "-1", "abc", 400 digits) gives "--". An absent (empty) price
// stays empty: each screen says what it shows for none.
std::string ov_receivedPriceText(std::string_view price);
// Whether `price` is such a number (blanks around it aside); false for an empty one.
bool ov_isReceivedPrice(std::string_view price);
