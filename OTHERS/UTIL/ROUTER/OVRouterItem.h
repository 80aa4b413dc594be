#pragma once
// One entry of the route table: the pattern, the screen or handler class it opens, its guards
// and how the screen is shown. A plain value read from the route table resource.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct OVRouterItem {
  std::string memo;
  std::string url;
  std::string target;
  std::vector<std::string> interceptors;
  int64_t transition = 0;  // 1 present, 2 present full screen, anything else push
  std::string handler;
};
BOOST_DESCRIBE_STRUCT(OVRouterItem, (), (memo, url, target, interceptors, transition, handler))
