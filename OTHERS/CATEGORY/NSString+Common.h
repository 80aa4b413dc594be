#pragma once
// Stand-in for the common text helpers until the UI kit's lands: only trim, which the user service
// applies to phone numbers and e-mail addresses. No state; any thread.

#include <string>
#include <string_view>

// White space and line breaks removed at both ends, then every remaining space removed.
std::string trim(std::string_view text);
