#pragma once
// The 24-byte table that keys the request-body cipher: a deployment setting shared with the back
// end, read once at first use from $VUVUZ_BODY_KEY_TABLE (48 hex digits), else from the resource
// file "config/body-key-table" (the same digits; "#" lines are comments). The value is never
// logged or sent. Thread-safe.

#include "NETWORK/NETWORK/ENCRYPT/DESEncryptor.h"

#include <optional>
#include <string_view>

class OVBodyKeyTableSetting {
 public:
  OVBodyKeyTableSetting() = delete;

  static OVBodyKeyTable current();
  // Replaces the table (tests, a start-up that reads its own configuration); none reads the
  // setting again.
  static void setCurrent(std::optional<OVBodyKeyTable> table);
  // 48 hex digits, spaces, line breaks and "#" comment lines allowed around them; none otherwise.
  static std::optional<OVBodyKeyTable> parse(std::string_view text);
};
