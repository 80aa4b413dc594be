#pragma once
// The 24-byte table that keys the request-body cipher. It is a setting, never a constant in code:
// an explicit value (command line), else the environment variable VUVUZ_BODY_KEY_TABLE, else the
// shared resource file "config/body-key-table" (48 hex digits; '#' lines are comments).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

using KeyTable = std::array<std::uint8_t, 24>;

inline constexpr const char* kKeyTableVariable = "VUVUZ_BODY_KEY_TABLE";
inline constexpr const char* kKeyTableResource = "config/body-key-table";

// 48 hex digits, surrounding white space and '#' comment lines allowed; anything else is rejected.
std::optional<KeyTable> parseKeyTable(std::string_view text);

struct KeyTableResult {
  std::optional<KeyTable> table;
  std::string source;  // where it came from, or why none was found (never the value itself)
};
KeyTableResult loadKeyTable(const std::optional<std::string>& explicitValue,
                            const std::filesystem::path& resourcesDir);

}  // namespace sim
