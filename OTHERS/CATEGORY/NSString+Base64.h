#pragma once
// Percent-encoding of query values: what the encrypted request body, route URLs and web page links
// put into a query. No state; any thread.

#include <optional>
#include <string>
#include <string_view>

// Every UTF-8 byte outside the ASCII letters and digits and "-", ".", "_", "~", "/" and "?" becomes
// "%" and two upper-case hex digits; the empty text stays empty.
std::string mx_stringByURLEncode(std::string_view text);

// Every "%XX" becomes its byte and "+" stays "+"; none for a malformed escape or bytes that are not
// UTF-8.
std::optional<std::string> mx_stringByURLDecode(std::string_view text);
