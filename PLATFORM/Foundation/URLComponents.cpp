#include "Foundation/URLComponents.h"

#include "Foundation/PercentEncoding.h"


namespace foundation {
namespace {

constexpr auto npos = std::string_view::npos;

// A password may hold ":" after the first one, which separates it from the user.
constexpr URLCharacterSet kUserInfo("!$&'()*+,;=:");
// What a percent-encoded query item may hold as it is: never the separators of its own level.
constexpr URLCharacterSet kEncodedItemName("!$'()*+,;:@/?");
constexpr URLCharacterSet kEncodedItemValue("!$'()*+,;=:@/?");

// ASCII only, whatever the process locale says about other bytes.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isValidScheme(std::string_view scheme) {
  if (scheme.empty() || !isLetter(scheme[0])) return false;
  for (const char c : scheme) {
    if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// "[" IPv6 or IPvFuture text "]": hex digits, ":" and "." are enough for the addresses we meet.
bool isValidIPLiteral(std::string_view host) {
  if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
  for (const char c : host.substr(1, host.size() - 2)) {
    if (!isHexDigit(c) && c != ':' && c != '.') return false;
  }
  return true;
}

std::optional<int> parsePort(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int port = 0;
  for (const char c : text) {
    if (!isDigit(c)) return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port > 65535) return std::nullopt;
  return port;
}

std::optional<std::string> decoded(const std::optional<std::string>& part) {
  if (!part) return std::nullopt;
  return removingPercentEncoding(*part);
}

std::optional<std::string> encoded(const std::optional<std::string>& part, const URLCharacterSet& allowed) {
  if (!part) return std::nullopt;
  return addingPercentEncoding(*part, allowed);
}

std::string joinQueryItems(const std::vector<URLQueryItem>& items) {
  std::string query;
  for (const auto& item : items) {
    if (&item != &items.front()) query += '&';
    query += item.name;
    if (item.value) {
      query += '=';
      query += *item.value;
    }
  }
  return query;
}

}  // namespace

// Parsing and building ---

std::optional<URLComponents> URLComponents::fromString(std::string_view text) {
  URLComponents result;
  std::string_view rest = text;

  const auto colon = rest.find(':');
  if (colon != npos && colon < rest.find_first_of("/?#")) {
    const auto scheme = rest.substr(0, colon);
    if (!isValidScheme(scheme)) return std::nullopt;
    result.scheme_ = std::string(scheme);
    rest.remove_prefix(colon + 1);
  }

  if (const auto hash = rest.find('#'); hash != npos) {
    const auto fragment = rest.substr(hash + 1);
    if (!isPercentEncoded(fragment, URLCharacterSet::fragment())) return std::nullopt;
    result.fragment_ = std::string(fragment);
    rest = rest.substr(0, hash);
  }

  if (const auto question = rest.find('?'); question != npos) {
    const auto query = rest.substr(question + 1);
    if (!isPercentEncoded(query, URLCharacterSet::query())) return std::nullopt;
    result.query_ = std::string(query);
    rest = rest.substr(0, question);
  }

  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == npos ? std::string_view() : rest.substr(slash);

    if (const auto at = authority.rfind('@'); at != npos) {
      const auto userInfo = authority.substr(0, at);
      authority.remove_prefix(at + 1);
      const auto separator = userInfo.find(':');
      const auto user = userInfo.substr(0, separator);
      if (!isPercentEncoded(user, URLCharacterSet::user())) return std::nullopt;
      result.user_ = std::string(user);
      if (separator != npos) {
        const auto password = userInfo.substr(separator + 1);
        if (!isPercentEncoded(password, kUserInfo)) return std::nullopt;
        result.password_ = std::string(password);
      }
    }

    std::string_view host = authority;
    std::optional<std::string_view> portText;
    if (authority.starts_with('[')) {
      const auto close = authority.find(']');
      if (close == npos) return std::nullopt;
      host = authority.substr(0, close + 1);
      const auto after = authority.substr(close + 1);
      if (!after.empty()) {
        if (after.front() != ':') return std::nullopt;
        portText = after.substr(1);
      }
      if (!isValidIPLiteral(host)) return std::nullopt;
    } else {
      const auto portColon = authority.find(':');
      host = authority.substr(0, portColon);
      if (portColon != npos) portText = authority.substr(portColon + 1);
      if (!isPercentEncoded(host, URLCharacterSet::user())) return std::nullopt;
    }
    // "host:" with nothing after the colon is allowed and means no port.
    if (portText && !portText->empty()) {
      result.port_ = parsePort(*portText);
      if (!result.port_) return std::nullopt;
    }
    result.host_ = std::string(host);
  }

