#include "Network/StompMessageHeaders.h"

#include <stdexcept>

namespace stomp {

const std::string& MessageHeaders::at(std::string_view name) const {
  if (const std::string* value = find(name)) return *value;
  throw std::out_of_range("no header " + std::string(name) + " in the message");
}

MessageHeaders::operator Headers() const {
  Headers headers;
  for (const auto& [name, value] : frame_->headers) headers.try_emplace(name, value);
  return headers;
}

}  // namespace stomp
