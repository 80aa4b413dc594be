#include "Foundation/URLPatternRegistry.h"

#include <algorithm>
#include <cctype>

#include "Foundation/PercentEncoding.h"
#include "Foundation/URLComponents.h"

namespace foundation {

namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every character a URL may hold stays; "%", blanks and bytes outside ASCII are escaped.
const URLCharacterSet& routeCharacters() {
  static constexpr URLCharacterSet set(":/?#[]@!$&'()*+,;=");
  return set;
}

}  // namespace

URLPatternRegistry& URLPatternRegistry::shared() {
  static URLPatternRegistry registry;
  return registry;
}

std::optional<std::string> URLPatternRegistry::keyOf(std::string_view url) {
  const auto parts = URLComponents::fromString(url);
  if (!parts || !parts->scheme()) return std::nullopt;
  std::string path = parts->percentEncodedPath();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return lower(*parts->scheme()) + "://" + lower(parts->percentEncodedHost().value_or("")) + path;
}

void URLPatternRegistry::registerURLPattern(std::string_view pattern, Handler handler) {
  if (auto key = keyOf(pattern)) patterns_[*key] = std::move(handler);
}

bool URLPatternRegistry::canOpenURL(std::string_view url) const {
  const auto key = keyOf(url);
  return key && patterns_.count(*key) != 0;
}

bool URLPatternRegistry::openURL(std::string_view url, UserInfo userInfo, Completion completion) {
  const auto key = keyOf(url);
  if (!key) return false;
  const auto found = patterns_.find(*key);
  if (found == patterns_.end()) return false;

  Request request;
  request.url = addingPercentEncoding(url, routeCharacters());
  if (const auto items = URLComponents::fromString(url)->queryItems())
    for (const auto& item : *items)
      if (item.value) request.query[item.name] = *item.value;
  request.completion = std::move(completion);
  request.userInfo = std::move(userInfo);
  // A copy: the closure may register patterns while it runs.
  const Handler handler = found->second;
  handler(request);
  return true;
}

}  // namespace foundation
