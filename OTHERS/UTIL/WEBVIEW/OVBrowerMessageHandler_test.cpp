#include "support/BrowserTestFixture.h"
#include "support/ListedPopups.h"

#include "CATEGORY/UIViewController+Common.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Foundation/RunLoop.h"
#include "Photos/PhotoLibrary.h"
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "UTIL/WEBVIEW/OVBrowerOriginPolicy.h"
#include "support/LogCapture.h"
#include "support/OneShotHttpServer.h"
#include "support/TestImages.h"
#include "support/RouteRecorder.h"
#include "SHARE/VC/OVApplicationShareLinkViewController.h"

#include <gtest/gtest.h>

namespace {

using browsertest::BrowserTest;
namespace json = boost::json;

// The text a reply such as cb("...") hands the page: its one JSON string argument, decoded.
std::string replyText(const std::string& script) {
  const auto open = script.find('(');
  if (open == std::string::npos || script.back() != ')') return {};
  boost::system::error_code ec;
  const auto argument = json::parse(script.substr(open + 1, script.size() - open - 2), ec);
  return !ec && argument.is_string() ? std::string(argument.as_string()) : std::string();
}

json::object withCallback(json::object body = {}) {
  body["callback"] = "cb";
  return body;
}

TEST_F(BrowserTest, EveryNameDispatchesOnTheNextPassAndOthersNothing) {
  openAndLoad();
  const auto& names = OVBrowerMessageHandler::bridgeMethodArray();
  ASSERT_EQ(names.size(), 29u);
  EXPECT_EQ(names[20], "enablBackAndForward");
  for (const auto& name : names) {
    webkit::ScriptMessage message{name, json::object{}, engine().mainFrame()};
    EXPECT_TRUE(browser->messageHandler()->handleMessageScirptMessage(message)) << name;
  }
  webkit::ScriptMessage unknown{"getTradingAccount", withCallback(), engine().mainFrame()};
  EXPECT_FALSE(browser->messageHandler()->handleMessageScirptMessage(unknown));
  EXPECT_FALSE(engine().postMessage("getTradingAccount", withCallback())) << "not registered";

  webkit::ScriptMessage theme{"getTheme", withCallback(), engine().mainFrame()};
  browser->messageHandler()->handleMessageScirptMessage(theme);
  EXPECT_TRUE(scripts().empty()) << "nothing runs before the next pass";
  settle();
  const auto sent = scripts();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), R"(cb("LIGHT"))"), 1);
}

TEST_F(BrowserTest, TokenRepliesArriveUnchanged) {
  openAndLoad();
  post("getToken", withCallback());
  EXPECT_EQ(scripts(), std::vector<std::string>{"cb()"}) << "logged out";
  logIn("a-b.c_d~e+f/g==");
  scripts();
  post("getToken", withCallback());
  EXPECT_EQ(scripts(), std::vector<std::string>{R"(cb("a-b.c_d~e+f/g=="))"});
  post("getToken", json::object{});
  EXPECT_TRUE(scripts().empty()) << "no callback, no reply";
}

TEST_F(BrowserTest, SessionDataGoesOnlyToTheMainFrameOfTheBrokersHttpsPage) {
  struct Case {
    const char* name;
    const char* pageURL;
    std::optional<webkit::FrameInfo> frame;
  } cases[] = {
      {"foreign host", "https://evil.example.net/", std::nullopt},
      {"http on the broker's host", "http://web.example.com/page", std::nullopt},
      {"sub-frame", browsertest::kBrokerPage, webkit::FrameInfo::subFrame("https://web.example.com/frame")},
      {"foreign sub-frame of a broker page", browsertest::kBrokerPage, webkit::FrameInfo::subFrame("https://evil.example.net/")},
  };
  for (const auto& c : cases) {
    openAndLoad(c.pageURL);
    logIn("tok");
    scripts();
    for (const char* name : {"getToken", "getUserInfo", "getGeneralHeader", "getGeneralUserAndDeviceInfo"})
      post(name, withCallback(), c.frame);
    post("encryptParams", withCallback({{"params", json::object{{"a", 1}}}}), c.frame);
    EXPECT_TRUE(scripts().empty()) << c.name;
    OVCustomerManager::sharedManager().logout();
    settle();
  }
}

TEST_F(BrowserTest, AReplyDueAfterNavigatingAwayIsDropped) {
  openAndLoad();
  logIn("tok");
  scripts();
  engine().postMessage("getToken", withCallback());
  browser->loadUrl("https://other.example.net/", "");
  engine().finishLoading();
  settle();
  for (const auto& script : scripts()) EXPECT_EQ(script.find("tok"), std::string::npos) << script;
}

