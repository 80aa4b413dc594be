#include "CATEGORY/NSString+JSON.h"

#include <boost/json/error.hpp>

std::optional<boost::json::value> mx_objectFromJSONStringWithParseOptions(std::string_view text, JSONReadingOptions options,
                                                                          boost::system::error_code& error) {
  if (text.empty()) {
    error = boost::json::error::incomplete;
    return std::nullopt;
  }
  return mx_objectFromJSONDataWithParseOptions(text, options, error);
}

std::optional<boost::json::value> mx_objectFromJSONString(std::string_view text) {
  boost::system::error_code error;
  return mx_objectFromJSONStringWithParseOptions(text, JSONReadingOptions::fragmentsAllowed, error);
}
