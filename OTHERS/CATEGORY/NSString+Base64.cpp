#include "CATEGORY/NSString+Base64.h"

#include "Foundation/PercentEncoding.h"

// Encoding byte by byte never splits a character, so the text needs no cutting into runs.
std::string mx_stringByURLEncode(std::string_view text) {
  return foundation::addingPercentEncoding(text, foundation::URLCharacterSet::queryValue());
}

std::optional<std::string> mx_stringByURLDecode(std::string_view text) {
  return foundation::removingPercentEncoding(text);
}
