#include "UTIL/WEBVIEW/OVBrowerMessageHandler.h"

#include "CATEGORY/NSObject+JSON.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "COMMON/POPUP/OVPopup.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/UIViewController+WebView.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "UTIL/WEBVIEW/OVBrowerOriginPolicy.h"
#include "UTIL/WEBVIEW/OVBrowerScriptCall.h"

#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "Photos/PhotoLibrary.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"

namespace json = boost::json;

namespace {

// A value of the body, when it has the expected kind; anything else counts as absent.
std::optional<std::string> textOf(const json::object& body, const char* key) {
  const auto* v = body.if_contains(key);
  if (!v || !v->is_string()) return std::nullopt;
  return std::string(v->get_string());
}
std::string textOrEmpty(const json::object& body, const char* key) { return textOf(body, key).value_or(""); }
bool boolOf(const json::object& body, const char* key) {
  const auto* v = body.if_contains(key);
  return v && v->is_bool() && v->get_bool();
}
const json::object* objectOf(const json::object& body, const char* key) {
  const auto* v = body.if_contains(key);
  return v ? v->if_object() : nullptr;
}

}  // namespace

OVBrowerMessageHandler::OVBrowerMessageHandler(const std::shared_ptr<webkit::WebView>& webView,
                                               const std::shared_ptr<webkit::ScriptMessageHandler>& messageHandler,
                                               const std::shared_ptr<OVBrowerController>& webviewController)
    : webView_(webView), messageHandler_(messageHandler), webViewController_(webviewController) {}

const std::vector<std::string>& OVBrowerMessageHandler::bridgeMethodArray() {
  static const std::vector<std::string> names = {
      "close",         "getToken",          "getUserInfo",     "openPage",          "showLoading",
      "showLoadingDialog", "showDialog",    "showImages",      "getGeneralHeader",  "getGeneralUserAndDeviceInfo",
      "toast",         "getTheme",          "analyseEvent",    "rechargeEvent",     "showShareDialog",
      "userInfo",      "getPhoto",          "showShareMenu",   "getAppName",        "isShowTrade",
      "enablBackAndForward", "encryptParams", "encryptParamsWithJson", "openTradeAccount", "saveImage",
      "pending",       "buy",               "sell",            "getThemeColor",
  };
  return names;
}

void OVBrowerMessageHandler::addAllScripsMessagHandle() {
  auto webView = webView_.lock();
  if (!webView) return;
  for (const auto& name : bridgeMethodArray())
    webView->userContentController().addScriptMessageHandler(messageHandler_, name);
}

void OVBrowerMessageHandler::removeAllScripsMessageHandler() {
  auto webView = webView_.lock();
  if (!webView) return;
  for (const auto& name : bridgeMethodArray()) webView->userContentController().removeScriptMessageHandlerForName(name);
}

json::object OVBrowerMessageHandler::currentAccountObject() {
  const auto& account = OVTradeAccountManager::shardManager().currentAccount();
  return {{"accountId", account ? account->accountId : ""},
          {"accountType", account ? account->accountType : ""},
          {"underReview", account ? account->underReview : false}};
}

bool OVBrowerMessageHandler::canHandleMessageScirptMessage(const webkit::ScriptMessage& message) const {
  const auto& names = bridgeMethodArray();
  return std::find(names.begin(), names.end(), message.name) != names.end();
}

std::optional<std::string> OVBrowerMessageHandler::callBackMethod(const webkit::ScriptMessage& message) {
  const auto* body = message.body.if_object();
  return body ? textOf(*body, "callback") : std::nullopt;
}

bool OVBrowerMessageHandler::handleMessageScirptMessage(const webkit::ScriptMessage& message) {
  if (!canHandleMessageScirptMessage(message)) return false;
  if (!OVBrowerOriginPolicy::allowsMessage(message.name, message.frameInfo)) return true;
  Call call{message, message.body.is_object() ? message.body.get_object() : json::object{},
            OVBrowerOriginPolicy::isBrokerFrame(message.frameInfo), currentPageLoad()};
  call.page.mainFrame = message.frameInfo.isMainFrame;
  std::weak_ptr<OVBrowerMessageHandler> weak = weak_from_this();
  dispatch::main().async([weak, call = std::move(call)] {
    if (auto self = weak.lock()) self->dispatchCall(call);
  });
  return true;
}

