#include "WebKit/WebView.h"

#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include "Foundation/RunLoop.h"
#include "WebKit/HeadlessWebEngine.h"

#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace webkit {
namespace {

using Journal = std::vector<std::string>;

class RecordingNavigation : public NavigationDelegate {
 public:
  void decidePolicyForNavigationAction(WebView&, const NavigationAction& action,
                                       std::function<void(NavigationActionPolicy)> decide) override {
    journal.push_back("decide " + action.request.url);
    actions.push_back(action);
    if (deferDecisions)
      deferred.push_back(decide);
    else
      decide(policy);
  }
  void didStartProvisionalNavigation(WebView&) override { journal.push_back("start"); }
  void didCommitNavigation(WebView& view) override { journal.push_back("commit " + view.URL().value_or("")); }
  void didFinishNavigation(WebView&) override { journal.push_back("finish"); }
  void didFailProvisionalNavigation(WebView&, const WebError& e) override {
    journal.push_back("failProvisional " + std::to_string(e.code));
  }
  void didFailNavigation(WebView&, const WebError& e) override { journal.push_back("fail " + std::to_string(e.code)); }
  void webViewWebContentProcessDidTerminate(WebView&) override { journal.push_back("terminated"); }

  NavigationActionPolicy policy = NavigationActionPolicy::Allow;
  bool deferDecisions = false;
  std::vector<std::function<void(NavigationActionPolicy)>> deferred;
  std::vector<NavigationAction> actions;
  Journal journal;
};

class RecordingHandler : public ScriptMessageHandler {
 public:
  void userContentControllerDidReceiveScriptMessage(UserContentController&, const ScriptMessage& m) override {
    received.push_back(m);
  }
  std::vector<ScriptMessage> received;
};

class WebViewTest : public testsupport::ManualClockTest {
 protected:
  WebViewTest() {
    view->setNavigationDelegate(navigation);
    view->addObserver([this](WebView&, WebViewProperty p) { changes.push_back(p); });
  }
  HeadlessWebEngine& engine() { return *HeadlessWebEngine::of(*view); }
  void settle() { foundation::RunLoop::main().runPending(); }
  void open(const std::string& url) {
    view->loadRequest({url});
    engine().finishLoading();
  }

