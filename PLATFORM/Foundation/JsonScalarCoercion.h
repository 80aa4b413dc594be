#pragma once
// The lenient reading rules of JsonCoercion.h for a value a streaming reader reports, so a record
// read without a tree gets the same fields as one mapped from a parsed document. Defined beside
// the document rules in JsonCoercion.cpp.

#include "Foundation/JsonScalar.h"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {

// Strings as they are, numbers as written, booleans as "1" and "0", written over `text` (a
// field keeps its buffer); false, `text` untouched, for null or containers.
bool textFromJson(const JsonScalar& v, std::string& text);
// Numbers, number text (never "nan" or "inf"), booleans as 1 and 0; nothing otherwise.
std::optional<double> doubleFromJson(const JsonScalar& v);
// Integers as from a document with its literals: a fraction cut towards zero, number text read,
// booleans as 1 and 0, anything beyond the type's range nothing.
std::optional<std::int64_t> int64FromJson(const JsonScalar& v);
std::optional<std::uint64_t> uint64FromJson(const JsonScalar& v);

}  // namespace foundation
