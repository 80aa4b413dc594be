#pragma once
// Loose objects out of JSON bytes, with the reader's options and the reason a read failed. No
// state; any thread.

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>

#include <optional>
#include <string_view>

// How JSON bytes are read. Without fragmentsAllowed only a dictionary or a list may stand at the top.
enum class JSONReadingOptions : unsigned {
  none = 0,
  fragmentsAllowed = 1u << 0,
};

constexpr JSONReadingOptions operator|(JSONReadingOptions a, JSONReadingOptions b) {
  return static_cast<JSONReadingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasOption(JSONReadingOptions set, JSONReadingOptions option) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

// The object the bytes hold; none when they are not JSON, not UTF-8, or a fragment that the options
// do not allow, and then `error` says why (it is cleared on success).
std::optional<boost::json::value> mx_objectFromJSONDataWithParseOptions(std::string_view data, JSONReadingOptions options,
                                                                        boost::system::error_code& error);
