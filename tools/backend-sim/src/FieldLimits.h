#pragma once
// How much of each request parameter the simulated back end takes before it stores anything: a
// name, an address, a message text, a quoted message; any other parameter has a general cap. A
// request with a parameter beyond its cap is refused whole, so nothing oversized is ever kept.
// Stateless; any thread.

#include <boost/json/object.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace sim {

struct FieldLimit {
  std::size_t most;
  bool characters;  // counted in UTF-8 characters, else in bytes
};

// The cap of the parameter `name`.
FieldLimit fieldLimit(const std::string& name);

// Why the parameters cannot be taken (the first one over its cap), or none.
std::optional<std::string> oversizedParameter(const boost::json::object& params);

}  // namespace sim
