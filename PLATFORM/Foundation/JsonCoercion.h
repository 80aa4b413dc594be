#pragma once
// Lenient reading of one JSON value into a scalar field, as the model mapper needs it: a number
// read as text keeps its written digits, "12" reads as a number, "1"/"true"/1 read as true.
// Each function answers nothing when the value cannot be read as that type; the caller then
// leaves its field at its default. Nothing here throws on bad input.

#include "Foundation/JsonDocument.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {

// `literals` may be null (a value built in code or copied out of its document); numbers then
// print from their value.
std::optional<std::string> textFromJson(const boost::json::value& v, const JsonNumberLiterals* literals);
// The same into `text` (left as it was when false), reusing its storage.
bool textFromJson(const boost::json::value& v, const JsonNumberLiterals* literals, std::string& text);
// Integers; a fraction is cut towards zero; text holding a number reads as that number;
// anything out of range reads as nothing.
std::optional<std::int64_t> int64FromJson(const boost::json::value& v, const JsonNumberLiterals* literals);
std::optional<std::uint64_t> uint64FromJson(const boost::json::value& v, const JsonNumberLiterals* literals);
// Text "nan" and "inf" are read only where `nonFiniteText` says the writer is our own archive.
std::optional<double> doubleFromJson(const boost::json::value& v, bool nonFiniteText = false);
std::optional<bool> boolFromJson(const boost::json::value& v);

// The shortest text that reads back as `d`: plain digits for everyday magnitudes ("0.00001",
// "1.5", "1700000000000"), an exponent only for very large or small ones ("1e-08").
std::string numberText(double d);

}  // namespace foundation