void OVBrowerMessageHandler::dispatchCall(const Call& call) {
  const std::string& name = call.message.name;
  if (name == "close") close(call);
  else if (name == "getToken") getToken(call);
  else if (name == "getUserInfo") getUserInfo(call);
  else if (name == "openPage") openPage(call);
  else if (name == "showLoading") showLoading(call);
  else if (name == "showLoadingDialog") showLoadingDialog(call);
  else if (name == "showDialog") showDialog(call);
  else if (name == "getGeneralHeader") getGeneralHeader(call);
  else if (name == "getGeneralUserAndDeviceInfo") getGeneralUserAndDeviceInfo(call);
  else if (name == "toast") toast(call);
  else if (name == "getTheme") getTheme(call);
  else if (name == "analyseEvent") analyseEvent(call);
  else if (name == "showShareDialog") showShareDialog(call);
  else if (name == "showShareMenu") showShareMenu(call);
  else if (name == "getAppName") getAppName(call);
  else if (name == "encryptParams") encryptParams(call, 1);
  else if (name == "encryptParamsWithJson") encryptParams(call, 2);
  else if (name == "openTradeAccount") openTradeAccount(call);
  else if (name == "saveImage") saveImage(call);
  else if (name == "pending") quickTranscation(textOf(call.body, "symbolCode"), 2);
  else if (name == "buy") quickTranscation(textOf(call.body, "symbolCode"), 0);
  else if (name == "sell") quickTranscation(textOf(call.body, "symbolCode"), 1);
  else if (name == "getThemeColor") getThemeColor(call);
  // "rechargeEvent", "userInfo" and "enablBackAndForward" have no effect of their own; "showImages"
  // (no image viewer yet), "getPhoto" (nothing is picked) and "isShowTrade" (no answer) neither.
}

// Replies ---

std::string OVBrowerMessageHandler::escapedForTemplateLiteral(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == '`') {
      out += '\\';
      out += c;
    } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '{') {
      out += "\\$";
    } else {
      out += c;
    }
  }
  return out;
}

OVBrowerMessageHandler::PageLoad OVBrowerMessageHandler::currentPageLoad() const {
  auto webView = webView_.lock();
  if (!webView) return {};
  return {webView->mainFrameSecurityOrigin(), webView->mainFrameCommitCount()};
}

void OVBrowerMessageHandler::doCallBack(const PageLoad& page, const std::optional<std::string>& method,
                                        const std::optional<json::value>& parms) {
  if (!method || method->empty()) return;
  std::optional<std::string> text;
  if (parms) text = mx_JSONString(*parms);
  doCallBackWithParmsString(page, method, text);
}

void OVBrowerMessageHandler::doCallBackWithParmsString(const PageLoad& page, const std::optional<std::string>& method,
                                                       const std::optional<std::string>& text) {
  if (!method || method->empty() || !page.mainFrame) return;
  auto webView = webView_.lock();
  // The page that asked is gone: whatever shows now did not ask.
  if (!webView || currentPageLoad() != page) return;
  const auto script = OVBrowerScriptCall::callScript(*method, text);
  if (!script) {
    foundation::log::warn("script bridge: reply dropped, its callback is not a plain script name");
    return;
  }
  webView->evaluateJavaScript(*script);
}

void OVBrowerMessageHandler::sendPrivateReply(const PageLoad& page, const std::optional<std::string>& method,
                                              const std::optional<std::string>& text) {
  if (!OVBrowerOriginPolicy::isBrokerOrigin(page.origin)) return;
  doCallBackWithParmsString(page, method, text);
}

// Operations ---

void OVBrowerMessageHandler::close(const Call&) {
  if (onCloseWebViewBlock_) onCloseWebViewBlock_();
}

void OVBrowerMessageHandler::getToken(const Call& call) {
  if (!call.fromBroker) return;
  sendPrivateReply(call.page, callBackMethod(call.message),
                   OVCustomerManager::sharedManager().token().value_or(""));
}

void OVBrowerMessageHandler::getUserInfo(const Call& call) {
  if (!call.fromBroker) return;
  std::optional<std::string> text;
  if (auto user = OVCustomerManager::sharedManager().user()) text = mx_JSONString(foundation::modelToJson(*user));
  sendPrivateReply(call.page, callBackMethod(call.message), text);
}

