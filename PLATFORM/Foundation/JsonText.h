#pragma once
// Compact JSON text of a value, with doubles in their shortest exact form ("1.5", "0.00001"),
// where the library's own serializer would write "1.5E0" and "1E-5".

#include <boost/json/value.hpp>

#include <string>

namespace foundation {

// A double that is not finite has no JSON form and is written as null.
std::string jsonText(const boost::json::value& v);

}  // namespace foundation
