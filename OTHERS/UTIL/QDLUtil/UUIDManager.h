#pragma once
// The installation's device identifier: a random version-4 UUID in upper-case text with every "-"
// replaced by "_", made on first use and kept in the keychain under a service name derived from
// the bundle identifier, so it survives restarts. Class operations only; main thread.

#include <optional>
#include <string>
#include <string_view>

class UUIDManager {
 public:
  UUIDManager() = delete;

  // The 32 lower-case hex digits of MD5(bundle identifier + ".uuid").
  static std::string uuidKey();
  static std::string qdl_md5String(std::string_view text);
  // The stored identifier; a missing, empty or malformed one (holding "-") is replaced first.
  static std::string UUID();
  // Stores `uuid`; none or the empty text is ignored.
  static void saveUUID(const std::optional<std::string>& uuid);
  static void deleteUUID();
};