  std::shared_ptr<WebView> view = std::make_shared<WebView>(ui::Rect{0, 0, 375, 700});
  std::shared_ptr<RecordingNavigation> navigation = std::make_shared<RecordingNavigation>();
  std::vector<WebViewProperty> changes;
};

TEST(SecurityOrigin, ComesFromTheAddressInLowerCaseWithTheSchemesDefaultPort) {
  struct Case {
    const char* url;
    SecurityOrigin origin;
  } cases[] = {
      {"https://Web.Example.com/help#/a?b=1", {"https", "web.example.com", 443}},
      {"HTTP://web.example.com/", {"http", "web.example.com", 80}},
      {"https://web.example.com:8443/x", {"https", "web.example.com", 8443}},
      {"about:blank", {"about", "", 0}},
      {"not a url", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SecurityOrigin::fromURL(c.url), c.origin) << c.url;
}

TEST_F(WebViewTest, ALoadIsDecidedThenStaysLoadingUntilFinishedAndCommitsTheTitledPage) {
  engine().setTitleForURL("https://a.test/", "Page A");
  view->loadRequest({"https://a.test/", URLRequestCachePolicy::ReloadIgnoringLocalCacheData, 60, true});

  EXPECT_TRUE(view->isLoading());
  EXPECT_DOUBLE_EQ(view->estimatedProgress(), 0.1);
  EXPECT_EQ(view->URL(), std::nullopt) << "nothing is committed before the load finishes";
  ASSERT_EQ(engine().loadedRequests().size(), 1u);
  EXPECT_EQ(engine().loadedRequests()[0].cachePolicy, URLRequestCachePolicy::ReloadIgnoringLocalCacheData);

  engine().setProgress(0.6);
  engine().finishLoading();
  EXPECT_EQ(navigation->journal, (Journal{"decide https://a.test/", "start", "commit https://a.test/", "finish"}));
  EXPECT_FALSE(view->isLoading());
  EXPECT_DOUBLE_EQ(view->estimatedProgress(), 1.0);
  EXPECT_EQ(view->title(), "Page A");
  EXPECT_EQ(view->mainFrameSecurityOrigin(), (SecurityOrigin{"https", "a.test", 443}));
  EXPECT_NE(std::find(changes.begin(), changes.end(), WebViewProperty::Title), changes.end());
  EXPECT_NE(std::find(changes.begin(), changes.end(), WebViewProperty::EstimatedProgress), changes.end());
}

TEST_F(WebViewTest, ACancelledDecisionLoadsNothing) {
  navigation->policy = NavigationActionPolicy::Cancel;
  view->loadRequest({"tel:123"});
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(navigation->journal, (Journal{"decide tel:123"}));
}

TEST_F(WebViewTest, ADecisionGivenLaterStartsTheLoadThenAndOnlyOnce) {
  navigation->deferDecisions = true;
  view->loadRequest({"https://a.test/"});
  EXPECT_FALSE(view->isLoading());
  ASSERT_EQ(navigation->deferred.size(), 1u);
  navigation->deferred[0](NavigationActionPolicy::Allow);
  navigation->deferred[0](NavigationActionPolicy::Allow);
  EXPECT_EQ(navigation->journal, (Journal{"decide https://a.test/", "start"}));
}

TEST_F(WebViewTest, ANewLoadCancelsThePendingOne) {
  view->loadRequest({"https://a.test/"});
  view->loadRequest({"https://b.test/"});
  engine().finishLoading();
  EXPECT_EQ(navigation->journal, (Journal{"decide https://a.test/", "start", "decide https://b.test/",
                                          "failProvisional -999", "start", "commit https://b.test/", "finish"}));
}

TEST_F(WebViewTest, FailuresBeforeAndAfterTheCommit) {
  open("https://a.test/");
  navigation->journal.clear();

  view->loadRequest({"https://nowhere.test/"});
  engine().failProvisionalLoading({"NSURLErrorDomain", -1003, "no such host"});
  EXPECT_EQ(view->URL(), "https://a.test/") << "a provisional failure keeps the page";

  view->loadRequest({"https://b.test/"});
  engine().failLoading({"NSURLErrorDomain", -1001, "timed out"});
  EXPECT_EQ(view->URL(), "https://b.test/");
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(navigation->journal, (Journal{"decide https://nowhere.test/", "start", "failProvisional -1003",
                                          "decide https://b.test/", "start", "commit https://b.test/", "fail -1001"}));
}

// No network knows a name under ".invalid": such a load fails on its own, a turn later, as a real
// engine's name lookup does; other hosts wait for the test.
TEST_F(WebViewTest, AHostThatNeverResolvesFailsBeforeTheCommit) {
  open("https://a.test/");
  navigation->journal.clear();
  view->loadRequest({"https://news.demo.invalid/article/1"});
  EXPECT_TRUE(view->isLoading());
  settle();
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->URL(), "https://a.test/");
  view->loadRequest({"https://invalid.test/"});
  settle();
  EXPECT_TRUE(view->isLoading()) << "only the reserved name fails";
  EXPECT_EQ(navigation->journal, (Journal{"decide https://news.demo.invalid/article/1", "start",
                                          "failProvisional -1003", "decide https://invalid.test/", "start"}));
}

TEST_F(WebViewTest, HistoryGoesBackAndForwardAndANewPageDropsTheForwardList) {
  EXPECT_FALSE(view->canGoBack());
  open("https://a.test/");
  open("https://b.test/");
  EXPECT_TRUE(view->canGoBack());

  view->goBack();
  EXPECT_EQ(view->URL(), "https://a.test/");
  EXPECT_FALSE(view->canGoBack());
  EXPECT_TRUE(view->canGoForward());
  EXPECT_EQ(navigation->actions.back().navigationType, NavigationType::BackForward);

  view->goForward();
  EXPECT_EQ(view->URL(), "https://b.test/");
  view->goBack();
  open("https://c.test/");
  EXPECT_FALSE(view->canGoForward());
  view->goBack();
  EXPECT_EQ(view->URL(), "https://a.test/");
}

TEST_F(WebViewTest, HTMLTextWithoutABaseLoadsAsABlankPageWithAnEmptyOrigin) {
  view->loadHTMLString("<p>hi</p>");
  engine().finishLoading();
  ASSERT_EQ(engine().loadedHTMLStrings().size(), 1u);
  EXPECT_EQ(engine().loadedHTMLStrings()[0].html, "<p>hi</p>");
  EXPECT_EQ(view->URL(), "about:blank");
  EXPECT_EQ(view->mainFrameSecurityOrigin().host, "");
}

TEST_F(WebViewTest, TheHeadlessEngineDrawsTheWordsOfAnHTMLTextUntilAnAddressLoads) {
  const std::pair<const char*, const char*> cases[] = {
      {"<font size=\"12\" color=\"black\">sorry missing\xE3\x80\x82</font>", "sorry missing\xE3\x80\x82"},
      {"<p>Terms &amp; conditions</p>\n\n<p>of   use</p>", "Terms & conditions\n\nof use"},
      {"<h1>Title</h1><div>one<br>line</div><ul><li>a</li><li>b</li></ul><pre>kept</pre>",
       "Title\n\none line\n\na\n\nb\n\nkept"},
      {"<style>p{color:red}</style><script>var a = '<b>';</script>shown<br>too", "shown too"},
      {"<img src=\"a.png\">", ""},
  };
  for (const auto& [html, words] : cases) {
    SCOPED_TRACE(html);
    view->loadHTMLString(html);
    view->layoutIfNeeded();
    if (*words == '\0') {
      EXPECT_EQ(view->standInLabel(), nullptr);
      continue;
    }
    ASSERT_NE(view->standInLabel(), nullptr);
    EXPECT_EQ(view->standInLabel()->text(), words);
    EXPECT_EQ(view->standInLabel()->superview().get(), view.get());
    EXPECT_GT(view->standInLabel()->frame().height(), 0);
  }
  view->loadHTMLString("<p>page</p>");
  view->loadRequest({"https://a.example.com/"});
  EXPECT_EQ(view->standInLabel(), nullptr) << "a page from an address is the engine's to draw";
  EXPECT_TRUE(view->subviews().empty());
}

// A page's own body margin places the stand-in's words; its headings are large and bold, its
// small print small, its text at reading size.
TEST_F(WebViewTest, TheStandInDrawsHeadingsLargeAndKeepsThePagesMargin) {
  view->setFrame({0, 0, 300, 400});
  view->loadHTMLString("<style>body{margin:0;padding:20px 16px}</style><h1>Gold</h1><p><small>wire</small></p><p>rises</p>");
  view->layoutIfNeeded();
  ASSERT_NE(view->standInLabel(), nullptr);
  EXPECT_EQ(view->standInLabel()->frame().origin.x, 16);
  EXPECT_EQ(view->standInLabel()->frame().origin.y, 20);
  EXPECT_EQ(view->standInLabel()->frame().width(), 300 - 2 * 16);
  const auto& text = view->standInLabel()->attributedText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->string(), "Gold\n\nwire\n\nrises");
  const auto heading = text->attributesAt(0).font, small = text->attributesAt(6).font, body = text->attributesAt(12).font;
  ASSERT_TRUE(heading && small && body);
  EXPECT_GT(heading->pointSize, body->pointSize);
  EXPECT_EQ(heading->weight, ui::FontWeight::Bold);
  EXPECT_LT(small->pointSize, body->pointSize);
  // Grey small print, still dark enough to read on the white page.
  const auto grey = text->attributesAt(6).foregroundColor;
  ASSERT_TRUE(grey);
  EXPECT_GT(grey->red + grey->green + grey->blue, 0.3);
  EXPECT_GE(ui::contrastRatio(*grey, ui::Color::whiteColor()), ui::kTextContrast);
}

