#include "support/BrowserTestFixture.h"
#include "support/ListedPopups.h"
#include "support/TouchDriver.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/Bundle.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <gtest/gtest.h>

namespace {

using browsertest::BrowserTest;

std::shared_ptr<OVBrowerController> fromRoute(const OVRouterQuery& query) {
  return std::dynamic_pointer_cast<OVBrowerController>(OVBrowerController::instanceWithParms(query));
}

TEST_F(BrowserTest, ALinkWithoutAnAddressOpensNothingAndSaysWhy) {
  OVSetLocalizedStringsStandIn({{"Route_No_Page", "No page named"}});
  EXPECT_EQ(fromRoute({{"title", "Help"}}), nullptr);
  EXPECT_EQ(OVRouter::lastRouteEnd(), OVRouter::RouteEnd::Explained);
  EXPECT_EQ(OVRouter::lastRouteAnswer(), "said \"No page named\"");
  OVSetLocalizedStringsStandIn({});
}

TEST_F(BrowserTest, ALinkOpensOnlyWebPagesAndNeverItsOwnMarkup) {
  // What a route from outside (a link, a notification, a page's openPage) shows, from the query as
  // the router hands it over (each value decoded once).
  enum class Opens { Page, FailurePopup };
  struct Case {
    const char* name;
    OVRouterQuery query;
    Opens opens;
    std::optional<std::string> loaded;  // the address requested, for a page
    std::string title;
  } cases[] = {
      {"https, broker origin", {{"url", browsertest::kBrokerPage}, {"title", "Statement"}},
       Opens::Page, browsertest::kBrokerPage, "Statement"},
      {"https, foreign origin", {{"url", "https://a.example.com/x?b=1"}},
       Opens::Page, "https://a.example.com/x?b=1", ""},
      {"https, an address with its own escape", {{"url", "https://a.example.com/a%20b"}},
       Opens::Page, "https://a.example.com/a%20b", ""},
      {"http, loopback origin", {{"url", "http://127.0.0.1:8080/web/pay/h5.html"}},
       Opens::Page, "http://127.0.0.1:8080/web/pay/h5.html", ""},
      {"http, foreign origin", {{"url", "http://a.example.com/"}, {"title", "Bank"}},
       Opens::FailurePopup, {}, ""},
      {"http, a loopback-looking foreign host", {{"url", "http://127.0.0.1.evil.example.net/"}},
       Opens::FailurePopup, {}, ""},
      {"file", {{"url", "file:///home/user/.ssh/id_rsa"}, {"title", "Statement"}},
       Opens::FailurePopup, {}, ""},
      {"javascript", {{"url", "javascript:alert(document.cookie)"}}, Opens::FailurePopup, {}, ""},
      {"data", {{"url", "data:text/html,<form action=https://evil.example.net>"}},
       Opens::FailurePopup, {}, ""},
      {"unknown scheme", {{"url", "ftp://a.example.com/statement.pdf"}}, Opens::FailurePopup, {}, ""},
      {"an app route", {{"url", "vuvuz://orv/app/login"}}, Opens::FailurePopup, {}, ""},
      {"html written by the link", {{"html", "<form action=https://evil.example.net>"}, {"title", "Log in"}},
       Opens::FailurePopup, {}, ""},
      {"a malformed escape with html", {{"url", "https://a.example.com/%zz"}, {"html", "<b>hi</b>"}},
       Opens::FailurePopup, {}, ""},
  };
  for (const auto& c : cases) {
    testsupport::clearListedPopups();
    auto opened = fromRoute(c.query);
    ASSERT_TRUE(opened) << c.name;
    present(opened);
    std::vector<std::string> requested;
    for (const auto& request : engine().loadedRequests()) requested.push_back(request.url);
    std::vector<std::string> markup;
    for (const auto& load : engine().loadedHTMLStrings()) markup.push_back(load.html);
    const auto popups = testsupport::listedPopups<OVPopup>();
    EXPECT_EQ(requested, c.loaded ? std::vector<std::string>{*c.loaded} : std::vector<std::string>{}) << c.name;
    EXPECT_TRUE(markup.empty()) << c.name;
    ASSERT_EQ(popups.size(), c.opens == Opens::FailurePopup ? 1u : 0u) << c.name;
    if (!popups.empty()) {
      EXPECT_EQ(popups.front()->content(), OVLocalizedString("Msg_Failed")) << c.name;
    }
    EXPECT_EQ(browser->navigationItem()->title().value_or(""), c.title) << c.name;
  }
}

TEST_F(BrowserTest, TheAppsOwnScreensStillShowTheirOwnMarkup) {
  present(OVBrowerController::initWithHtmlString("<p>terms</p>", "Terms"));
  ASSERT_EQ(engine().loadedHTMLStrings().size(), 1u);
  EXPECT_EQ(engine().loadedHTMLStrings().front().html, "<p>terms</p>");
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
}

TEST_F(BrowserTest, LoadsTheAddressWithTheRouteTitleUntilThePageTitleArrives) {
  present(fromRoute({{"url", browsertest::kBrokerPage}, {"title", "A B"}}));
  ASSERT_EQ(engine().loadedRequests().size(), 1u);
  const auto& request = engine().loadedRequests().front();
  EXPECT_EQ(request.url, browsertest::kBrokerPage);
  EXPECT_EQ(request.cachePolicy, webkit::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
  EXPECT_EQ(request.timeoutInterval, 60);
  EXPECT_EQ(browser->navigationItem()->title(), "A B");
  engine().setTitleForURL(browsertest::kBrokerPage, "Page title");
  engine().finishLoading();
  settle();
  EXPECT_EQ(browser->navigationItem()->title(), "Page title");
}

TEST_F(BrowserTest, UserAgentEndsWithTheApplicationVersion) {
  openAndLoad();
  const auto version = foundation::Bundle::infoValue("CFBundleShortVersionString").value_or("");
  EXPECT_EQ(browser->webView()->customUserAgent(),
            std::string(webkit::HeadlessWebEngine::kDefaultUserAgent) + " vuvuz_iOS/" + version);
}

TEST_F(BrowserTest, SystemLinksGoToTheSystemAndAppRoutesAreNotFollowed) {
  openAndLoad();
  EXPECT_EQ(engine().clickLink("tel:+4412345"), webkit::NavigationActionPolicy::Cancel);
  ASSERT_EQ(urlHandler->openedURLs().size(), 1u);
  EXPECT_EQ(urlHandler->openedURLs().front().url, "tel:+4412345");
  EXPECT_EQ(browser->webView()->URL(), browsertest::kBrokerPage) << "the page stays";

  EXPECT_TRUE(OVBrowerController::isSystemURL("telegram://resolve")) << "the prefix is just \"tel\"";
  EXPECT_EQ(engine().clickLink("upi://pay?pa=x"), webkit::NavigationActionPolicy::Cancel)
      << "an address no app can open is no web page either";
  EXPECT_EQ(engine().clickLink("vuvuz://orv/app/main"), webkit::NavigationActionPolicy::Cancel);
  EXPECT_EQ(urlHandler->openedURLs().size(), 1u) << "nothing routed or opened";
  EXPECT_EQ(browser->webView()->URL(), browsertest::kBrokerPage);
}

TEST_F(BrowserTest, TheTopPageGoesOnlyToTheBrokersOriginsAndNoForeignFrameReplacesIt) {
  openAndLoad();
  const auto frame = [](const char* url) { return webkit::FrameInfo::subFrame(url); };
  struct Case {
    const char* name;
    std::string url;
    std::optional<webkit::FrameInfo> subFrame;  // none: the top page's own link
    bool top;                                     // the sub-frame navigates the top
    webkit::NavigationActionPolicy expected;
  } cases[] = {
      {"https", "https://web.example.com/next", std::nullopt, false, webkit::NavigationActionPolicy::Allow},
      {"plain http elsewhere", "http://web.example.com/next", std::nullopt, false, webkit::NavigationActionPolicy::Cancel},
      {"https to another host", "https://elsewhere.example.net/", std::nullopt, false,
       webkit::NavigationActionPolicy::Cancel},
      {"plain http to another loopback port", "http://127.0.0.1:8080/next", std::nullopt, false,
       webkit::NavigationActionPolicy::Cancel},
      {"a file", "file:///etc/passwd", std::nullopt, false, webkit::NavigationActionPolicy::Cancel},
      {"script", "javascript:alert(1)", std::nullopt, false, webkit::NavigationActionPolicy::Cancel},
      {"inline data", "data:text/html,<b>x</b>", std::nullopt, false, webkit::NavigationActionPolicy::Cancel},
      {"a frame's link to another host", "https://ads.example.net/x", frame("https://web.example.com/banner"), false,
       webkit::NavigationActionPolicy::Cancel},
      {"the broker's own frame's link", "https://web.example.com/x", frame("https://web.example.com/banner"), false,
       webkit::NavigationActionPolicy::Allow},
      {"a foreign frame replacing the top", "https://evil.example.net/", frame("https://ads.example.net/banner"), true,
       webkit::NavigationActionPolicy::Cancel},
      {"an inline frame replacing the top", "https://web.example.com/x", frame("data:text/html,x"), true,
       webkit::NavigationActionPolicy::Cancel},
      {"the broker's own frame moving the top", "https://web.example.com/next", frame("https://web.example.com/frame"),
       true, webkit::NavigationActionPolicy::Allow},
  };
  for (const auto& c : cases) {
    const auto decided = c.top ? engine().navigateTop(c.url, *c.subFrame) : engine().clickLink(c.url, c.subFrame);
    EXPECT_EQ(decided, c.expected) << c.name;
    if (c.expected == webkit::NavigationActionPolicy::Cancel) {
      EXPECT_EQ(browser->webView()->URL(), browsertest::kBrokerPage) << c.name << ": the page stays";
    }
    openAndLoad();
  }
}

TEST_F(BrowserTest, APageReachesOnlyTheBrokersThePaymentPagesAndItsOwnOrigin) {
  ::setenv("VUVUZ_PAYMENT_WEB_HOSTS", "pay.example.org", 1);
  openAndLoad("https://help.example.org/faq");
  struct Case {
    const char* url;
    bool sent;
  } cases[] = {
      {"https://web.example.com/api", true},  {"https://pay.example.org/form", true},
      {"https://help.example.org/pic.png", true}, {"https://tracker.example.net/pixel.gif", false},
      {"http://help.example.org/pic.png", false}, {"wss://web.example.com/socket", true},
  };
  for (const auto& c : cases) EXPECT_EQ(engine().sendRequest(c.url), c.sent) << c.url;
  EXPECT_FALSE(engine().loadFrame("https://tracker.example.net/frame"));
  ::unsetenv("VUVUZ_PAYMENT_WEB_HOSTS");
}

// A native page view lies above everything drawn: over the bar it would hide Back.
TEST_F(BrowserTest, ThePageLiesBetweenTheBarsAndFollowsRotation) {
  openAndLoad();
  for (const auto orientation : {ui::InterfaceOrientation::Portrait, ui::InterfaceOrientation::LandscapeLeft,
                                 ui::InterfaceOrientation::Portrait}) {
    ui::Application::sharedApplication().setInterfaceOrientation(orientation);
    window->layoutIfNeeded();
    SCOPED_TRACE(ui::Screen::mainScreen().isLandscape() ? "landscape" : "portrait");
    const ui::Rect page = browser->webView()->convertRectTo(browser->webView()->bounds(), nullptr);
    const ui::Rect bar = navigation->navigationBar()->convertRectTo(navigation->navigationBar()->bounds(), nullptr);
    const ui::Rect screen = window->bounds().inset(ui::Screen::mainScreen().safeAreaInsets());
    EXPECT_EQ(window->bounds().size, ui::Screen::mainScreen().bounds().size);
    EXPECT_GE(page.minY(), bar.maxY());
    EXPECT_GT(page.size.height, 0);
    EXPECT_LE(page.maxY(), screen.maxY());
    EXPECT_GE(page.minX(), screen.minX());
    EXPECT_LE(page.maxX(), screen.maxX());
  }
}

TEST_F(BrowserTest, TheBackSwipeWaitsForThePageHistoryToRunOut) {
  openAndLoad();
  engine().clickLink("https://web.example.com/second");
  engine().finishLoading();
  settle();
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  finger.pan({60, 400}, {320, 400}, 0.5, 0.1);
  settle();
  EXPECT_EQ(navigation->topViewController(), browser) << "the page could still go back";
  browser->navigationShouldPopOnBackButton();  // back to the first page
  settle();
  finger.pan({60, 400}, {320, 400}, 0.5, 0.1);
  settle();
  EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(BrowserTest, BackStepsThroughThePageHistoryThenPops) {
  openAndLoad();
  EXPECT_TRUE(browser->fullScreenPopGestureEnabled());
  engine().clickLink("https://web.example.com/second");
  engine().finishLoading();
  settle();
  EXPECT_FALSE(browser->fullScreenPopGestureEnabled()) << "no swipe back while the page can go back";
  EXPECT_TRUE(browser->interactivePopDisabled()) << "the navigation's swipe asks this";
  EXPECT_FALSE(browser->navigationShouldPopOnBackButton());
  EXPECT_EQ(browser->webView()->URL(), browsertest::kBrokerPage);
  EXPECT_EQ(navigation->topViewController(), browser);
  EXPECT_TRUE(browser->fullScreenPopGestureEnabled());
  EXPECT_FALSE(browser->navigationShouldPopOnBackButton());
  settle();
  advance(1);
  settle();
  EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(BrowserTest, ProgressBarShowsForEveryLoad) {
  present(OVBrowerController::initWithURL(browsertest::kBrokerPage, ""));
  for (int load = 0; load < 2; ++load) {
    engine().setProgress(0.4);
    EXPECT_FALSE(browser->progressView()->isHidden()) << "load " << load;
    EXPECT_EQ(browser->progressView()->superview(), browser->view()) << "load " << load;
    engine().finishLoading();
    settle();
    EXPECT_TRUE(browser->progressView()->isHidden()) << "load " << load;
    engine().clickLink("https://web.example.com/next");
  }
}

TEST_F(BrowserTest, MessagesWhileCoveredByTheLogInScreenAreDropped) {
  openAndLoad();
  EXPECT_TRUE(post("getTheme", boost::json::object{{"callback", "cb"}}));
  EXPECT_EQ(scripts(), std::vector<std::string>{R"(cb("LIGHT"))"});
  navigation->pushViewController(std::make_shared<OVApplicationLogInController>(), false);
  settle();
  EXPECT_FALSE(post("getTheme", boost::json::object{{"callback", "cb"}}));
  EXPECT_TRUE(scripts().empty());
  navigation->popViewController(false);
  settle();
  EXPECT_TRUE(post("getTheme", boost::json::object{{"callback", "cb"}}));
  EXPECT_EQ(scripts(), std::vector<std::string>{R"(cb("LIGHT"))"});
}

TEST_F(BrowserTest, PageEventsCarryTheTokenOnlyToTheBrokersOwnPage) {
  openAndLoad();
  logIn("t.o-k~e+n/==");
  EXPECT_EQ(scripts(), (std::vector<std::string>{
                           "onLoginChanged(`t.o-k~e+n/==`)",
                           R"(onAccountChanged({"accountId":"","accountType":"","underReview":false}))"}));
  OVCustomerManager::sharedManager().logout();
  settle();
  // Signing out also clears the trading account, which the page hears of too.
  EXPECT_EQ(scripts(), (std::vector<std::string>{
                           "onLoginChanged(``)",
                           R"(onAccountChanged({"accountId":"","accountType":"","underReview":false}))"}));

  // A page of another host that the app itself opened here.
  browser->loadUrl("https://elsewhere.example.net/", "");
  engine().finishLoading();
  settle();
  scripts();
  logIn("secret");
  // The account manager's own answers may reach the page meanwhile; only the login event matters.
  std::vector<std::string> loginEvents;
  for (const auto& script : scripts())
    if (script.rfind("onLoginChanged(", 0) == 0) loginEvents.push_back(script);
  EXPECT_EQ(loginEvents, std::vector<std::string>{"onLoginChanged(``)"}) << "a foreign page gets no token";
}

TEST_F(BrowserTest, AccountChangesReachOnlyTheBrokersOwnPage) {
  const std::vector<std::string> toBroker{R"(onAccountChanged({"accountId":"L1","accountType":"LIVE","underReview":false}))"};
  struct Case {
    const char* pageURL;
    std::vector<std::string> scripts;
  } cases[] = {{browsertest::kBrokerPage, toBroker}, {"https://evil.example.net/", {}}};
  OVTradeAccountModel account;
  account.accountId = "L1";
  account.accountType = "LIVE";
  for (const auto& c : cases) {
    openAndLoad(c.pageURL);
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(account);
    browser->onMTAccountManagerCurrentAccountChanged();
    settle();
    EXPECT_EQ(scripts(), c.scripts) << c.pageURL;
    OVTradeAccountManager::shardManager().setCurrentAccountStandIn(std::nullopt);
    EXPECT_EQ(browser->accountChangedScript(),
              R"(onAccountChanged({"accountId":"","accountType":"","underReview":false}))");
  }
}

TEST_F(BrowserTest, ClosingRemovesTheBrowserAndRunsItsHook) {
  openAndLoad();
  int closed = 0;
  browser->setOnPageCloseBlock([&] { ++closed; });
  post("close");
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_TRUE(browser->webView()->userContentController().scriptMessageHandlerNames().empty());
  browser.reset();
  settle();
  EXPECT_EQ(closed, 1);
}

// A page that does not load (before or after anything showed) says so with a retry that loads the
// address again; a load the browser itself replaced says nothing.
TEST_F(BrowserTest, APageThatDoesNotLoadShowsTheNetworkErrorWithARetry) {
  const struct {
    const char* name;
    bool provisional;
    webkit::WebError error;
    bool shown;
  } cases[] = {
      {"no such host", true, {"NSURLErrorDomain", -1003, "not found"}, true},
      {"lost after the page began", false, {"NSURLErrorDomain", -1005, "connection lost"}, true},
      {"replaced by another load", true, {"NSURLErrorDomain", -999, "cancelled"}, false},
      {"a link handed elsewhere", true, {"WebKitErrorDomain", 102, "interrupted"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    present(OVBrowerController::initWithURL("https://news.example.com/article/1", "Article"));
    if (c.provisional) engine().failProvisionalLoading(c.error);
    else engine().failLoading(c.error);
    settle();
    const auto cover = ov_existingPageLoadView(*browser->view());
    EXPECT_EQ(cover != nullptr && !cover->isHidden(), c.shown);
    EXPECT_EQ(browser->webView()->isHidden(), c.shown);
    if (!c.shown) continue;
    ASSERT_TRUE(cover->textLable());
    EXPECT_EQ(cover->textLable()->text(), OVLocalizedString("Load_Tip_NetError"));
    ASSERT_TRUE(cover->retryButton());
    const auto loads = engine().loadedRequests().size();
    cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    settle();
    EXPECT_EQ(ov_existingPageLoadView(*browser->view()), nullptr);
    EXPECT_FALSE(browser->webView()->isHidden());
    ASSERT_EQ(engine().loadedRequests().size(), loads + 1);
    EXPECT_EQ(engine().loadedRequests().back().url, "https://news.example.com/article/1");
  }
}

TEST_F(BrowserTest, NoAddressShowsTheFailurePopup) {
  openAndLoad();
  browser->loadUrl(std::nullopt, "x");
  ASSERT_EQ(testsupport::listedPopups<OVPopup>().size(), 1u);
  const std::string content = testsupport::listedPopups<OVPopup>().back()->content();
  EXPECT_EQ(content, OVLocalizedString("Msg_Failed"));
  EXPECT_NE(content, "Msg_Failed") << "the text, never the bare key";
}

}  // namespace