TEST_F(BrowserTest, PresentationRepliesCallOnlyPlainNamesOfThePageThatAsked) {
  const std::string injected = "window.webkit.messageHandlers.getToken.postMessage({callback:'leak'});void";
  struct Case {
    const char* name;
    const char* pageURL;
    std::optional<webkit::FrameInfo> frame;
  } cases[] = {
      {"broker page", browsertest::kBrokerPage, std::nullopt},
      {"foreign page", "https://evil.example.net/", std::nullopt},
  };
  for (const auto& c : cases) {
    openAndLoad(c.pageURL);
    logIn("tok");
    scripts();
    testsupport::LogCapture log;
    for (const char* name : {"getTheme", "getAppName", "getThemeColor"})
      post(name, json::object{{"callback", injected}}, c.frame);
    EXPECT_TRUE(scripts().empty()) << c.name << ": a callback that is code never runs";
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("postMessage"), std::string::npos) << line.text;
    EXPECT_TRUE(log.contains("not a plain script name")) << c.name << ": the refusal is logged";
    post("getTheme", withCallback(), c.frame);
    EXPECT_EQ(scripts(), std::vector<std::string>{R"(cb("LIGHT"))"}) << c.name << ": a plain name is answered";
    OVCustomerManager::sharedManager().logout();
    settle();
  }
}

TEST_F(BrowserTest, ASubFrameIsNeverAnsweredAndOnlyABrokersMainFrameCloses) {
  // Replies run in the main frame: a frame's callback would pick a function of the page around it.
  struct Case {
    const char* name;
    const char* pageURL;
    std::optional<webkit::FrameInfo> frame;
    bool answered;
    bool closes;
  } cases[] = {
      {"broker page, main frame", browsertest::kBrokerPage, std::nullopt, true, true},
      {"foreign page, main frame", "https://evil.example.net/", std::nullopt, true, false},
      {"broker page, foreign sub-frame", browsertest::kBrokerPage,
       webkit::FrameInfo::subFrame("https://evil.example.net/ad"), false, false},
      {"broker page, broker sub-frame", browsertest::kBrokerPage,
       webkit::FrameInfo::subFrame("https://web.example.com/frame"), false, false},
  };
  for (const auto& c : cases) {
    openAndLoad(c.pageURL);
    for (const char* callback : {"document.write", "location.assign", "history.back"})
      post("getTheme", json::object{{"callback", callback}}, c.frame);
    post("getAppName", withCallback(), c.frame);
    post("getThemeColor", withCallback(), c.frame);
    const auto sent = scripts();
    EXPECT_EQ(sent.size(), c.answered ? 5u : 0u) << c.name;
    if (c.answered) {
      EXPECT_EQ(sent.front(), R"(document.write("LIGHT"))") << c.name;
    }
    post("close", json::object{}, c.frame);
    EXPECT_EQ(navigation->viewControllers().size(), c.closes ? 1u : 2u) << c.name;
  }
}

TEST_F(BrowserTest, APresentationReplyDueAfterNavigatingIsDropped) {
  // A foreign page asks, then moves the main frame to a broker page before the reply is due.
  openAndLoad("https://evil.example.net/");
  engine().postMessage("getTheme", withCallback());
  engine().clickLink(browsertest::kBrokerPage);
  engine().finishLoading();
  settle();
  EXPECT_TRUE(scripts().empty());

  // The same holds for a reload of the same address: another load of the page did not ask.
  engine().postMessage("getAppName", withCallback());
  browser->webView()->reload();
  engine().finishLoading();
  settle();
  EXPECT_TRUE(scripts().empty());

  // A dialog's answer goes to the page that showed it, not to the one shown when it is pressed.
  post("showDialog", json::object{{"negativeCallback", "neg"}, {"positiveCallback", "pos"}});
  ASSERT_FALSE(testsupport::listedPopups<OVPopup>().empty());
  const auto popup = testsupport::listedPopups<OVPopup>().back();
  engine().clickLink("https://web.example.com/other");
  engine().finishLoading();
  settle();
  scripts();
  popup->actions()[0]->press();
  popup->actions()[1]->press();
  EXPECT_TRUE(scripts().empty());
}