// The headless application's engine fetches web addresses through its page loader: the page
// finishes with its title and words, a failed fetch fails it, and a load moved on meanwhile keeps
// the newer page.
TEST_F(WebViewTest, APageLoaderFetchesWebAddressesAndFinishesWithTheirTitleAndWords) {
  std::map<std::string, std::function<void(std::optional<std::string>)>> asked;
  HeadlessWebEngine::setPageLoader([&](const std::string& url, auto done) { asked[url] = std::move(done); });
  view->loadRequest({"https://news.example.com/1"});
  view->loadRequest({"vuvuz://orv/app/none"});  // not a web address: waits for the test as before
  ASSERT_EQ(asked.size(), 1u);
  view->loadRequest({"https://news.example.com/2"});
  asked.at("https://news.example.com/1")("<title>Old</title><p>stale</p>");  // moved on: ignored
  EXPECT_TRUE(view->isLoading());
  asked.at("https://news.example.com/2")(
      "<html><head><title>Gold &amp; silver</title></head><body><h1>Gold</h1><p>rises</p></body></html>");
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->title(), "Gold & silver");
  ASSERT_NE(view->standInLabel(), nullptr);
  EXPECT_EQ(view->standInLabel()->text(), "Gold\n\nrises");
  EXPECT_EQ(navigation->journal.back(), "finish");

  // A page longer than the view starts at its top and runs on past the foot, clipped there.
  view->setFrame({0, 0, 200, 100});
  view->loadRequest({"https://news.example.com/long"});
  asked.at("https://news.example.com/long")("<p>" + std::string(40, 'w') + std::string(400, ' ') + "</p><p>end</p>" +
                                            [] { std::string p; for (int i = 0; i < 30; ++i) p += "<p>line</p>"; return p; }());
  view->layoutIfNeeded();
  ASSERT_NE(view->standInLabel(), nullptr);
  EXPECT_EQ(view->standInLabel()->frame().origin.y, 8);
  EXPECT_GT(view->standInLabel()->frame().height(), 100);
  EXPECT_TRUE(view->clipsToBounds());

  view->loadRequest({"http://news.example.com/3"});
  asked.at("http://news.example.com/3")(std::nullopt);
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(navigation->journal.back(), "failProvisional -1004");
  EXPECT_EQ(view->standInLabel(), nullptr);

  view->loadRequest({"https://news.demo.invalid/4"});  // never resolves: fails on its own, unfetched
  EXPECT_FALSE(asked.contains("https://news.demo.invalid/4"));
  HeadlessWebEngine::setPageLoader({});
}

