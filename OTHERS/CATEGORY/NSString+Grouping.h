#pragma once
// "," between each three digits of a number's whole part, as English writes amounts and lots
// ("1234567.50" -> "1,234,567.50"). Takes the plain fixed text of a magnitude (digits, an optional
// point and places, no sign); what the "#,##0.00" pattern writes, without a formatter, since money
// and lot texts pass through it on every tick. Stateless; any thread.

#include <string>

std::string ov_groupedDigits(const std::string& fixed);
