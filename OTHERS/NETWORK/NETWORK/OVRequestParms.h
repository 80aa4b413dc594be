#pragma once
// The three ways a service puts a caller's optional value into a request's parameters, shared so
// every service spells its Part's rules the same way. Plain functions; any thread.

#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

#include <boost/json/value.hpp>

#include <optional>
#include <string>

// Sent when given, even empty.
inline void putIfGiven(QDLParams& p, const char* key, const std::optional<std::string>& value) {
  if (value) p[key] = *value;
}
inline void putIfGiven(QDLParams& p, const char* key, const std::optional<boost::json::value>& value) {
  if (value) p[key] = *value;
}
// Sent only when given and not empty.
inline void putIfNotEmpty(QDLParams& p, const char* key, const std::optional<std::string>& value) {
  if (value && !value->empty()) p[key] = *value;
}
// Always sent; a missing value goes as "".
inline void putOrEmpty(QDLParams& p, const char* key, const std::optional<std::string>& value) {
  p[key] = value.value_or("");
}
