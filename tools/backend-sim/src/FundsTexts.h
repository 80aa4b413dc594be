#pragma once
// The texts the funds answers carry for the user to read (order status names, channel remarks,
// opening hours, a bank transfer's account lines, why an order failed) in the request's language,
// as a real back end writes them.

#include <string>

namespace sim {

struct HttpIn;

// `english` in the request's language where the funds table holds it, else `english` itself.
std::string fundsText(const HttpIn& in, const std::string& english);

}  // namespace sim
