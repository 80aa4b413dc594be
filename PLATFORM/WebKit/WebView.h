#pragma once
// A view that shows web content: loads an address or an HTML text, keeps a back-forward history,
// runs scripts in the page, sets the user agent, asks its navigation delegate before every
// navigation and hands the page's script messages to its content controller's handlers. The work
// is done by a WebEngine made when the view is (headless unless the host installed another
// factory). Owned by the screen that shows it; main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"
#include "WebKit/UserContentController.h"
#include "WebKit/WebEngine.h"
#include "WebKit/WebKitTypes.h"
#include "WebKit/WebViewDelegates.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace webkit {

class WebView : public ui::View, private WebEngineClient {
 public:
  explicit WebView(const ui::Rect& frame, WebViewConfiguration configuration = {});
  ~WebView() override;

  const WebViewConfiguration& configuration() const { return configuration_; }
  UserContentController& userContentController() const { return *configuration_.userContentController; }

  // Delegates (held weakly) ---
  void setNavigationDelegate(std::weak_ptr<NavigationDelegate> delegate) { navigationDelegate_ = std::move(delegate); }
  void setUIDelegate(std::weak_ptr<UIDelegate> delegate) { uiDelegate_ = std::move(delegate); }

  // Reach ---
  // Where the view's pages may load and send requests; the list applies to loads from now on.
  void setAllowedOrigins(OriginAllowList list);
  const OriginAllowList& allowedOrigins() const { return allowedOrigins_; }

  // Loading ---
  void loadRequest(const URLRequest& request);
  void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL = std::nullopt);
  void reload() { engine_->reload(); }
  void stopLoading() { engine_->stopLoading(); }

  // History ---
  bool canGoBack() const { return engine_->canGoBack(); }
  bool canGoForward() const { return engine_->canGoForward(); }
  void goBack() { engine_->goBack(); }
  void goForward() { engine_->goForward(); }

  // State of the main frame ---
  std::string title() const { return engine_->title(); }
  std::optional<std::string> URL() const { return engine_->url(); }
  bool isLoading() const { return engine_->isLoading(); }
  double estimatedProgress() const { return engine_->estimatedProgress(); }
  // The origin of the committed main-frame page (empty before the first commit).
  SecurityOrigin mainFrameSecurityOrigin() const;
  // How many main-frame loads have committed: an answer meant for one page can tell it still shows.
  std::uint64_t mainFrameCommitCount() const { return mainFrameCommits_; }

  // Scripts and identity ---
  // The completion, when given, runs later on the main thread.
  void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion = {});
  const std::optional<std::string>& customUserAgent() const { return customUserAgent_; }
  void setCustomUserAgent(std::optional<std::string> userAgent);

  // Observation: told after each change of a property, with the new value readable ---
  using Observer = std::function<void(WebView&, WebViewProperty)>;
  uint64_t addObserver(Observer observer);
  void removeObserver(uint64_t id);

  // The engine behind the view (tests reach the headless one through it).
  WebEngine& engine() const { return *engine_; }

  void layoutSubviews() override;
  // The label that draws the engine's stand-in text; none while there is no such text.
  const std::shared_ptr<ui::Label>& standInLabel() const { return standInLabel_; }

 protected:
  void didMoveToWindow() override;

 private:
  // WebEngineClient ---
  void webEngineDidChange(WebViewProperty property) override;
  void webEngineDecidePolicy(const NavigationAction& action,
                             std::function<void(NavigationActionPolicy)> decisionHandler) override;
  void webEngineDidStartProvisionalNavigation() override;
  void webEngineDidCommitNavigation() override;
  void webEngineDidFinishNavigation() override;
  void webEngineDidFailProvisionalNavigation(const WebError& error) override;
  void webEngineDidFailNavigation(const WebError& error) override;
  void webEngineWebContentProcessDidTerminate() override;
  void webEngineRunAlert(const std::string& message, const FrameInfo& frame, std::function<void()> done) override;
  void webEngineRunConfirm(const std::string& message, const FrameInfo& frame,
                           std::function<void(bool)> done) override;
  void webEngineRunPrompt(const std::string& prompt, const std::string& defaultText, const FrameInfo& frame,
                          std::function<void(std::optional<std::string>)> done) override;
  void webEngineDidReceiveScriptMessage(const ScriptMessage& message) override;

  void showStandInText();
  std::shared_ptr<ui::Label> standInLabel_;
  double standInMarginTop_ = 8, standInMarginSide_ = 8;
  WebViewConfiguration configuration_;
  std::weak_ptr<NavigationDelegate> navigationDelegate_;
  std::weak_ptr<UIDelegate> uiDelegate_;
  std::optional<std::string> customUserAgent_;
  OriginAllowList allowedOrigins_;
  std::vector<std::pair<uint64_t, Observer>> observers_;
  uint64_t nextObserver_ = 1;
  std::uint64_t mainFrameCommits_ = 0;
  std::unique_ptr<WebEngine> engine_;  // last: made from the fields above, destroyed first
};

}  // namespace webkit
