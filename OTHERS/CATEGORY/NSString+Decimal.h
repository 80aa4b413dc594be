#pragma once
// Exact arithmetic on number texts: prices, spreads, lots, margins, balances and rates stay
// text in the models, and every sum, difference, product and quotient of them goes through
// these functions, so no binary floating-point error reaches a shown price or an order.
// Stateless; callable from any thread (the application calls them on the main thread).

#include "Foundation/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// `type`: 0 add, 1 subtract, 2 multiply, 3 divide; the result is always first OP second.
// Operands: an absent or empty text, or one containing "null" anywhere ("(null)",
// "<null>"), counts as "0"; text that does not start with a number is not-a-number ("NaN").
// None for an unknown type, and for a division by zero.

// An operand as these functions read it (the rule above), for callers that keep values between
// operations.
foundation::Decimal mx_decimalOperand(std::string_view text);

// Exact result as plain text: no trailing zeros, no point for whole numbers ("3"), "0", "NaN".
std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice);

// Rounded to `scale` places with rounding mode 0 (plain) and no pattern.
std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice, int64_t scale);

// Rounded to `scale` places with `mode` (0 plain, 1 down, 2 up, 3 bankers; others plain) and
// written with exactly `scale` fraction digits, the point only when `scale` is above 0, no
// grouping, never as negative zero. A non-empty `positiveFormat` (a number pattern such as
// "#,##0.00") writes results that are 0 or more instead; an empty one counts as none.
std::optional<std::string> mx_decimalWithType(int64_t type, std::optional<std::string_view> onePrice,
                                              std::optional<std::string_view> twoPrice, int64_t scale,
                                              uint64_t mode, std::optional<std::string_view> positiveFormat);

// A binary number as clean decimal text: six places ("%lf"), then the plain text
// (0.30000000000000004 gives "0.3", 1.23456789 gives "1.234568", 100 gives "100").
std::string mx_decimalNumberWithDouble(double value);
// The same for a number's double value.
std::string mx_decimalNumberWithNSNumber(const foundation::Decimal& number);
// The same for the double read from the start of `text` (blanks skipped; "0" when the
// text does not start with a number).
std::string mx_decimalNumberString(std::optional<std::string_view> text);

// `prefix` + `number` when the number's value is 0 or more; `number` unchanged when it is
// negative or not a number; none when `prefix` is absent.
std::optional<std::string> mx_positiveNumberFormat(std::string_view number, std::optional<std::string_view> prefix);