void OVBrowerMessageHandler::openPage(const Call& call) {
  const std::optional<std::string> url = textOf(call.body, "url");
  if (!isEffective(url)) return;
  auto browser = controller();
  if (!browser) return;
  const auto callback = callBackMethod(call.message);
  if (*url == OVRouter::urlWithScheme("vuvuz", "orv", "/app/login")) {
    std::weak_ptr<OVBrowerMessageHandler> weak = weak_from_this();
    jumpToLoginControllerAndCloseBlock(*browser, [weak, page = call.page, callback] {
      // Runs while the log-in screen is being released; the reply waits for the next turn.
      dispatch::main().async([weak, page, callback] {
        auto self = weak.lock();
        if (!self) return;
        const auto token = OVCustomerManager::sharedManager().token();
        std::optional<std::string> text;
        if (token) text = mx_JSONString(json::object{{"token", *token}});
        self->sendPrivateReply(page, callback, text);
      });
    });
    return;
  }
  OVRouter::openURLString(*url, browser);
  doCallBackWithParmsString(call.page, callback, std::nullopt);
}

void OVBrowerMessageHandler::showLoading(const Call& call) {
  auto browser = controller();
  if (!browser) return;
  if (boolOf(call.body, "isShow")) ov_showHUDLoading(browser->view());
  else ov_dismissHUDLoading(browser->view());
}

void OVBrowerMessageHandler::showLoadingDialog(const Call& call) {
  auto browser = controller();
  if (!browser) return;
  if (!boolOf(call.body, "isShow")) {
    ov_dismissHUDLoading(browser->view());
    return;
  }
  const auto tips = textOf(call.body, "tips");
  ov_showHUDLoading(browser->view(), tips && !tips->empty() ? *tips : std::string("请稍后..."));
}

void OVBrowerMessageHandler::showDialog(const Call& call) {
  auto browser = controller();
  if (!browser) return;
  std::weak_ptr<OVBrowerMessageHandler> weak = weak_from_this();
  const auto negativeCallback = textOf(call.body, "negativeCallback");
  const auto positiveCallback = textOf(call.body, "positiveCallback");
  auto negative = ZUDAlertAction::actionWithTitle(textOrEmpty(call.body, "negativeStr"), 1,
                                                  [weak, page = call.page, negativeCallback] {
    if (auto self = weak.lock()) self->doCallBack(page, negativeCallback, json::value(json::object{{"cancel", "xxx"}}));
  });
  auto positive = ZUDAlertAction::actionWithTitle(textOrEmpty(call.body, "positiveStr"), 0,
                                                  [weak, page = call.page, positiveCallback] {
    if (auto self = weak.lock()) self->doCallBackWithParmsString(page, positiveCallback, std::nullopt);
  });
  OVPopup::viewWithTitle(textOf(call.body, "title"), textOrEmpty(call.body, "desc"), {negative, positive})
      ->ov_showAlertPopupOn(browser);
}

void OVBrowerMessageHandler::getGeneralHeader(const Call& call) {
  if (!call.fromBroker) return;
  sendPrivateReply(call.page, callBackMethod(call.message),
                   mx_JSONString(json::value(OVApplicationConfigSetting::networkDeviceInfoConfig())));
}

void OVBrowerMessageHandler::getGeneralUserAndDeviceInfo(const Call& call) {
  if (!call.fromBroker) return;
  json::object info{{"token", OVCustomerManager::sharedManager().token().value_or("")},
                    {"header", OVApplicationConfigSetting::networkDeviceInfoConfig()},
                    {"account", currentAccountObject()}};
  sendPrivateReply(call.page, callBackMethod(call.message),
                   mx_JSONString(json::value(std::move(info))));
}

void OVBrowerMessageHandler::toast(const Call& call) { ov_showHUDMessage(textOrEmpty(call.body, "message")); }

void OVBrowerMessageHandler::getTheme(const Call& call) {
  doCallBackWithParmsString(call.page, callBackMethod(call.message), std::string("LIGHT"));
}

