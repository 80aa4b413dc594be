#pragma once
// The decimal operations the chart models need, kept behind these two functions so the models
// do not change when the shared decimal helpers arrive; until then they work on doubles, which
// is exact enough for the short price texts of one bar. Stateless; any thread.

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

// `one` OP `two` (0 add, 1 subtract, 2 multiply, 3 divide) as plain decimal text, rounded half
// away from zero to `scale` places when given; an empty operand counts as 0; none for a
// division by zero or an unknown operation.
std::optional<std::string> kLineDecimal(int type, const std::string& one, const std::string& two,
                                        std::optional<int> scale = std::nullopt);

// The number at the start of `text` printed with six decimals, trailing zeros and a trailing
// point removed ("1.23450" gives "1.2345", "2.000000" gives "2"); "0" for no number.
std::string kLineDecimalNumberString(const std::string& text);

// A price member of a server record as text: text as sent, a number in its shortest exact form
// ("1.08345"), empty for anything else or nothing.
std::string kLinePriceText(const boost::json::value* member);
