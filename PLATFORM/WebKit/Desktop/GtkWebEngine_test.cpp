#include "WebKit/Desktop/GtkWebEngine.h"

#include "Foundation/RunLoop.h"
#include "Host/Desktop/GLibRunLoopWaiter.h"
#include "WebKit/WebView.h"

#include "support/BackendSim.h"
#include "support/OneShotHttpServer.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace webkit {
namespace {

constexpr double kPatience = 30;  // seconds: the first page starts WebKit's own processes

class GtkWebEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    foundation::RunLoop::main().removeAllWork();
    foundation::setRunLoopWaiter(waiter);
    setWebEngineFactory(GtkWebEngine::factory());
    web = std::make_shared<WebView>(ui::Rect{0, 0, 375, 600});
  }
  void TearDown() override {
    web.reset();
    setWebEngineFactory({});
    foundation::setRunLoopWaiter(nullptr);
  }

  bool runUntil(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, kPatience); }

  // Loads `html` and waits for it to finish.
  void load(const std::string& html) {
    web->loadHTMLString(html, "http://127.0.0.1/");
    ASSERT_TRUE(runUntil([&] { return web->URL() && !web->isLoading(); }));
  }

  std::shared_ptr<host::GLibRunLoopWaiter> waiter = std::make_shared<host::GLibRunLoopWaiter>();
  std::shared_ptr<WebView> web;
};

// Answers each "echo" message by running script in the page that puts the question in the title.
class Echo : public ScriptMessageHandler {
 public:
  explicit Echo(WebView& web) : web_(web) {}
  void userContentControllerDidReceiveScriptMessage(UserContentController&, const ScriptMessage& message) override {
    messages.push_back(message);
    const auto* ask = message.body.is_object() ? message.body.as_object().if_contains("ask") : nullptr;
    const std::string answer = ask ? boost::json::serialize(*ask) : "\"nothing\"";
    web_.evaluateJavaScript("document.title = 'pong: ' + " + answer + ";");
  }
  std::vector<ScriptMessage> messages;

 private:
  WebView& web_;
};

TEST_F(GtkWebEngineTest, APageServedByTheBackEndPostsAMessageAndTheAnswerChangesItsTitle) {
  auto sim = testsupport::BackendSim::start();
  auto echo = std::make_shared<Echo>(*web);
  web->userContentController().addScriptMessageHandler(echo, "echo");
  std::vector<WebViewProperty> changes;
  web->addObserver([&](WebView&, WebViewProperty p) { changes.push_back(p); });

  const std::string page = sim->httpBase() + "/web/message-echo.html";
  web->loadRequest({page});
  ASSERT_TRUE(runUntil([&] { return web->title() == "pong: ping"; })) << "title: " << web->title();

  ASSERT_EQ(echo->messages.size(), 1u);
  EXPECT_EQ(echo->messages[0].name, "echo");
  EXPECT_EQ(echo->messages[0].body, (boost::json::object{{"ask", "ping"}}));
  EXPECT_EQ(echo->messages[0].frameInfo.securityOrigin.host, "127.0.0.1");
  EXPECT_EQ(echo->messages[0].frameInfo.securityOrigin.port, sim->port());
  EXPECT_EQ(web->URL(), page);
  EXPECT_NE(std::find(changes.begin(), changes.end(), WebViewProperty::Title), changes.end());
}

TEST_F(GtkWebEngineTest, AMessageUnderANameWithoutAHandlerReachesNobody) {
  auto echo = std::make_shared<Echo>(*web);
  web->userContentController().addScriptMessageHandler(echo, "echo");
  web->userContentController().removeScriptMessageHandlerForName("echo");
  load(R"(<html><head><title>t</title></head><body><script>
    var ok = !!(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.echo);
    document.title = ok ? "handler" : "none";
  </script></body></html>)");
  EXPECT_TRUE(runUntil([&] { return web->title() == "none" || web->title() == "handler"; })) << web->title();
  EXPECT_EQ(web->title(), "none");
  EXPECT_TRUE(echo->messages.empty());
}

