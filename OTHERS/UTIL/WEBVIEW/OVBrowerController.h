#pragma once
// The in-app browser: shows a web address or an HTML text, takes its title from the page, shows a
// thin progress bar for every load, answers the page's dialogs, hands phone, mail, store and
// payment-app links to the system and hosts the script bridge. It tells the page when the user
// logs in or out and (a broker page only) when the current trading account changes. Opened by
// the browser route ("url", "title", "html") or directly by feature screens. Its pages reach only
// the broker's origins, the payment pages' and that of the page it was opened on: any other load,
// at the top or in a frame, and any other request is refused by the web view and logged. Owns its web view and bridge; the
// bridge names are registered only while it is visible. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UTIL/WEBVIEW/OVBrowerMessageHandler.h"

#include "UIKit/Views/ProgressView.h"
#include "WebKit/WebView.h"
#include "WebKit/WebViewDelegates.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVBrowerController : public OVApplicationBaseViewController,
                           public webkit::NavigationDelegate,
                           public webkit::UIDelegate,
                           public webkit::ScriptMessageHandler,
                           public OVTradeAccountManagerProtocol,
                           public BackButtonHandlerProtocol {
 public:
  // Construction ---
  static std::shared_ptr<OVBrowerController> initWithURL(const std::string& url, const std::string& title);
  static std::shared_ptr<OVBrowerController> initWithHtmlString(const std::string& html, const std::string& title);
  // From the browser route's query: a web address in "url" (https, or http on loopback). Any other
  // address, and "html", open the failure popup instead; a route with neither opens nothing and
  // says why.
  static ui::ViewControllerPtr instanceWithParms(const OVRouterQuery& parms);

  OVBrowerController();
  ~OVBrowerController() override;

  // Loading ---
  // With an address: sets the title, keeps the address and loads it; without one shows the
  // "Msg_Failed" popup.
  void loadUrl(const std::optional<std::string>& url, const std::string& title);
  const std::optional<std::string>& url() const { return url_; }
  const std::optional<std::string>& htmlString() const { return htmlString_; }

  // Parts ---
  const std::shared_ptr<webkit::WebView>& webView() const { return webView_; }
  const std::shared_ptr<OVBrowerMessageHandler>& messageHandler() const { return messageHandler_; }
  const std::shared_ptr<ui::ProgressView>& progressView();
  // Whether the navigation stack's full-screen swipe back may run (only on the page history's
  // first page).
  bool fullScreenPopGestureEnabled() const { return fullScreenPopGestureEnabled_; }
  bool interactivePopDisabled() const override { return !fullScreenPopGestureEnabled_ || ui::ViewController::interactivePopDisabled(); }

  // Hooks ---
  void setOnPageCloseBlock(std::function<void()> block) { onPageCloseBlock_ = std::move(block); }
  // Every script message the page's origin may send, after the bridge has seen it.
  void setDidReceiveScriptMessageBlock(std::function<void(const webkit::ScriptMessage&)> block) {
    didReceiveScriptMessageBlock_ = std::move(block);
  }

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // Back button: a step back in the page history, or the browser pops itself; never the
  // navigation controller's own pop.
  bool navigationShouldPopOnBackButton() override;

  // Script messages ---
  void userContentControllerDidReceiveScriptMessage(webkit::UserContentController& controller,
                                                    const webkit::ScriptMessage& message) override;

  // Trading account: told to the broker's own pages only ---
  void onMTAccountManagerCurrentAccountChanged() override;

  // Navigation ---
  void decidePolicyForNavigationAction(webkit::WebView&, const webkit::NavigationAction& action,
                                       std::function<void(webkit::NavigationActionPolicy)> decisionHandler) override;
  void didStartProvisionalNavigation(webkit::WebView&) override;
  void didFinishNavigation(webkit::WebView&) override;
  void didFailProvisionalNavigation(webkit::WebView&, const webkit::WebError& error) override;
  void didFailNavigation(webkit::WebView&, const webkit::WebError&) override;
  void webViewWebContentProcessDidTerminate(webkit::WebView& webView) override { webView.reload(); }

  // Page dialogs ---
  void runJavaScriptAlertPanelWithMessage(webkit::WebView&, const std::string& message, const webkit::FrameInfo&,
                                          std::function<void()> completion) override;
  void runJavaScriptConfirmPanelWithMessage(webkit::WebView&, const std::string& message, const webkit::FrameInfo&,
                                            std::function<void(bool)> completion) override;
  void runJavaScriptTextInputPanelWithPrompt(webkit::WebView&, const std::string& prompt,
                                             const std::string& defaultText, const webkit::FrameInfo&,
                                             std::function<void(std::optional<std::string>)> completion) override;

  // Helpers, public for the tests ---
  // The address prefixes handed to the system instead of loading them.
  static bool isSystemURL(const std::string& url);
  // "onLoginChanged(`token`)": the token only for the broker's own page now shown.
  std::string loginChangedScript() const;
  std::string accountChangedScript() const;

 private:
  void setScreenTitle(const std::string& title);
  std::string screenTitle();
  void onWebViewChanged(webkit::WebViewProperty property);
  void hideProgress();
  void closeSelf();
  // A page that did not load: the app's network-error state over the page, whose retry loads
  // the address again. A load the browser itself stopped (a new load, a refused link) shows none.
  void showLoadFailure(const webkit::WebError& error);
  void retryLoad();

  std::optional<std::string> url_;
  std::optional<std::string> htmlString_;
  std::shared_ptr<webkit::WebView> webView_;
  std::shared_ptr<OVBrowerMessageHandler> messageHandler_;
  std::shared_ptr<ui::ProgressView> progressView_;
  std::function<void()> onPageCloseBlock_;
  std::function<void(const webkit::ScriptMessage&)> didReceiveScriptMessageBlock_;
  std::optional<ui::Color> savedNavigationbarTintColor_;
  uint64_t webViewObserver_ = 0;
  bool fullScreenPopGestureEnabled_ = true;
  bool refusedLink_ = false;  // the route's link was no web page: only the failure popup shows
  foundation::NotificationCenter::Token loginObservation_;
};
