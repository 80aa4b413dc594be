#pragma once
// Money as every screen writes it, one way across the application: the currency's own decimal
// places (two for USD, none for JPY, rounded half to even), "," between thousands, the currency's
// symbol right before the number ("$1,234.50", "¥44,250", "HK$799.50") or, for a currency
// without one, its code and a space ("IDR 1,500,000.00", "USDT 25.00"); a minus before the symbol
// ("-$12.50"). Profit and loss also carry "+" above zero ("+$7.50"); zero is never signed.
// Amounts are decimal text; an empty, absent or unreadable amount gives the empty replacement
// ("--"). Stateless; any thread.

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kOVMoneyEmpty = "--";

std::string ov_moneyText(std::optional<std::string_view> amount, std::string_view currency = "USD",
                         std::string_view emptyReplace = kOVMoneyEmpty);
// A profit or loss: "+$7.50", "-$3.20", "$0.00".
std::string ov_profitText(std::optional<std::string_view> amount, std::string_view currency = "USD",
                          std::string_view emptyReplace = kOVMoneyEmpty);
// The number alone, in the currency's places with grouping ("44,250"), for a field whose unit
// stands beside it; empty replacement as above.
std::string ov_moneyNumberText(std::optional<std::string_view> amount, std::string_view currency = "USD",
                               std::string_view emptyReplace = kOVMoneyEmpty);
// The unit as it stands before an amount: "$", "¥", "IDR " (a code with its space).
std::string ov_moneyUnitText(std::string_view currency);
// A span of two amounts: "$10.00 – $5,000.00"; "≥ $100.00" where the top is 0, below 0 or absent
// (no maximum).
std::string ov_moneyRangeText(std::optional<std::string_view> low, std::optional<std::string_view> high,
                              std::string_view currency = "USD");
// "$295.00 = ¥44,250"; empty text when both sides are one currency, where a conversion says nothing.
std::string ov_conversionText(std::optional<std::string_view> fromAmount, std::string_view fromCurrency,
                              std::optional<std::string_view> toAmount, std::string_view toCurrency);
