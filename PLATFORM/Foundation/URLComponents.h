#pragma once
// A URL taken apart into scheme, user, password, host, port, path, query and fragment, and put back
// together. Parsing is strict: text that is not a well-formed URL (a space, a bare "%", a port that
// is no number) gives nothing. Parts are kept percent-encoded; the plain accessors decode them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// One "name=value" of a query. A name without "=" has no value; "name=" has the empty value.
struct URLQueryItem {
  std::string name;
  std::optional<std::string> value;

  bool operator==(const URLQueryItem&) const = default;
};

// The parts of one URL. A plain value: copy it freely; an instance is used from one thread at a time.
class URLComponents {
 public:
  URLComponents() = default;

  // Parsing and building ---
  static std::optional<URLComponents> fromString(std::string_view text);
  // Empty when the parts cannot form a URL: a user, password or port without a host, a path that
  // does not start with "/" after a host, or one that starts with "//" without one.
  std::optional<std::string> string() const;

  // Decoded parts: empty when absent or when the decoded bytes are not UTF-8 ---
  const std::optional<std::string>& scheme() const { return scheme_; }
  std::optional<std::string> user() const;
  std::optional<std::string> password() const;
  std::optional<std::string> host() const;
  std::optional<int> port() const { return port_; }
  std::optional<std::string> path() const;
  std::optional<std::string> query() const;
  std::optional<std::string> fragment() const;
  // In order, duplicates kept; empty without a query ("?" alone gives no items) or when a name or
  // value does not decode.
  std::optional<std::vector<URLQueryItem>> queryItems() const;

  // Setting decoded parts; each is percent-encoded as its part needs ---
  // False (and nothing changes) for a scheme that is not a letter followed by letters, digits, "+",
  // "-" or ".".
  bool setScheme(std::optional<std::string> scheme);
  void setUser(const std::optional<std::string>& user);
  void setPassword(const std::optional<std::string>& password);
  void setHost(const std::optional<std::string>& host);
  // False (and nothing changes) outside 0 to 65535.
  bool setPort(std::optional<int> port);
  void setPath(std::string_view path);
  // "&" and "=" stay as they are: they keep separating the items.
  void setQuery(const std::optional<std::string>& query);
  void setFragment(const std::optional<std::string>& fragment);
  // Names and values are encoded so that "&", "=" and "+" inside them survive a round trip.
  void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

  // Percent-encoded parts, as they appear in the URL text ---
  const std::optional<std::string>& percentEncodedUser() const { return user_; }
  const std::optional<std::string>& percentEncodedPassword() const { return password_; }
  const std::optional<std::string>& percentEncodedHost() const { return host_; }
  const std::string& percentEncodedPath() const { return path_; }
  const std::optional<std::string>& percentEncodedQuery() const { return query_; }
  const std::optional<std::string>& percentEncodedFragment() const { return fragment_; }
  // Split but not decoded; empty without a query.
  std::optional<std::vector<URLQueryItem>> percentEncodedQueryItems() const;
  // False (and nothing changes) when the text holds a character its part does not allow or a
  // malformed escape.
  bool setPercentEncodedPath(std::string_view path);
  bool setPercentEncodedQuery(const std::optional<std::string>& query);
  bool setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

 private:
  std::optional<std::string> scheme_;
  std::optional<std::string> user_;
  std::optional<std::string> password_;
  std::optional<std::string> host_;
  std::optional<int> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

}  // namespace foundation