TEST_F(BrowserTest, BrokerPagesGetSessionData) {
  openAndLoad();
  logIn("tok");
  scripts();
  post("getGeneralUserAndDeviceInfo", withCallback());
  const auto sent = scripts();
  ASSERT_EQ(sent.size(), 1u);
  const std::string info = replyText(sent.front());
  EXPECT_NE(info.find(R"("token":"tok")"), std::string::npos) << info;
  EXPECT_NE(info.find(R"("account":{"accountId":"","accountType":"","underReview":false})"), std::string::npos);
  post("encryptParams", withCallback({{"params", json::object{{"a", 1}}}}));
  const auto encrypted = scripts();
  ASSERT_EQ(encrypted.size(), 1u);
  EXPECT_NE(replyText(encrypted.front()).find(R"("stamp":")"), std::string::npos) << encrypted.front();
  post("encryptParams", withCallback({{"params", "text"}}));
  EXPECT_TRUE(scripts().empty()) << "no object in params: nothing";
}

TEST_F(BrowserTest, AConfiguredLoopbackHostCountsAsTheBrokers) {
  ::setenv("VUVUZ_BROKER_WEB_HOSTS", "http://127.0.0.1:8080, h5.example.org", 1);
  const auto origins = OVBrowerOriginPolicy::brokerOrigins();
  ASSERT_EQ(origins.size(), 3u);
  EXPECT_TRUE(OVBrowerOriginPolicy::isBrokerFrame(webkit::FrameInfo::mainFrame("http://127.0.0.1:8080/web/x.html")));
  EXPECT_TRUE(OVBrowerOriginPolicy::isBrokerFrame(webkit::FrameInfo::mainFrame("https://h5.example.org/x")));
  EXPECT_FALSE(OVBrowerOriginPolicy::isBrokerFrame(webkit::FrameInfo::mainFrame("http://h5.example.org/x")));
  EXPECT_FALSE(OVBrowerOriginPolicy::isBrokerFrame(webkit::FrameInfo::mainFrame("http://127.0.0.1:9/x")))
      << "another port is another origin";
}

TEST_F(BrowserTest, ForeignPagesMaySendOnlyPresentationMessages) {
  openAndLoad("https://evil.example.net/");
  // Logged out, a live opening would start at the log-in route.
  testsupport::RouteRecorder routes({"vuvuz://orv/app/setting", "vuvuz://orv/app/login"});
  int hooked = 0;
  browser->setDidReceiveScriptMessageBlock([&](const webkit::ScriptMessage&) { ++hooked; });
  post("openPage", withCallback({{"url", "vuvuz://orv/app/setting"}}));
  post("buy", json::object{{"symbolCode", "XAUUSD"}});
  post("openTradeAccount", json::object{{"accountType", "LIVE"}});
  post("rechargeEvent", json::object{{"orderNo", "1"}});
  EXPECT_TRUE(routes.opened.empty());
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty()) << "no order ticket";
  EXPECT_EQ(hooked, 0);
  EXPECT_TRUE(scripts().empty());
  post("getAppName", withCallback());
  post("getTheme", withCallback());
  EXPECT_EQ(scripts().size(), 2u) << "presentation queries are answered";
  EXPECT_EQ(hooked, 2);

  ::setenv("VUVUZ_PAYMENT_WEB_HOSTS", "evil.example.net", 1);
  post("rechargeEvent", json::object{{"orderNo", "1"}});
  EXPECT_EQ(hooked, 3) << "a configured payment page may report its deposit";
}

