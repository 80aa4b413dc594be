#include "UTIL/WEBVIEW/OVBrowerController.h"

#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/POPUP/OVPopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/WEBVIEW/OVBrowerNavigationPolicy.h"
#include "UTIL/WEBVIEW/OVBrowerOriginPolicy.h"

#include "CATEGORY/NSObject+JSON.h"
#include "Foundation/Log.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/URLComponents.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"

namespace {

constexpr double kProgressHeight = 4;

bool parses(const std::string& text) { return foundation::URLComponents::fromString(text).has_value(); }

// The router has decoded the value once already: it is used as it arrives.
std::string parameter(const OVRouterQuery& parms, const char* key) {
  const auto it = parms.find(key);
  return it == parms.end() ? std::string() : it->second;
}

}  // namespace

// Construction ---

OVBrowerController::OVBrowerController() = default;

std::shared_ptr<OVBrowerController> OVBrowerController::initWithURL(const std::string& url, const std::string& title) {
  auto browser = std::make_shared<OVBrowerController>();
  browser->url_ = url;
  browser->setScreenTitle(title);
  return browser;
}

std::shared_ptr<OVBrowerController> OVBrowerController::initWithHtmlString(const std::string& html,
                                                                          const std::string& title) {
  auto browser = std::make_shared<OVBrowerController>();
  browser->htmlString_ = html;
  browser->setScreenTitle(title);
  return browser;
}

ui::ViewControllerPtr OVBrowerController::instanceWithParms(const OVRouterQuery& parms) {
  const std::string url = parameter(parms, "url");
  const std::string title = parameter(parms, "title");
  // A link chooses neither a file, a script nor markup of its own; the app's screens pass their
  // own HTML directly. An address that is no address at all is refused the same way.
  if (!url.empty() && parses(url) && OVBrowerOriginPolicy::isLoadableFromLink(url)) return initWithURL(url, title);
  if (!url.empty() || !parameter(parms, "html").empty()) {
    foundation::log::warn("browser route: refused a link that is not a web page");
    auto refused = std::make_shared<OVBrowerController>();
    refused->refusedLink_ = true;
    return refused;
  }
  OVRouter::explainRoute(OVLocalizedString("Route_No_Page"));
  return nullptr;
}

OVBrowerController::~OVBrowerController() {
  if (webView_) {
    if (webViewObserver_) webView_->removeObserver(webViewObserver_);
    webView_->setUIDelegate({});
  }
  loginObservation_ = {};
  hideProgress();
  if (onPageCloseBlock_) onPageCloseBlock_();
}

// Titles ---

void OVBrowerController::setScreenTitle(const std::string& title) {
  if (navigationController()) navigationItem()->setTitle(title);
  else setTitle(title);
}

std::string OVBrowerController::screenTitle() {
  if (navigationController()) return navigationItem()->title().value_or("");
  return title().value_or("");
}

// Life cycle ---

void OVBrowerController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVBrowerController>(shared_from_this());

  webkit::WebViewConfiguration configuration;
  configuration.userContentController = std::make_shared<webkit::UserContentController>();
  configuration.allowsInlineMediaPlayback = true;
  webView_ = std::make_shared<webkit::WebView>(view()->bounds(), configuration);
  webView_->setNavigationDelegate(std::static_pointer_cast<webkit::NavigationDelegate>(self));
  webView_->setUIDelegate(std::static_pointer_cast<webkit::UIDelegate>(self));
  webView_->setBackgroundColor(theme.backgroundColor);
  // Before any page: whatever a page does, it reaches only these.
  webView_->setAllowedOrigins(webkit::OriginAllowList(OVBrowerOriginPolicy::reachableOrigins(url_)));

  std::weak_ptr<OVBrowerController> weak = self;
  webView_->evaluateJavaScript("navigator.userAgent", [weak](const boost::json::value& result,
                                                             const std::optional<webkit::WebError>&) {
    auto browser = weak.lock();
    if (!browser || !browser->webView_) return;
    const std::string platformAgent = result.is_string() ? std::string(result.get_string()) : "";
    browser->webView_->setCustomUserAgent(platformAgent + " vuvuz_iOS/" + QDLDeviceInfo::appVersion());
  });

  messageHandler_ = std::make_shared<OVBrowerMessageHandler>(
      webView_, std::static_pointer_cast<webkit::ScriptMessageHandler>(self), self);
  messageHandler_->setOnCloseWebViewBlock([weak] {
    if (auto browser = weak.lock()) browser->closeSelf();
  });

  view()->addSubview(webView_);
  webViewObserver_ = webView_->addObserver([weak](webkit::WebView&, webkit::WebViewProperty property) {
    if (auto browser = weak.lock()) browser->onWebViewChanged(property);
  });
  view()->addSubview(progressView());

  const std::string title = screenTitle();
  if (url_ || refusedLink_) loadUrl(url_, title);
  else if (htmlString_ && !htmlString_->empty()) webView_->loadHTMLString(*htmlString_, std::nullopt);

  loginObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
        auto browser = weak.lock();
        if (browser && browser->webView_) browser->webView_->evaluateJavaScript(browser->loginChangedScript());
      });
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVTradeAccountManagerProtocol>(self));
}

