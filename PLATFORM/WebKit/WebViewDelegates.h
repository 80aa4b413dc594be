#pragma once
// The listeners a web view reports to: the navigation delegate decides each navigation and hears
// how loads go; the UI delegate answers the page's alert, confirm and prompt dialogs. Every method
// has a default (allow, ignore, answer at once), so a listener overrides only what it needs. Called
// on the main thread; held weakly by the web view.

#include "WebKit/WebKitTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace webkit {

class WebView;

class NavigationDelegate {
 public:
  virtual ~NavigationDelegate() = default;

  // `decisionHandler` must be called once, now or later.
  virtual void decidePolicyForNavigationAction(WebView&, const NavigationAction&,
                                               std::function<void(NavigationActionPolicy)> decisionHandler) {
    decisionHandler(NavigationActionPolicy::Allow);
  }
  virtual void didStartProvisionalNavigation(WebView&) {}
  virtual void didCommitNavigation(WebView&) {}
  virtual void didFinishNavigation(WebView&) {}
  // Before anything of the new page was shown (no such host, refused, cancelled).
  virtual void didFailProvisionalNavigation(WebView&, const WebError&) {}
  // After the new page was committed.
  virtual void didFailNavigation(WebView&, const WebError&) {}
  virtual void webViewWebContentProcessDidTerminate(WebView&) {}
};

class UIDelegate {
 public:
  virtual ~UIDelegate() = default;

  // Each completion must be called once; the page waits until it is.
  virtual void runJavaScriptAlertPanelWithMessage(WebView&, const std::string& /*message*/, const FrameInfo&,
                                                  std::function<void()> completion) {
    completion();
  }
  virtual void runJavaScriptConfirmPanelWithMessage(WebView&, const std::string& /*message*/, const FrameInfo&,
                                                    std::function<void(bool)> completion) {
    completion(false);
  }
  // None answers as if the user cancelled.
  virtual void runJavaScriptTextInputPanelWithPrompt(WebView&, const std::string& /*prompt*/,
                                                     const std::string& /*defaultText*/, const FrameInfo&,
                                                     std::function<void(std::optional<std::string>)> completion) {
    completion(std::nullopt);
  }
};

}  // namespace webkit