TEST_F(WebViewTest, ReloadKeepsTheHistoryAndStopCancels) {
  open("https://a.test/");
  view->reload();
  engine().finishLoading();
  EXPECT_EQ(engine().reloadCount(), 1);
  EXPECT_FALSE(view->canGoBack());
  EXPECT_EQ(navigation->actions.back().navigationType, NavigationType::Reload);

  view->loadRequest({"https://b.test/"});
  view->stopLoading();
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(navigation->journal.back(), "failProvisional -999");
}

TEST_F(WebViewTest, LinksInTheMainFrameNavigateAndLinksInASubFrameDoNot) {
  open("https://a.test/");
  EXPECT_EQ(engine().clickLink("https://b.test/"), NavigationActionPolicy::Allow);
  EXPECT_EQ(engine().pendingURL(), "https://b.test/");
  engine().finishLoading();

  EXPECT_EQ(engine().clickLink("https://ads.test/frame", FrameInfo::subFrame("https://ads.test/")),
            NavigationActionPolicy::Allow);
  EXPECT_FALSE(view->isLoading());
  EXPECT_FALSE(navigation->actions.back().sourceFrame.isMainFrame);

  navigation->policy = NavigationActionPolicy::Cancel;
  EXPECT_EQ(engine().clickLink("mailto:a@b.test"), NavigationActionPolicy::Cancel);
  EXPECT_EQ(navigation->actions.back().navigationType, NavigationType::LinkActivated);
}