void OVBrowerController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  // The page lies between the bars: a native page view drawn over them would hide Back.
  const ui::Rect content = view()->bounds().inset(safeAreaInsets());
  if (webView_) webView_->setFrame(content);
  if (progressView_) progressView_->setFrame(ui::Rect(content.origin.x, content.origin.y, content.size.width, kProgressHeight));
}

void OVBrowerController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  if (auto* navigation = navigationController()) savedNavigationbarTintColor_ = navigation->navigationBar()->barTintColor();
  if (messageHandler_) messageHandler_->addAllScripsMessagHandle();
}

void OVBrowerController::viewWillDisappear(bool animated) {
  OVApplicationBaseViewController::viewWillDisappear(animated);
  if (auto* navigation = navigationController()) navigation->navigationBar()->setBarTintColor(savedNavigationbarTintColor_);
  if (messageHandler_) messageHandler_->removeAllScripsMessageHandler();
}

// Loading ---

void OVBrowerController::loadUrl(const std::optional<std::string>& url, const std::string& title) {
  if (!url) {
    auto ok = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 0, nullptr);
    OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Msg_Failed"), {ok})->ov_showAlertPopupOn(shared_from_this());
    return;
  }
  setScreenTitle(title);
  url_ = url;
  if (!webView_) return;
  webView_->setAllowedOrigins(webkit::OriginAllowList(OVBrowerOriginPolicy::reachableOrigins(url_)));
  webkit::URLRequest request;
  request.url = *url;
  request.cachePolicy = webkit::URLRequestCachePolicy::ReloadIgnoringLocalCacheData;
  request.timeoutInterval = 60;
  request.httpShouldHandleCookies = true;
  webView_->loadRequest(request);
}

// Progress ---

const std::shared_ptr<ui::ProgressView>& OVBrowerController::progressView() {
  if (!progressView_) {
    progressView_ = std::make_shared<ui::ProgressView>(ui::Rect(0, 0, view()->bounds().size.width, kProgressHeight));
    progressView_->setProgressTintColor(OVApplicationThemeManager::sharedManager().mainColor);
    progressView_->setHidden(true);
  }
  return progressView_;
}

void OVBrowerController::hideProgress() {
  if (!progressView_) return;
  progressView_->setHidden(true);
  progressView_->setProgress(0, false);
}

void OVBrowerController::onWebViewChanged(webkit::WebViewProperty property) {
  switch (property) {
    case webkit::WebViewProperty::Title:
      setScreenTitle(webView_->title());
      break;
    case webkit::WebViewProperty::EstimatedProgress: {
      const double progress = webView_->estimatedProgress();
      if (progress >= 1.0) {
        hideProgress();
      } else {
        progressView()->setHidden(false);
        progressView()->setProgress(static_cast<float>(progress), true);
      }
      break;
    }
    case webkit::WebViewProperty::CanGoBack:
      fullScreenPopGestureEnabled_ = !webView_->canGoBack();
      break;
    default:
      break;
  }
}

// Navigation ---

bool OVBrowerController::isSystemURL(const std::string& url) {
  static constexpr const char* kPrefixes[] = {"tel",           "mailto",        "itms-appss://itunes.apple.com",
                                              "itms-appss://apps.apple.com", "paytmmp://upi", "phonepe://upi",
                                              "gpay://upi",    "mobikwik://upi", "upi://pay"};
  for (const char* prefix : kPrefixes)
    if (url.rfind(prefix, 0) == 0) return true;
  return false;
}

