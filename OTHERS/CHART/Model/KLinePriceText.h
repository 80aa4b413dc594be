#pragma once
// Reading a price member of a server record as the decimal text the chart models keep.
// Stateless; any thread.

#include <boost/json/fwd.hpp>

#include <string>

// Text as sent; a number in its shortest exact form ("1.08345"); empty for anything else or nothing.
std::string kLinePriceText(const boost::json::value* member);
