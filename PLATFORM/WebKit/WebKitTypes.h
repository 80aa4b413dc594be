#pragma once
// Plain values of the web view interface: where a frame's content comes from (its security
// origin), which frame a message or navigation belongs to, the request to load, what a page asks to
// navigate to, and the errors a load reports. Engine-neutral: no engine's own types appear here.
// Values; copy them freely.

#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace webkit {

// Security origin ---

// Scheme, host and port of a frame's content, lower case; the port is the URL's explicit port, or
// the scheme's default (443 for "https", 80 for "http", 0 for schemes without one). A page loaded
// as HTML text without a base address has an empty origin ("about", no host).
struct SecurityOrigin {
  std::string protocol;
  std::string host;
  int port = 0;

  // The origin of `url`; an empty origin for text that is no URL with a scheme.
  static SecurityOrigin fromURL(std::string_view url);
  bool operator==(const SecurityOrigin&) const = default;
};

// Frames ---

struct FrameInfo {
  bool isMainFrame = true;
  SecurityOrigin securityOrigin;
  std::string requestURL;  // the address the frame's content was loaded from

  static FrameInfo mainFrame(std::string_view url) { return {true, SecurityOrigin::fromURL(url), std::string(url)}; }
  static FrameInfo subFrame(std::string_view url) { return {false, SecurityOrigin::fromURL(url), std::string(url)}; }
};

// Requests ---

enum class URLRequestCachePolicy {
  UseProtocolCachePolicy,
  ReloadIgnoringLocalCacheData,
  ReturnCacheDataElseLoad,
};

struct URLRequest {
  std::string url;
  URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy;
  double timeoutInterval = 60;  // seconds
  bool httpShouldHandleCookies = true;
};

// Navigation ---

enum class NavigationType { LinkActivated, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

// What a page (or the application, through a load) is about to navigate to.
struct NavigationAction {
  URLRequest request;
  NavigationType navigationType = NavigationType::Other;
  FrameInfo sourceFrame;
  // None for a navigation that opens a new window.
  std::optional<FrameInfo> targetFrame;
};

enum class NavigationActionPolicy { Cancel, Allow };

// Errors ---

struct WebError {
  std::string domain;  // "WebKitErrorDomain", "NSURLErrorDomain", ...
  int code = 0;
  std::string localizedDescription;
};

// Script messages ---

// What a page posted through window.webkit.messageHandlers.<name>.postMessage(body). The body is
// whatever the page passed, as JSON (an object, a text, a number, ... or null).
struct ScriptMessage {
  std::string name;
  boost::json::value body;
  FrameInfo frameInfo;
};

// Observable state of a web view, named for what changed.
enum class WebViewProperty { Title, URL, Loading, EstimatedProgress, CanGoBack, CanGoForward };

}  // namespace webkit
