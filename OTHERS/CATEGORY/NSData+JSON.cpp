#include "CATEGORY/NSData+JSON.h"

#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>

std::optional<boost::json::value> mx_objectFromJSONDataWithParseOptions(std::string_view data, JSONReadingOptions options,
                                                                        boost::system::error_code& error) {
  error.clear();
  boost::json::value object = boost::json::parse(data, error);
  if (error) return std::nullopt;
  if (!hasOption(options, JSONReadingOptions::fragmentsAllowed) && !object.is_object() && !object.is_array()) {
    error = boost::json::error::syntax;
    return std::nullopt;
  }
  return object;
}