TEST_F(WebViewTest, ScriptMessagesReachOnlyTheHandlerRegisteredUnderTheirName) {
  auto handler = std::make_shared<RecordingHandler>();
  std::vector<std::string> told;
  view->userContentController().addNamesObserver(
      [&](const std::string& name, bool on) { told.push_back((on ? "+" : "-") + name); });
  view->userContentController().addScriptMessageHandler(handler, "getToken");
  open("https://a.test/page");

  EXPECT_TRUE(engine().postMessage("getToken", boost::json::object{{"callback", "cb"}}));
  EXPECT_FALSE(engine().postMessage("other", nullptr));
  EXPECT_TRUE(engine().postMessage("getToken", "text", FrameInfo::subFrame("https://ads.test/")));
  ASSERT_EQ(handler->received.size(), 2u);
  EXPECT_EQ(handler->received[0].body, (boost::json::object{{"callback", "cb"}}));
  EXPECT_TRUE(handler->received[0].frameInfo.isMainFrame);
  EXPECT_EQ(handler->received[0].frameInfo.securityOrigin.host, "a.test");
  EXPECT_FALSE(handler->received[1].frameInfo.isMainFrame);

  view->userContentController().removeScriptMessageHandlerForName("getToken");
  EXPECT_FALSE(engine().postMessage("getToken", nullptr));
  EXPECT_EQ(told, (std::vector<std::string>{"+getToken", "-getToken"}));
}

TEST_F(WebViewTest, AHandlerThatHasGoneIsSkippedWithoutHarm) {
  auto handler = std::make_shared<RecordingHandler>();
  view->userContentController().addScriptMessageHandler(handler, "close");
  handler.reset();
  EXPECT_TRUE(engine().postMessage("close", nullptr)) << "the page still posts under a registered name";
}

TEST_F(WebViewTest, ScriptsAreRecordedAndAnsweredOnALaterPass) {
  std::vector<std::string> answers;
  auto record = [&](const boost::json::value& v, const std::optional<WebError>& e) {
    answers.push_back(e ? "error" : boost::json::serialize(v));
  };
  engine().setScriptResponder([](const std::string& s) -> std::optional<boost::json::value> {
    if (s == "document.title") return boost::json::string("T");
    return std::nullopt;
  });
  view->evaluateJavaScript("navigator.userAgent", record);
  view->evaluateJavaScript("document.title", record);
  view->evaluateJavaScript("onToken(`x`)");
  view->evaluateJavaScript("missing()", record);
  EXPECT_TRUE(answers.empty()) << "completions never run inside the call";
  settle();

  const std::string agent = std::string("\"") + HeadlessWebEngine::kDefaultUserAgent + "\"";
  EXPECT_EQ(answers, (std::vector<std::string>{agent, "\"T\"", "null"}));
  EXPECT_EQ(engine().evaluatedScripts(),
            (std::vector<std::string>{"navigator.userAgent", "document.title", "onToken(`x`)", "missing()"}));

  view->setCustomUserAgent("Agent/1");
  answers.clear();
  view->evaluateJavaScript("navigator.userAgent", record);
  settle();
  EXPECT_EQ(answers, (std::vector<std::string>{"\"Agent/1\""}));
}

class AnsweringUI : public UIDelegate {
 public:
  void runJavaScriptAlertPanelWithMessage(WebView&, const std::string& m, const FrameInfo&,
                                          std::function<void()> done) override {
    seen.push_back("alert " + m);
    done();
    done();
  }
  void runJavaScriptConfirmPanelWithMessage(WebView&, const std::string& m, const FrameInfo&,
                                            std::function<void(bool)> done) override {
    seen.push_back("confirm " + m);
    done(true);
  }
  void runJavaScriptTextInputPanelWithPrompt(WebView&, const std::string& p, const std::string& d, const FrameInfo&,
                                             std::function<void(std::optional<std::string>)> done) override {
    seen.push_back("prompt " + p + "/" + d);
    done(d + "!");
  }
  std::vector<std::string> seen;
};