TEST_F(BrowserTest, OpenPageRoutesOrWaitsForTheLogInScreen) {
  openAndLoad();
  testsupport::RouteRecorder routes({"vuvuz://orv/app/setting"});
  post("openPage", withCallback({{"url", "vuvuz://orv/app/setting"}}));
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/setting"});
  EXPECT_EQ(scripts(), std::vector<std::string>{"cb()"});
  post("openPage", withCallback({{"url", "null"}}));
  post("openPage", withCallback());
  EXPECT_TRUE(scripts().empty());

  post("openPage", withCallback({{"url", "vuvuz://orv/app/login"}}));
  advance(1);
  settle();
  ASSERT_EQ(navigation->viewControllers().size(), 3u);
  EXPECT_TRUE(scripts().empty()) << "no reply while the log-in screen shows";
  logIn("fresh");
  navigation->popViewController(false);
  settle();
  settle();
  EXPECT_EQ(scripts(), (std::vector<std::string>{
                           "onLoginChanged(`fresh`)",
                           R"(onAccountChanged({"accountId":"","accountType":"","underReview":false}))",
                           R"(cb("{\"token\":\"fresh\"}"))"}));

  OVCustomerManager::sharedManager().logout();
  settle();
  scripts();
  post("openPage", withCallback({{"url", "vuvuz://orv/app/login"}}));
  advance(1);
  settle();
  navigation->popViewController(false);
  settle();
  settle();
  EXPECT_EQ(scripts(), std::vector<std::string>{"cb()"}) << "backed out";
}

TEST_F(BrowserTest, DialogsTicketsAndQueries) {
  openAndLoad();
  post("showDialog", json::object{{"title", "T"}, {"desc", "D"}, {"positiveStr", "Yes"}, {"negativeStr", "No"},
                                  {"positiveCallback", "pos"}, {"negativeCallback", "neg"}});
  ASSERT_EQ(testsupport::listedPopups<OVPopup>().size(), 1u);
  const auto popup = testsupport::listedPopups<OVPopup>().back();
  ASSERT_EQ(popup->actions().size(), 2u);
  EXPECT_EQ(popup->actions()[0]->title(), "No");
  EXPECT_TRUE(scripts().empty()) << "no reply on showing";
  popup->actions()[0]->press();
  popup->actions()[1]->press();
  EXPECT_EQ(scripts(), (std::vector<std::string>{R"(neg("{\"cancel\":\"xxx\"}"))", "pos()"}));

  post("pending", json::object{{"symbolCode", "EURUSD"}});
  post("buy", json::object{});
  ASSERT_EQ(testsupport::listedPopups<OVHomeQuickTranscationView>().size(), 1u) << "no symbol, no ticket";
  auto ticket = testsupport::listedPopups<OVHomeQuickTranscationView>().back();
  ASSERT_TRUE(ticket);
  EXPECT_EQ(ticket->symbolModel->symbolCode, "EURUSD");
  EXPECT_EQ(ticket->submitModel->side, 1) << "a pending ticket starts on the sell side";
  EXPECT_TRUE(ticket->submitModel->isPending);
  EXPECT_EQ(ticket->submitModel->lots, "0.01");
  EXPECT_EQ(ticket->version, "analyze");
  EXPECT_EQ(ticket->type, 1u);
  EXPECT_EQ(ticket->weakSuperVC(), browser);

  {
    testsupport::RouteRecorder logIn({"vuvuz://orv/app/login"});
    post("openTradeAccount", json::object{{"accountType", "live"}});
    EXPECT_TRUE(logIn.opened.empty()) << "lower case does nothing";
    post("openTradeAccount", json::object{{"accountType", "LIVE"}});
    EXPECT_EQ(logIn.opened.size(), 1u) << "logged out, the live opening starts at the log-in";
  }

  post("showShareDialog", json::object{{"title", "T"}, {"link", "L"}, {"imgUrl", ""}});
  EXPECT_FALSE(std::dynamic_pointer_cast<OVApplicationShareLinkViewController>(browser->presentedViewController()))
      << "no picture, no share";

  post("getThemeColor", withCallback());
  const auto colours = scripts();
  ASSERT_EQ(colours.size(), 1u);
  const auto& script = colours.front();
  const auto object = json::parse(json::parse(script.substr(3, script.size() - 4)).as_string()).as_object();
  for (const char* key : {"increaseColor", "decreaseColor"}) {
    const std::string hex(object.at(key).as_string());
    EXPECT_EQ(hex.size(), 7u) << hex;
    EXPECT_EQ(hex.find_first_not_of("#0123456789abcdef"), std::string::npos) << hex;
  }
}

TEST_F(BrowserTest, SaveImageFetchesUnderTheImageLoadersRules) {
  openAndLoad();
  photos::PhotoLibrary::reset();
  const std::string png = testsupport::solidPngBytes(6, 4, 0xFF3366CC);
  auto& downloader = OVImageDownloader::sharedDownloader();
  {
    downloader.setMaxBytes(png.size() - 1);
    testsupport::OneShotHttpServer server(200, "image/png", png);
    post("saveImage", json::object{{"image", server.url()}});
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !server.targets().empty(); }, 10));
    foundation::RunLoop::main().runFor(0.5);
    EXPECT_TRUE(photos::PhotoLibrary::savedImages().empty()) << "a picture over the cap is not saved";
    downloader.setMaxBytes(OVImageDownloader::kDefaultMaxBytes);
  }
  testsupport::OneShotHttpServer server(200, "image/png", png);
  post("saveImage", json::object{{"image", server.url()}});
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([] { return !photos::PhotoLibrary::savedImages().empty(); }, 10));
  photos::PhotoLibrary::reset();
}

TEST_F(BrowserTest, BodiesOfTheWrongKindCountAsEmpty) {
  openAndLoad();
  for (const auto& body : {json::value("text"), json::value(42), json::value(nullptr), json::value(json::array{1})})
    for (const auto& name : OVBrowerMessageHandler::bridgeMethodArray())
      if (name != "close") post(name, body);
  post("showLoadingDialog", json::object{{"isShow", true}, {"tips", 5}});
  EXPECT_EQ(navigation->topViewController(), browser);
}

}  // namespace
