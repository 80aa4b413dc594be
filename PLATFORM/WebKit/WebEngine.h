#pragma once
// What renders and runs web content behind a WebView: the headless engine by default (tests, the
// headless host), a real engine where the host installs one through setWebEngineFactory(). The
// WebView owns its engine; the engine reports back through the WebEngineClient it was made with
// (the WebView). Main thread only; an engine that works on other threads posts its reports to the
// main queue.

#include "WebKit/OriginAllowList.h"
#include "WebKit/StandInPage.h"
#include "WebKit/WebKitTypes.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace webkit {

class UserContentController;
class WebView;

// The result of a script, or the error it raised.
using JavaScriptCompletion = std::function<void(const boost::json::value& result, const std::optional<WebError>& error)>;

struct WebViewConfiguration {
  std::shared_ptr<UserContentController> userContentController;  // made by the WebView when empty
  bool allowsInlineMediaPlayback = false;
  // Outside content (a received file) is shown with the page's own scripts off and without
  // reaching local files; the application's evaluated scripts still run.
  bool allowsContentJavaScript = true;
  bool allowsFileAccess = true;
};

// What an engine tells its web view.
class WebEngineClient {
 public:
  virtual ~WebEngineClient() = default;

  // State: the engine's getters already answer the new value ---
  virtual void webEngineDidChange(WebViewProperty property) = 0;

  // Navigation ---
  // Every main-frame and sub-frame navigation is asked for first; `decisionHandler` runs once.
  virtual void webEngineDecidePolicy(const NavigationAction& action,
                                     std::function<void(NavigationActionPolicy)> decisionHandler) = 0;
  virtual void webEngineDidStartProvisionalNavigation() = 0;
  virtual void webEngineDidCommitNavigation() = 0;
  virtual void webEngineDidFinishNavigation() = 0;
  virtual void webEngineDidFailProvisionalNavigation(const WebError& error) = 0;
  virtual void webEngineDidFailNavigation(const WebError& error) = 0;
  virtual void webEngineWebContentProcessDidTerminate() = 0;

  // Page dialogs; each completion runs once ---
  virtual void webEngineRunAlert(const std::string& message, const FrameInfo& frame, std::function<void()> done) = 0;
  virtual void webEngineRunConfirm(const std::string& message, const FrameInfo& frame,
                                   std::function<void(bool)> done) = 0;
  virtual void webEngineRunPrompt(const std::string& prompt, const std::string& defaultText, const FrameInfo& frame,
                                  std::function<void(std::optional<std::string>)> done) = 0;

  // Script messages: the web view hands them to its content controller ---
  virtual void webEngineDidReceiveScriptMessage(const ScriptMessage& message) = 0;
};

class WebEngine {
 public:
  virtual ~WebEngine() = default;

  // Loading ---
  virtual void loadRequest(const URLRequest& request) = 0;
  // No base address loads the text as "about:blank".
  virtual void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) = 0;
  virtual void reload() = 0;
  virtual void stopLoading() = 0;

  // History ---
  virtual bool canGoBack() const = 0;
  virtual bool canGoForward() const = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;

  // State of the main frame ---
  virtual std::string title() const = 0;
  // The committed address; none before the first commit.
  virtual std::optional<std::string> url() const = 0;
  virtual bool isLoading() const = 0;
  virtual double estimatedProgress() const = 0;

  // Scripts and identity ---
  // The completion runs later on the main thread, never inside this call.
  virtual void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) = 0;
  // None goes back to the engine's own agent.
  virtual void setCustomUserAgent(const std::optional<std::string>& userAgent) = 0;

  // Where loads and requests may go from now on (see OriginAllowList): enforced by the engine
  // itself, below the page's scripts, for the top, every frame, redirects and subresources.
  virtual void setAllowedOrigins(const OriginAllowList& list) = 0;

  // Whether the two content switches of the configuration are enforced by this engine.
  virtual bool enforcesContentSwitches() const { return false; }

  // Embedding: the web view's frame or window changed (a windowed engine moves its widget) ---
  virtual void webViewDidLayout(WebView&) {}
  // The page the web view draws for an engine that renders no page of its own; no text for an
  // engine that draws the page itself.
  virtual StandInPage standInPage() const { return {}; }
};

// Factory ---

using WebEngineFactory =
    std::function<std::unique_ptr<WebEngine>(WebEngineClient& client, const WebViewConfiguration& configuration)>;

// Web views made afterwards use `factory`; an empty one restores the headless engine.
void setWebEngineFactory(WebEngineFactory factory);
std::unique_ptr<WebEngine> makeWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration);

}  // namespace webkit
