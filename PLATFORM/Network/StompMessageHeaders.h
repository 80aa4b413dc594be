#pragma once
// A MESSAGE frame's headers as a subscription's handler sees them: looked up by name in the decoded
// frame itself (the first occurrence wins, as in a header dictionary), so no dictionary is built per
// message. A view: valid only during the handler's call, on the thread that makes it (the main one).

#include "Network/StompClientSession.h"
#include "Network/StompFrame.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace stomp {

class MessageHeaders {
 public:
  explicit MessageHeaders(const Frame& frame) : frame_(&frame) {}

  // Null when absent.
  const std::string* find(std::string_view name) const { return frame_->find(name); }
  std::size_t count(std::string_view name) const { return find(name) ? 1 : 0; }
  // Throws std::out_of_range when absent, as the dictionary does.
  const std::string& at(std::string_view name) const;

  // A handler written against the dictionary gets one built for it.
  operator Headers() const;  // NOLINT: lets such handlers keep their signature

 private:
  const Frame* frame_;
};

}  // namespace stomp
