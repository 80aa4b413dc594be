#include "CATEGORY/OVQueryHelper.h"

#include "Foundation/URLComponents.h"

std::optional<std::map<std::string, std::string>> OVQueryHelper::queryDicFromURL(const std::optional<std::string>& url) {
  if (!url) return std::nullopt;
  std::map<std::string, std::string> out;
  const auto components = foundation::URLComponents::fromString(*url);
  if (!components) return out;
  for (const auto& item : components->queryItems().value_or(std::vector<foundation::URLQueryItem>{}))
    if (item.value) out[item.name] = *item.value;
  return out;
}