TEST_F(GtkWebEngineTest, AFrameInsideThePageCannotPostToTheHandlers) {
  auto echo = std::make_shared<Echo>(*web);
  web->userContentController().addScriptMessageHandler(echo, "echo");
  // The frame tries to post and tells the page whether it could.
  load(R"(<html><head><title>t</title></head><body>
    <script>window.addEventListener("message", function (e) { document.title = "frame: " + e.data; });</script>
    <iframe src="data:text/html,<script>var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.echo; if (h) h.postMessage({ask: 'forged'}); parent.postMessage(h ? 'posted' : 'none', '*');</script>"></iframe>
  </body></html>)");
  EXPECT_TRUE(runUntil([&] { return web->title().rfind("frame: ", 0) == 0; })) << web->title();
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(web->title(), "frame: none");
  EXPECT_TRUE(echo->messages.empty());
}

TEST_F(GtkWebEngineTest, ScriptsAnswerTheirValueAsJsonOrTheirError) {
  load("<html><body>hi</body></html>");
  struct Case {
    const char* script;
    const char* json;  // none: an error
  };
  const Case cases[] = {
      {"1 + 2", "3"},
      {"({a: [1, 'x'], b: null})", R"({"a":[1,"x"],"b":null})"},
      {"document.body.textContent", R"("hi")"},
      {"undefined", "null"},
      {"throw new Error('boom')", nullptr},
      {"this is not script", nullptr},
  };
  for (const auto& c : cases) {
    bool answered = false;
    boost::json::value result;
    std::optional<WebError> error;
    web->evaluateJavaScript(c.script, [&](const boost::json::value& r, const std::optional<WebError>& e) {
      answered = true;
      result = r;
      error = e;
    });
    EXPECT_FALSE(answered) << "never inside the call";
    ASSERT_TRUE(runUntil([&] { return answered; })) << c.script;
    if (c.json) {
      EXPECT_FALSE(error) << c.script;
      EXPECT_EQ(result, boost::json::parse(c.json)) << c.script;
    } else {
      EXPECT_TRUE(error) << c.script;
    }
  }
}

TEST_F(GtkWebEngineTest, TheNavigationDelegateCanRefuseALoad) {
  class Refuse : public NavigationDelegate {
   public:
    void decidePolicyForNavigationAction(WebView&, const NavigationAction& action,
                                         std::function<void(NavigationActionPolicy)> decide) override {
      asked.push_back(action.request.url);
      decide(action.request.url.find("refused") != std::string::npos ? NavigationActionPolicy::Cancel
                                                                     : NavigationActionPolicy::Allow);
    }
    void didFinishNavigation(WebView&) override { ++finished; }
    std::vector<std::string> asked;
    int finished = 0;
  };
  auto sim = testsupport::BackendSim::start();
  auto refuse = std::make_shared<Refuse>();
  web->setNavigationDelegate(refuse);

  web->loadRequest({sim->httpBase() + "/web/message-echo.html?refused"});
  ASSERT_TRUE(runUntil([&] { return !refuse->asked.empty() && !web->isLoading(); }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(web->URL(), std::nullopt) << "nothing was committed";
  EXPECT_EQ(refuse->finished, 0);

  web->loadRequest({sim->httpBase() + "/web/message-echo.html"});
  ASSERT_TRUE(runUntil([&] { return refuse->finished == 1; }));
  EXPECT_TRUE(runUntil([&] { return web->title() == "waiting"; })) << web->title();
  EXPECT_EQ(refuse->asked.size(), 2u);
}

}  // namespace
}  // namespace webkit
namespace webkit {
namespace {

// A frame of another origin still runs its scripts but cannot move the top page without a tap.
TEST_F(GtkWebEngineTest, AFrameOfAnotherOriginCannotReplaceThePageWithoutATap) {
  testsupport::OneShotHttpServer frame(
      200, "text/html",
      "<html><body><script>try { top.location = location.origin + '/busted'; } catch (e) {}"
      " parent.postMessage('tried', '*');</script>"
      "</body></html>");
  load("<html><head><title>page</title></head><body><script>window.addEventListener('message', function (e) {"
       " document.title = e.data; });</script><iframe src='" + frame.url("/frame.html") + "'></iframe></body></html>");
  ASSERT_TRUE(runUntil([&] { return web->title() == "tried"; })) << web->title();
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_EQ(web->URL(), "http://127.0.0.1/");
  const auto asked = frame.targets();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/busted"), 0);
}

}  // namespace
}  // namespace webkit