void OVBrowerController::decidePolicyForNavigationAction(
    webkit::WebView&, const webkit::NavigationAction& action,
    std::function<void(webkit::NavigationActionPolicy)> decisionHandler) {
  const std::string& address = action.request.url;
  if (isSystemURL(address) && parses(address)) {
    auto& application = ui::Application::sharedApplication();
    if (application.canOpenURL(address)) {
      application.openURL(address);
      decisionHandler(webkit::NavigationActionPolicy::Cancel);
      return;
    }
  }
  const std::string top = webView_ ? webView_->URL().value_or("") : "";
  decisionHandler(OVBrowerNavigationPolicy::allows(action, top) ? webkit::NavigationActionPolicy::Allow
                                                                : webkit::NavigationActionPolicy::Cancel);
}

void OVBrowerController::didStartProvisionalNavigation(webkit::WebView&) {}

void OVBrowerController::didFinishNavigation(webkit::WebView&) { hideProgress(); }

void OVBrowerController::didFailProvisionalNavigation(webkit::WebView&, const webkit::WebError& error) {
  hideProgress();
  showLoadFailure(error);
}

void OVBrowerController::didFailNavigation(webkit::WebView&, const webkit::WebError& error) {
  hideProgress();
  ov_dismissPageLoadingView(view());
  showLoadFailure(error);
}

// Back and close ---

bool OVBrowerController::navigationShouldPopOnBackButton() {
  if (webView_ && webView_->canGoBack()) {
    webView_->goBack();
    return false;
  }
  view()->endEditing(true);
  if (auto* navigation = navigationController()) navigation->popViewController(true);
  return false;
}

void OVBrowerController::closeSelf() {
  if (messageHandler_) messageHandler_->removeAllScripsMessageHandler();
  removeCurrentInStack(*this);
}

// Script messages ---

void OVBrowerController::userContentControllerDidReceiveScriptMessage(webkit::UserContentController&,
                                                                      const webkit::ScriptMessage& message) {
  if (messageHandler_) messageHandler_->handleMessageScirptMessage(message);
  // The hook sees only what the sending page may send (a payment page's deposit report included).
  if (didReceiveScriptMessageBlock_ && OVBrowerOriginPolicy::allowsMessage(message.name, message.frameInfo))
    didReceiveScriptMessageBlock_(message);
}

// Page events ---

std::string OVBrowerController::loginChangedScript() const {
  std::string token;
  if (webView_ && OVBrowerOriginPolicy::isBrokerOrigin(webView_->mainFrameSecurityOrigin()))
    token = OVCustomerManager::sharedManager().token().value_or("");
  return "onLoginChanged(`" + OVBrowerMessageHandler::escapedForTemplateLiteral(token) + "`)";
}

std::string OVBrowerController::accountChangedScript() const {
  const boost::json::value object = OVBrowerMessageHandler::currentAccountObject();
  return "onAccountChanged(" + mx_JSONString(object).value_or("{}") + ")";
}

void OVBrowerController::onMTAccountManagerCurrentAccountChanged() {
  // The account is session data, like the token: foreign pages do not hear of it.
  if (webView_ && OVBrowerOriginPolicy::isBrokerOrigin(webView_->mainFrameSecurityOrigin()))
    webView_->evaluateJavaScript(accountChangedScript());
}

// Page dialogs ---

void OVBrowerController::runJavaScriptAlertPanelWithMessage(webkit::WebView&, const std::string& message,
                                                            const webkit::FrameInfo&, std::function<void()> completion) {
  auto done = std::make_shared<std::function<void()>>(std::move(completion));
  auto ok = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, [done] {
    if (*done) (*done)();
  });
  OVPopup::viewWithTitle(std::nullopt, message, {ok})->ov_showAlertPopupOn(shared_from_this());
}

void OVBrowerController::runJavaScriptConfirmPanelWithMessage(webkit::WebView&, const std::string& message,
                                                              const webkit::FrameInfo&,
                                                              std::function<void(bool)> completion) {
  auto done = std::make_shared<std::function<void(bool)>>(std::move(completion));
  auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 1, [done] {
    if (*done) (*done)(false);
  });
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 0, [done] {
    if (*done) (*done)(true);
  });
  OVPopup::viewWithTitle(std::nullopt, message, {cancel, confirm})->ov_showAlertPopupOn(shared_from_this());
}

void OVBrowerController::runJavaScriptTextInputPanelWithPrompt(
    webkit::WebView&, const std::string& prompt, const std::string& defaultText, const webkit::FrameInfo&,
    std::function<void(std::optional<std::string>)> completion) {
  // The alert stand-in has no text field: the answer is the page's default text.
  auto done = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(completion));
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [done, defaultText] {
    if (*done) (*done)(defaultText);
  });
  OVPopup::viewWithTitle(std::string(), prompt, {confirm})->ov_showAlertPopupOn(shared_from_this());
}
