#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"

#include "Foundation/Bundle.h"
#include "Foundation/Log.h"

#include <cstdlib>
#include <mutex>

namespace {

std::mutex& tableMutex() {
  static std::mutex m;
  return m;
}
std::optional<OVBodyKeyTable>& cached() {
  static std::optional<OVBodyKeyTable> table;
  return table;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

OVBodyKeyTable load() {
  if (const char* env = std::getenv("VUVUZ_BODY_KEY_TABLE"); env && *env) {
    if (auto table = OVBodyKeyTableSetting::parse(env)) return *table;
    foundation::log::error("VUVUZ_BODY_KEY_TABLE is not 48 hex digits; reading the configuration file instead");
  }
  const auto file = foundation::Bundle::resourcesDirectory() / "config" / "body-key-table";
  if (auto text = foundation::Bundle::readFile(file)) {
    if (auto table = OVBodyKeyTableSetting::parse(*text)) return *table;
    foundation::log::error("{} does not hold 48 hex digits; request bodies will not be readable", file.string());
  } else {
    foundation::log::error("no body key table at {}; request bodies will not be readable", file.string());
  }
  return OVBodyKeyTable{};
}

}  // namespace

std::optional<OVBodyKeyTable> OVBodyKeyTableSetting::parse(std::string_view text) {
  std::string digits;
  bool comment = false, lineStart = true;
  for (char c : text) {
    if (c == '\n') {
      comment = false;
      lineStart = true;
      continue;
    }
    if (lineStart && c == '#') comment = true;
    lineStart = false;
    if (comment || c == ' ' || c == '\t' || c == '\r') continue;
    if (hexValue(c) < 0) return std::nullopt;
    digits += c;
  }
  if (digits.size() != 48) return std::nullopt;
  OVBodyKeyTable table{};
  for (std::size_t i = 0; i < 24; ++i)
    table[i] = static_cast<std::uint8_t>(hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]));
  return table;
}

OVBodyKeyTable OVBodyKeyTableSetting::current() {
  std::lock_guard lock(tableMutex());
  if (!cached()) cached() = load();
  return *cached();
}

void OVBodyKeyTableSetting::setCurrent(std::optional<OVBodyKeyTable> table) {
  std::lock_guard lock(tableMutex());
  cached() = table;
}
