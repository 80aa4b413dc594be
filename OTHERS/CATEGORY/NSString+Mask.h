#pragma once
// How a number that is not the reader's to see whole is shown: another user's phone number, an
// account or card number in a summary. Only the last four characters stay. No state; any thread.

#include <string>
#include <string_view>

// "****" and the last four characters (of the part after a calling code's "-"); "****" alone for
// four characters or fewer, so a short number is never shown whole; empty stays empty.
std::string ov_maskedToLastFour(std::string_view number);