TEST_F(WebViewTest, DialogsAreAnsweredOnceByTheUIDelegateOrByDefault) {
  int alerts = 0;
  std::optional<bool> confirmed;
  std::optional<std::string> prompted = "unset";
  engine().runAlert("hello", [&] { ++alerts; });
  engine().runConfirm("sure?", [&](bool b) { confirmed = b; });
  engine().runPrompt("name", "x", [&](std::optional<std::string> t) { prompted = t; });
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(confirmed, false);
  EXPECT_EQ(prompted, std::nullopt);

  auto ui = std::make_shared<AnsweringUI>();
  view->setUIDelegate(ui);
  engine().runAlert("hello", [&] { ++alerts; });
  engine().runConfirm("sure?", [&](bool b) { confirmed = b; });
  engine().runPrompt("name", "x", [&](std::optional<std::string> t) { prompted = t; });
  EXPECT_EQ(alerts, 2) << "a second answer is ignored";
  EXPECT_EQ(confirmed, true);
  EXPECT_EQ(prompted, "x!");
  EXPECT_EQ(ui->seen, (std::vector<std::string>{"alert hello", "confirm sure?", "prompt name/x"}));
}

TEST_F(WebViewTest, TheContentProcessEndingIsReported) {
  engine().terminateWebContentProcess();
  EXPECT_EQ(navigation->journal, (Journal{"terminated"}));
}

// A web view limited to the broker's origin: whatever the page does, through any frame, the top
// stays the broker's page and nothing goes to another host. The delegate allows everything, so
// what holds here is the engine's own rule.
class AllowedOrigins : public WebViewTest {
 protected:
  static constexpr const char* kBroker = "https://web.broker.test";
  static constexpr const char* kOther = "https://other.test";
  static std::string broker(const char* path) { return std::string(kBroker) + path; }
  static std::string other(const char* path) { return std::string(kOther) + path; }
  AllowedOrigins() {
    view->setAllowedOrigins(OriginAllowList({SecurityOrigin::fromURL(kBroker)}));
    open(broker("/help"));
  }
  void expectTheBrokerPageStaysAndNothingLeft(const char* what) {
    EXPECT_EQ(view->URL(), broker("/help")) << what;
    EXPECT_FALSE(engine().pendingURL() && !engine().pendingURL()->starts_with(kBroker)) << what;
    for (const auto& sent : engine().sentRequests()) EXPECT_TRUE(sent.starts_with(kBroker)) << what << ": " << sent;
    EXPECT_TRUE(log.contains("web view: refused")) << what;
    EXPECT_FALSE(log.contains("/evil")) << what << ": the log names the origin only";
  }
  testsupport::LogCapture log;
};

TEST_F(AllowedOrigins, NoFrameRedirectOrRequestOfThePageReachesAnotherHost) {
  struct Case {
    const char* what;
    std::function<void(HeadlessWebEngine&)> page;
  } cases[] = {
      {"a same-origin frame that navigates itself",
       [](HeadlessWebEngine& e) {
         const auto frame = e.loadFrame(broker("/frame"));
         ASSERT_TRUE(frame);
         EXPECT_EQ(e.clickLink(other("/evil"), frame), NavigationActionPolicy::Cancel);
         EXPECT_FALSE(e.loadFrame(other("/evil"), frame));
         EXPECT_EQ(e.navigateTop(other("/evil"), *frame), NavigationActionPolicy::Cancel);
       }},
      {"a same-origin address that redirects",
       [this](HeadlessWebEngine& e) {
         e.navigateTop(broker("/go"), e.mainFrame());
         e.redirectPendingLoad(other("/evil"));
         EXPECT_FALSE(e.isLoading());
         view->loadRequest({broker("/go")});
         e.redirectPendingLoad(other("/evil"));
       }},
      {"an <object> or <embed>",
       [](HeadlessWebEngine& e) {
         EXPECT_FALSE(e.loadFrame(other("/evil.html")));
         EXPECT_FALSE(e.loadFrame("http://other.test:8080/evil.swf"));
       }},
      {"a foreign frame nested in a same-origin one",
       [](HeadlessWebEngine& e) {
         const auto outer = e.loadFrame(broker("/outer"));
         ASSERT_TRUE(outer);
         EXPECT_FALSE(e.loadFrame(other("/evil"), outer));
       }},
      {"a frame written into about:blank",
       [](HeadlessWebEngine& e) {
         const auto blank = e.loadFrame("about:blank");
         ASSERT_TRUE(blank);
         EXPECT_EQ(blank->securityOrigin, SecurityOrigin::fromURL(kBroker)) << "an empty frame is its parent's";
         EXPECT_EQ(e.navigateTop(other("/evil"), *blank), NavigationActionPolicy::Cancel);
       }},
      {"pictures, fetches, sockets and beacons",
       [](HeadlessWebEngine& e) {
         for (const std::string& url : {other("/evil.png"), other("/evil/api"), std::string("wss://other.test/evil"),
                                        std::string("http://web.broker.test/evil"), std::string("https://web.broker.test:444/evil")})
           EXPECT_FALSE(e.sendRequest(url)) << url;
       }},
      {"a top-level address of another host",
       [this](HeadlessWebEngine& e) {
         view->loadRequest({other("/evil")});
         EXPECT_EQ(e.clickLink(other("/evil")), NavigationActionPolicy::Cancel);
         EXPECT_EQ(e.navigateTop("file:///etc/passwd?/evil", e.mainFrame()), NavigationActionPolicy::Cancel);
       }},
  };
  for (const auto& c : cases) {
    c.page(engine());
    expectTheBrokerPageStaysAndNothingLeft(c.what);
  }
}