namespace webkit {
namespace {

// A page limited to its own origin: frames, redirects, plugins' content, requests and sockets of
// any kind never reach another host, and the top stays the page. The other host counts what came.
TEST_F(GtkWebEngineTest, APageLimitedToItsOriginReachesNoOtherHostByAnyMeans) {
#if defined(__SANITIZE_ADDRESS__)
  // The page rules are compiled by JavaScriptCore in this process, which releases its shared
  // pointers through the sanitized copy of the standard library's inline release our libraries
  // carry; the control block's type lives in that uninstrumented library, so the undefined-behaviour
  // check reports a type mismatch that is none. The normal build runs this test.
  GTEST_SKIP() << "JavaScriptCore's shared pointers meet the sanitizer's type check";
#endif
  struct Case {
    const char* what;
    std::string top;        // the broker's page; "OTHER" stands for the other host's address
    std::string sameOrigin; // what the broker's host answers for any other address on it
    bool redirects = false; // the broker's host answers with a redirect to the other host
  } cases[] = {
      {"a same-origin frame that navigates itself", "<iframe src='/frame'></iframe>",
       "<script>location.href = 'OTHER/self';</script>"},
      {"a same-origin address that redirects",
       "<iframe src='/r'></iframe><script>setTimeout(function () { location.href = '/r'; }, 0);</script>", "", true},
      {"an object", "<object type='text/html' data='OTHER/object'></object>", ""},
      {"an embed", "<embed type='text/html' src='OTHER/embed'>", ""},
      {"a foreign frame nested in a same-origin one", "<iframe src='/outer'></iframe>",
       "<iframe src='OTHER/nested'></iframe>"},
      {"a frame written into about:blank",
       "<script>window.addEventListener('load', function () {"
       " var f = document.createElement('iframe'); document.body.appendChild(f);"
       " f.contentDocument.write(\"<script>top.location = 'OTHER/blank';<\\/script>\"); f.contentDocument.close(); });</script>",
       ""},
      {"pictures, fetches, requests, sockets and beacons",
       "<img src='OTHER/img'><script>fetch('OTHER/fetch').catch(function () {});"
       " var x = new XMLHttpRequest(); x.open('GET', 'OTHER/xhr'); x.send();"
       " try { new WebSocket('OTHER/ws'.replace('http', 'ws')); } catch (e) {}"
       " navigator.sendBeacon('OTHER/beacon', 'b');</script>",
       ""},
      {"the top moved by script", "<script>setTimeout(function () { location.href = 'OTHER/top'; }, 0);</script>", ""},
  };
  for (const auto& c : cases) {
    testsupport::OneShotHttpServer other(200, "text/html", "<html><body>other</body></html>");
    auto withOther = [&](std::string text) {
      for (std::size_t at; (at = text.find("OTHER")) != std::string::npos;) text.replace(at, 5, other.url(""));
      return text;
    };
    testsupport::OneShotHttpServer broker(c.redirects ? 302 : 200, "text/html",
                                          "<html><body>" + withOther(c.sameOrigin) + "</body></html>");
    if (c.redirects) broker.addHeader("Location", other.url("/redirected"));
    web = std::make_shared<WebView>(ui::Rect{0, 0, 375, 600});
    web->setAllowedOrigins(OriginAllowList({SecurityOrigin::fromURL(broker.url("/"))}));
    const std::string page = broker.url("/");
    // The page says it is done a while after everything in it has loaded or failed.
    web->loadHTMLString("<html><head><title>page</title></head><body>" + withOther(c.top) +
                            "<script>window.addEventListener('load', function () {"
                            " setTimeout(function () { document.title = 'done'; }, 500); });</script></body></html>",
                        page);
    EXPECT_TRUE(runUntil([&] { return web->title() == "done"; })) << c.what << ": " << web->title();
    foundation::RunLoop::main().runFor(0.5);
    EXPECT_EQ(web->URL(), page) << c.what;
    EXPECT_TRUE(other.targets().empty()) << c.what << ": the other host was asked for " << other.targets().front();
  }
  // The application's own load of another host is refused too.
  testsupport::OneShotHttpServer other(200, "text/html", "<html><head><title>other</title></head></html>");
  web->loadRequest({other.url("/top")});
  foundation::RunLoop::main().runFor(1.0);
  EXPECT_EQ(web->title(), "done");
  EXPECT_TRUE(other.targets().empty());
}

}  // namespace
}  // namespace webkit
