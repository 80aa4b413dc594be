#pragma once
// A URL-pattern registry: patterns ("scheme://host/path") bound to closures, asked whether a route
// text can be opened and told to open one. Opening calls the matching closure synchronously with
// the route text (escaped once more, so a "%" already in it survives one more decoding), the
// route's query values, the completion and the caller's user information. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class URLPatternRegistry {
 public:
  using UserInfo = std::map<std::string, std::any>;
  using Completion = std::function<void(const std::any& result)>;

  // What a pattern's closure receives.
  struct Request {
    std::string url;                           // the route text, percent-escaped once more
    std::map<std::string, std::string> query;  // decoded query values, a later name replacing an earlier
    Completion completion;
    UserInfo userInfo;
  };
  using Handler = std::function<void(const Request&)>;

  URLPatternRegistry() = default;
  URLPatternRegistry(const URLPatternRegistry&) = delete;
  URLPatternRegistry& operator=(const URLPatternRegistry&) = delete;

  // The process-wide registry.
  static URLPatternRegistry& shared();

  // A pattern registered again replaces the earlier closure. Patterns that are no URL are ignored.
  void registerURLPattern(std::string_view pattern, Handler handler);
  // Scheme and host compare without case, the path exactly (a trailing "/" aside); query and
  // fragment of the route do not take part.
  bool canOpenURL(std::string_view url) const;
  // False when no pattern matches; otherwise the closure has run when this returns.
  bool openURL(std::string_view url, UserInfo userInfo = {}, Completion completion = {});

  void removeAllForTesting() { patterns_.clear(); }

 private:
  static std::optional<std::string> keyOf(std::string_view url);

  std::map<std::string, Handler> patterns_;
};

}  // namespace foundation