TEST_F(AllowedOrigins, TheBrokersOwnFramesRequestsAndHandOffLinksStillWork) {
  EXPECT_TRUE(engine().loadFrame(broker("/frame")));
  EXPECT_TRUE(engine().loadFrame("data:text/html,hi"));
  EXPECT_TRUE(engine().sendRequest(broker("/api/quote")));
  EXPECT_TRUE(engine().sendRequest("wss://web.broker.test/socket"));
  // A phone link reaches the delegate (which hands it to the system) but never loads.
  navigation->actions.clear();
  engine().clickLink("tel:+4400000000");
  ASSERT_EQ(navigation->actions.size(), 1u);
  EXPECT_FALSE(engine().isLoading());
  EXPECT_EQ(engine().clickLink(broker("/next")), NavigationActionPolicy::Allow);
  EXPECT_EQ(engine().pendingURL(), broker("/next"));
  engine().redirectPendingLoad(broker("/moved"));
  engine().finishLoading();
  EXPECT_EQ(view->URL(), broker("/moved"));
}

// An engine of the host's own: the factory decides what new web views run.
class NullEngine : public WebEngine {
 public:
  void loadRequest(const URLRequest&) override {}
  void loadHTMLString(const std::string&, const std::optional<std::string>&) override {}
  void reload() override {}
  void stopLoading() override {}
  bool canGoBack() const override { return false; }
  bool canGoForward() const override { return false; }
  void goBack() override {}
  void goForward() override {}
  std::string title() const override { return "null engine"; }
  std::optional<std::string> url() const override { return std::nullopt; }
  bool isLoading() const override { return false; }
  double estimatedProgress() const override { return 0; }
  void evaluateJavaScript(const std::string&, JavaScriptCompletion) override {}
  void setCustomUserAgent(const std::optional<std::string>&) override {}
  void setAllowedOrigins(const OriginAllowList&) override {}
};

TEST(WebEngineFactory, AnInstalledFactoryMakesTheEngineOfNewViewsUntilReset) {
  bool sawController = false;
  setWebEngineFactory([&](WebEngineClient&, const WebViewConfiguration& c) -> std::unique_ptr<WebEngine> {
    sawController = c.userContentController != nullptr;
    return std::make_unique<NullEngine>();
  });
  WebView custom({0, 0, 10, 10});
  setWebEngineFactory({});
  WebView headless({0, 0, 10, 10});

  EXPECT_TRUE(sawController) << "the factory sees the content controller the view made";
  EXPECT_EQ(custom.title(), "null engine");
  EXPECT_EQ(HeadlessWebEngine::of(custom), nullptr);
  EXPECT_NE(HeadlessWebEngine::of(headless), nullptr);
}

}  // namespace
}  // namespace webkit
