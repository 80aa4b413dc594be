#pragma once
// The script bridge of the in-app browser: a page posts one of 29 named messages with an object
// body; the bridge runs the operation of that name on the next run-loop pass and, where the
// operation answers, calls back the page function named by the body's "callback". Session data
// (token, user record, device header, encrypted parameters) goes only to the broker's own pages;
// foreign pages may send only presentation messages (see OVBrowerOriginPolicy), only the main
// frame of a broker page may close the browser, and only a main frame gets replies. Every reply is
// bound to the page load that asked and dropped once the main frame has moved on. Made and owned
// by the browser; holds the web view and the browser weakly. Main thread only.

#include "WebKit/UserContentController.h"
#include "WebKit/WebView.h"

#include <boost/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVBrowerController;

class OVBrowerMessageHandler : public std::enable_shared_from_this<OVBrowerMessageHandler> {
 public:
  OVBrowerMessageHandler(const std::shared_ptr<webkit::WebView>& webView,
                         const std::shared_ptr<webkit::ScriptMessageHandler>& messageHandler,
                         const std::shared_ptr<OVBrowerController>& webviewController);
  OVBrowerMessageHandler(const OVBrowerMessageHandler&) = delete;
  OVBrowerMessageHandler& operator=(const OVBrowerMessageHandler&) = delete;

  // Names ---
  // The 29 names, in registration order.
  static const std::vector<std::string>& bridgeMethodArray();
  void addAllScripsMessagHandle();
  void removeAllScripsMessageHandler();
  bool canHandleMessageScirptMessage(const webkit::ScriptMessage& message) const;

  // Dispatch ---
  // Schedules the operation of the message's name for the next run-loop pass; false for a name
  // outside the list. A message its sender may not send is accepted and dropped.
  bool handleMessageScirptMessage(const webkit::ScriptMessage& message);
  // The body's "callback" when the body is an object and it is text.
  static std::optional<std::string> callBackMethod(const webkit::ScriptMessage& message);

  // Replies ---
  // One load of the main frame: its origin and the web view's commit count when it showed, and
  // whether the main frame itself asked. Replies run in the main frame, so a sub-frame's question
  // (an advertisement, a foreign widget) is never answered.
  struct PageLoad {
    webkit::SecurityOrigin origin;
    std::uint64_t commit = 0;
    bool mainFrame = true;
    bool operator==(const PageLoad&) const = default;
  };
  // The load the main frame shows now (an empty origin without a web view).
  PageLoad currentPageLoad() const;
  // The object as compact JSON text (none: empty), then the text form.
  void doCallBack(const PageLoad& page, const std::optional<std::string>& method,
                  const std::optional<boost::json::value>& parms);
  // `fn("text")` (see OVBrowerScriptCall), or "fn()" for none or empty text, run in the page while
  // it still is `page`; nothing without a function name, and nothing (logged, without the name)
  // for a name that is not a plain script name.
  void doCallBackWithParmsString(const PageLoad& page, const std::optional<std::string>& method,
                                 const std::optional<std::string>& text);
  // "accountId", "accountType" and "underReview" of the current trading account ("", "", false
  // without one).
  static boost::json::object currentAccountObject();
  // The text with "\", "`" and "${" escaped, so a template literal gives back the text itself.
  static std::string escapedForTemplateLiteral(const std::string& text);

  void setOnCloseWebViewBlock(std::function<void()> block) { onCloseWebViewBlock_ = std::move(block); }

  // Order tickets: kind 0 buy, 1 sell, 2 pending.
  void quickTranscation(const std::optional<std::string>& symbolCode, int kind);

 private:
  struct Call {
    webkit::ScriptMessage message;
    boost::json::object body;  // an empty object when the page sent anything else
    bool fromBroker = false;   // sent by the main frame of one of the broker's own pages
    PageLoad page;             // the main frame's load when the message arrived
  };
  void dispatchCall(const Call& call);
  // A reply carrying session data: sent only to a broker page, while it still shows.
  void sendPrivateReply(const PageLoad& page, const std::optional<std::string>& method,
                        const std::optional<std::string>& text);
  std::shared_ptr<OVBrowerController> controller() const { return webViewController_.lock(); }

  // Operations ---
  void close(const Call&);
  void getToken(const Call&);
  void getUserInfo(const Call&);
  void openPage(const Call&);
  void showLoading(const Call&);
  void showLoadingDialog(const Call&);
  void showDialog(const Call&);
  void getGeneralHeader(const Call&);
  void getGeneralUserAndDeviceInfo(const Call&);
  void toast(const Call&);
  void getTheme(const Call&);
  void analyseEvent(const Call&);
  void showShareDialog(const Call&);
  void showShareMenu(const Call&);
  void getAppName(const Call&);
  void encryptParams(const Call&, unsigned method);
  void openTradeAccount(const Call&);
  void saveImage(const Call&);
  void getThemeColor(const Call&);

  std::weak_ptr<webkit::WebView> webView_;
  std::weak_ptr<webkit::ScriptMessageHandler> messageHandler_;
  std::weak_ptr<OVBrowerController> webViewController_;
  std::function<void()> onCloseWebViewBlock_;
};
