#include "KeyTable.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sim {

namespace {
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<KeyTable> parseKeyTable(std::string_view text) {
  std::string digits;
  std::size_t lineStart = 0;
  while (lineStart <= text.size()) {
    std::size_t end = text.find('\n', lineStart);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(lineStart, end - lineStart);
    lineStart = end + 1;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    for (char c : line) {
      if (c == ' ' || c == '\t' || c == '\r') continue;
      if (hexValue(c) < 0) return std::nullopt;
      digits += c;
    }
  }
  if (digits.size() != 48) return std::nullopt;
  KeyTable table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = static_cast<std::uint8_t>(hexValue(digits[2 * i]) * 16 + hexValue(digits[2 * i + 1]));
  return table;
}

KeyTableResult loadKeyTable(const std::optional<std::string>& explicitValue,
                            const std::filesystem::path& resourcesDir) {
  if (explicitValue) {
    auto t = parseKeyTable(*explicitValue);
    return {t, t ? "command line" : "command line value is not 48 hex digits"};
  }
  if (const char* env = std::getenv(kKeyTableVariable)) {
    auto t = parseKeyTable(env);
    return {t, t ? std::string(kKeyTableVariable) : std::string(kKeyTableVariable) + " is not 48 hex digits"};
  }
  const auto file = resourcesDir / kKeyTableResource;
  std::ifstream in(file);
  if (!in) return {std::nullopt, "cannot read " + file.string()};
  std::stringstream ss;
  ss << in.rdbuf();
  auto t = parseKeyTable(ss.str());
  return {t, t ? file.string() : file.string() + " is not 48 hex digits"};
}

}  // namespace sim
