#pragma once
// The query of a URL as a dictionary (route parameters): names and values percent-decoded, "+"
// kept, the last of a repeated name winning, a bare name skipped. No state; any thread.

#include <map>
#include <optional>
#include <string>

class OVQueryHelper {
 public:
  OVQueryHelper() = delete;
  // None without a URL; empty for a URL without query or one that cannot be split.
  static std::optional<std::map<std::string, std::string>> queryDicFromURL(const std::optional<std::string>& url);
};
