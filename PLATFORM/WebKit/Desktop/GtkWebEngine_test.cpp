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