  if (!isPercentEncoded(rest, URLCharacterSet::path())) return std::nullopt;
  result.path_ = std::string(rest);
  return result;
}

std::optional<std::string> URLComponents::string() const {
  if (!host_ && (user_ || password_ || port_)) return std::nullopt;
  if (host_ && !path_.empty() && path_.front() != '/') return std::nullopt;
  if (!host_ && path_.starts_with("//")) return std::nullopt;
  // Without scheme or host, a ":" in the first segment would read back as a scheme.
  if (!scheme_ && !host_ && path_.substr(0, path_.find('/')).find(':') != std::string::npos) return std::nullopt;

  std::string text;
  if (scheme_) text += *scheme_ + ":";
  if (host_) {
    text += "//";
    if (user_ || password_) {
      text += user_.value_or("");
      if (password_) text += ":" + *password_;
      text += "@";
    }
    text += *host_;
    if (port_) text += ":" + std::to_string(*port_);
  }
  text += path_;
  if (query_) text += "?" + *query_;
  if (fragment_) text += "#" + *fragment_;
  return text;
}

// Decoded parts ---

std::optional<std::string> URLComponents::user() const { return decoded(user_); }
std::optional<std::string> URLComponents::password() const { return decoded(password_); }
std::optional<std::string> URLComponents::host() const { return decoded(host_); }
std::optional<std::string> URLComponents::path() const { return removingPercentEncoding(path_); }
std::optional<std::string> URLComponents::query() const { return decoded(query_); }
std::optional<std::string> URLComponents::fragment() const { return decoded(fragment_); }

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
  auto items = percentEncodedQueryItems();
  if (!items) return std::nullopt;
  for (auto& item : *items) {
    auto name = removingPercentEncoding(item.name);
    if (!name) return std::nullopt;
    item.name = std::move(*name);
    if (item.value) {
      item.value = removingPercentEncoding(*item.value);
      if (!item.value) return std::nullopt;
    }
  }
  return items;
}

// Setting decoded parts ---

bool URLComponents::setScheme(std::optional<std::string> scheme) {
  if (scheme && !isValidScheme(*scheme)) return false;
  scheme_ = std::move(scheme);
  return true;
}

void URLComponents::setUser(const std::optional<std::string>& user) { user_ = encoded(user, URLCharacterSet::user()); }

void URLComponents::setPassword(const std::optional<std::string>& password) {
  password_ = encoded(password, URLCharacterSet::password());
}

void URLComponents::setHost(const std::optional<std::string>& host) {
  // ":" and brackets belong to an IP literal only; elsewhere they would move the port.
  const bool literal = host && isValidIPLiteral(*host);
  host_ = encoded(host, literal ? URLCharacterSet::host() : URLCharacterSet::user());
}

bool URLComponents::setPort(std::optional<int> port) {
  if (port && (*port < 0 || *port > 65535)) return false;
  port_ = port;
  return true;
}

void URLComponents::setPath(std::string_view path) { path_ = addingPercentEncoding(path, URLCharacterSet::path()); }

void URLComponents::setQuery(const std::optional<std::string>& query) {
  query_ = encoded(query, URLCharacterSet::query());
}

void URLComponents::setFragment(const std::optional<std::string>& fragment) {
  fragment_ = encoded(fragment, URLCharacterSet::fragment());
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
  if (!items) {
    query_.reset();
    return;
  }
  std::vector<URLQueryItem> encodedItems;
  encodedItems.reserve(items->size());
  for (const auto& item : *items) {
    encodedItems.push_back({addingPercentEncoding(item.name, URLCharacterSet::queryItem()),
                            encoded(item.value, URLCharacterSet::queryItem())});
  }
  query_ = joinQueryItems(encodedItems);
}

// Percent-encoded parts ---

std::optional<std::vector<URLQueryItem>> URLComponents::percentEncodedQueryItems() const {
  if (!query_) return std::nullopt;
  std::vector<URLQueryItem> items;
  if (query_->empty()) return items;
  std::string_view rest = *query_;
  while (true) {
    const auto amp = rest.find('&');
    const auto pair = rest.substr(0, amp);
    const auto equals = pair.find('=');
    if (equals == npos) {
      items.push_back({std::string(pair), std::nullopt});
    } else {
      items.push_back({std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1))});
    }
    if (amp == npos) break;
    rest.remove_prefix(amp + 1);
  }
  return items;
}

bool URLComponents::setPercentEncodedPath(std::string_view path) {
  if (!isPercentEncoded(path, URLCharacterSet::path())) return false;
  path_ = std::string(path);
  return true;
}

bool URLComponents::setPercentEncodedQuery(const std::optional<std::string>& query) {
  if (query && !isPercentEncoded(*query, URLCharacterSet::query())) return false;
  query_ = query;
  return true;
}

bool URLComponents::setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
  if (!items) {
    query_.reset();
    return true;
  }
  for (const auto& item : *items) {
    if (!isPercentEncoded(item.name, kEncodedItemName)) return false;
    if (item.value && !isPercentEncoded(*item.value, kEncodedItemValue)) return false;
  }
  query_ = joinQueryItems(*items);
  return true;
}

}  // namespace foundation
