#include "CHART/Model/KLinePriceText.h"

#include <boost/json.hpp>

#include <charconv>

std::string kLinePriceText(const boost::json::value* member) {
  if (!member) return {};
  if (member->is_string()) return std::string(member->get_string());
  if (!member->is_number()) return {};
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, member->to_number<double>());
  return error == std::errc() ? std::string(buffer, end) : std::string();
}
