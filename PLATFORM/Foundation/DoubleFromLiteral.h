#pragma once
// The double a JSON number literal stands for, correctly rounded. The parsers' own conversions
// can be an ulp off, and a price read twice must give the same double both times.

#include <optional>
#include <string_view>

namespace foundation {

// `literal` is one JSON number ("-1.5e3"); nothing when it is not one or lies beyond a double.
std::optional<double> doubleFromLiteral(std::string_view literal);

}  // namespace foundation