void OVBrowerMessageHandler::analyseEvent(const Call& call) {
  const auto eventId = textOf(call.body, "eventId");
  if (!eventId || eventId->empty()) return;
  std::optional<json::object> params;
  if (const auto* map = objectOf(call.body, "map")) params = *map;
  OVApplicationAnalytics::ov_logEvent(*eventId, params);
}

void OVBrowerMessageHandler::showShareDialog(const Call& call) {
  auto browser = controller();
  if (!browser) return;
  ov_shareSocialWithTitleImageUrl(*browser, textOrEmpty(call.body, "title"), textOrEmpty(call.body, "imgUrl"),
                                  textOrEmpty(call.body, "link"));
}

void OVBrowerMessageHandler::showShareMenu(const Call& call) {
  auto browser = controller();
  if (!browser || !boolOf(call.body, "isShow")) return;
  auto button = std::make_shared<ui::Button>(ui::Rect(0, 0, 44, 44));
  button->setImage(ui::Image::named("icon_living_share"));
  std::weak_ptr<OVBrowerController> weakBrowser = browser;
  ov_addEvent(*button, ui::ControlEventTouchUpInside,
              [weakBrowser, title = textOrEmpty(call.body, "title"), imgUrl = textOrEmpty(call.body, "imgUrl"),
               link = textOrEmpty(call.body, "link")](ui::Button&) {
                if (auto b = weakBrowser.lock()) ov_shareSocialWithTitleImageUrl(*b, title, imgUrl, link);
              });
  browser->navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void OVBrowerMessageHandler::getAppName(const Call& call) {
  doCallBackWithParmsString(call.page, callBackMethod(call.message), foundation::Bundle::infoValue("CFBundleDisplayName"));
}

void OVBrowerMessageHandler::encryptParams(const Call& call, unsigned method) {
  if (!call.fromBroker) return;
  const auto* params = objectOf(call.body, "params");
  if (!params) return;
  const QDLParams encrypted = OVNetWorkConfig::encryptRequestArgument(*params, method);
  sendPrivateReply(call.page, callBackMethod(call.message),
                   mx_JSONString(json::value(encrypted)));
}

void OVBrowerMessageHandler::openTradeAccount(const Call& call) {
  auto browser = controller();
  if (!browser) return;
  const std::string type = textOrEmpty(call.body, "accountType");
  auto& manager = OVTradeAccountManager::shardManager();
  if (type == "LIVE") manager.doOpenLiveAccoutOnController(browser->navigationController());
  else if (type == "DEMO") manager.doOpenDemoAccountOnController(browser->navigationController());
}

void OVBrowerMessageHandler::saveImage(const Call& call) {
  const auto address = textOf(call.body, "image");
  if (!address || address->empty()) return;
  std::weak_ptr<OVBrowerMessageHandler> weak = weak_from_this();
  // The image loader's rules hold here too: https (plain http only to loopback) and its size cap.
  OVImageDownloader::sharedDownloader().downloadImageWithURL(
      *address, [weak](ui::ImagePtr image) {
        if (!image) return;
        photos::PhotoLibrary::saveImage(image, [weak](const std::optional<std::string>& error) {
          if (error) {
            ov_showHUDMessage(*error);
            return;
          }
          auto self = weak.lock();
          if (auto browser = self ? self->controller() : nullptr)
            ov_showHUDSuccess(browser->view(), OVLocalizedString("Msg_Successful"));
        });
      });
}

void OVBrowerMessageHandler::quickTranscation(const std::optional<std::string>& symbolCode, int kind) {
  if (!symbolCode) return;
  auto browser = controller();
  if (!browser) return;
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = *symbolCode;
  auto ticket = OVHomeQuickTranscationView::viewWithSymbol(symbol, kind == 0 ? 0 : 1, "0.01", std::nullopt,
                                                           std::nullopt, kind == 2, "analyze");
  ticket->setWeakSuperVC(browser);
  ticket->ov_showSheetPopupOn(browser);
}

void OVBrowerMessageHandler::getThemeColor(const Call& call) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  json::object colors{{"increaseColor", hexStringFromColor(theme.increasePriceColor).value_or("")},
                      {"decreaseColor", hexStringFromColor(theme.decreasePriceColor).value_or("")}};
  doCallBack(call.page, callBackMethod(call.message), json::value(std::move(colors)));
}
