#include "UTIL/ROUTER/OVRouter.h"

#include "Foundation/URLPatternRegistry.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Controllers/NavigationController.h"
#include "support/ControllerTesting.h"
#include "support/HudText.h"
#include "support/LogCapture.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A target with a typed table: only "symbolCode" and "count" are declared.
struct DetailScreen : ui::ViewController {
  std::string symbolCode;
  int64_t count = 0;
  std::string title;  // a field that no query may set
  static const std::vector<OVRouterParameter<DetailScreen>>& routerParameters() {
    static const std::vector<OVRouterParameter<DetailScreen>> table = {
        OVRouterParameter<DetailScreen>::text("symbolCode", &DetailScreen::symbolCode),
        OVRouterParameter<DetailScreen>::integer("count", &DetailScreen::count),
    };
    return table;
  }
};

// A target that builds itself from the whole query.
struct SelfBuiltScreen : ui::ViewController {
  OVRouterQuery received;
  std::string symbolCode;
  static ui::ViewControllerPtr instanceWithParms(const OVRouterQuery& query) {
    auto screen = std::make_shared<SelfBuiltScreen>();
    screen->received = query;
    return screen;
  }
  static const std::vector<OVRouterParameter<SelfBuiltScreen>>& routerParameters() {
    static const std::vector<OVRouterParameter<SelfBuiltScreen>> table = {
        OVRouterParameter<SelfBuiltScreen>::text("symbolCode", &SelfBuiltScreen::symbolCode)};
    return table;
  }
};

// A target whose query is never good enough: it builds nothing.
struct RefusingScreen : ui::ViewController {
  static ui::ViewControllerPtr instanceWithParms(const OVRouterQuery&) { return nullptr; }
};

// Guards and handlers that write their calls into one shared trace.
struct TraceInterceptor : OVRouterOpenInterceptor {
  TraceInterceptor(std::string name, bool allows, std::vector<std::string>& trace)
      : name(std::move(name)), allows(allows), trace(trace) {}
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&, const OVRouterItem&) override {
    trace.push_back(name + ".check");
    return allows;
  }
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem&) override {
    trace.push_back(name + ".handle " + url.path().value_or(""));
  }
  std::string name;
  bool allows;
  std::vector<std::string>& trace;
};

OVRouterItem item(std::string path, std::string target, int64_t transition = 0,
                  std::vector<std::string> guards = {}, std::string handler = {}) {
  OVRouterItem i;
  i.url = "vuvuz://orv" + path;
  i.target = std::move(target);
  i.transition = transition;
  i.interceptors = std::move(guards);
  i.handler = std::move(handler);
  return i;
}

class Router : public testsupport::ControllerTest {
 protected:
  Router() {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
    OVRouterClasses::registerTargetClass<DetailScreen>("Detail");
    OVRouterClasses::registerTargetClass<SelfBuiltScreen>("SelfBuilt");
    OVRouterClasses::registerTargetClass<RefusingScreen>("Refusing");
    for (auto [name, allows] : {std::pair{"Allow", true}, {"Refuse", false}, {"Handler", true}})
      OVRouterClasses::registerInterceptor(name, std::make_shared<TraceInterceptor>(name, allows, trace));
  }
  ~Router() override {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
  }

  // A navigation container with one screen in the key window; the screen is returned.
  ui::ViewControllerPtr showInNavigation() {
    auto root = std::make_shared<ui::ViewController>();
    navigation = std::make_shared<ui::NavigationController>(root);
    show(navigation);
    return root;
  }

  std::vector<std::string> trace;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(Router, UnusableTextsAreRefusedAndLogged) {
  OVRouter::doRegisterConfigsRouter({item("/a", "Detail")});
  for (const char* text : {"", "null", "nil", "NULL", "NSNull"}) {
    testsupport::LogCapture log;
    EXPECT_FALSE(OVRouter::openURLString(text)) << text;
    EXPECT_TRUE(log.contains("router illegal")) << text;
  }
  EXPECT_FALSE(OVRouter::openURLString("vuvuz://orv/unknown")) << "no pattern matches";
}

TEST_F(Router, WebLinkOpensTheBrowserRouteAndItsTargetGetsTheLinkItself) {
  OVRouter::doRegisterConfigsRouter({item("/app/browser", "SelfBuilt")});
  showInNavigation();
  const std::string link = "https://a.b/c?x=1&y=%41&z=\xC3\xA9#top";
  ASSERT_TRUE(OVRouter::openURLString(link));
  auto* browser = dynamic_cast<SelfBuiltScreen*>(navigation->topViewController().get());
  ASSERT_NE(browser, nullptr);
  ASSERT_EQ(browser->received.size(), 1u) << "the link's own query stays inside the one value";
  EXPECT_EQ(browser->received.at("url"), link) << "encoded once into the route, decoded once out of it";

  EXPECT_FALSE(OVRouter::openURLString("HTTPS://a.b/c")) << "the scheme test is case-sensitive";
}

TEST_F(Router, GuardsRunInOrderAndTheFirstRefusalStopsTheRoute) {
  struct Case {
    std::vector<std::string> guards;
    std::string handler;
    std::vector<std::string> trace;
    bool pushed;
  };
  const std::vector<Case> cases = {
      {{}, "", {}, true},
      {{"Allow", "Missing", "Allow"}, "", {"Allow.check", "Allow.check"}, true},
      {{"Allow", "Refuse", "Allow"}, "", {"Allow.check", "Refuse.check"}, false},
      {{"Refuse"}, "Handler", {"Refuse.check"}, false},
      {{"Allow"}, "Handler", {"Allow.check", "Handler.handle /r"}, false},  // handler only, target unused
      {{}, "Missing", {}, false},
  };
  for (const auto& c : cases) {
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouter::doRegisterConfigsRouter({item("/r", "Detail", 0, c.guards, c.handler)});
    showInNavigation();
    trace.clear();
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/r")) << "a matched route answers yes even when refused";
    settle();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(navigation->viewControllers().size(), c.pushed ? 2u : 1u);
  }
}

TEST_F(Router, TheWayARouteEndedTellsWhetherAnythingShowed) {
  using End = OVRouter::RouteEnd;
  OVRouter::doRegisterConfigsRouter({item("/shown", "Detail"), item("/refusing", "Refusing"), item("/missing", "NoClass"),
                                     item("/guarded", "Detail", 0, {"Refuse"}), item("/handled", "", 0, {}, "Handler")});
  showInNavigation();
  const std::pair<const char*, End> cases[] = {
      {"vuvuz://orv/shown", End::Shown},           {"vuvuz://orv/refusing?orderNo=%27%22%3B--", End::Explained},
      {"vuvuz://orv/missing", End::NothingShown},  {"vuvuz://orv/guarded", End::GuardStopped},
      {"vuvuz://orv/handled", End::Handled},       {"vuvuz://orv/unknown", End::NoRoute},
  };
  for (const auto& [route, end] : cases) {
    OVRouter::openURLString(route);
    EXPECT_EQ(OVRouter::lastRouteEnd(), end) << route;
    settle();
  }
}

TEST_F(Router, ARefusedQuerySaysWhyAndLeavesTheUserWhereTheyWere) {
  OVSetLocalizedStringsStandIn({{"Route_Incomplete", "Incomplete link"}});
  OVRouter::doRegisterConfigsRouter({item("/refusing", "Refusing"), item("/shown", "Detail")});
  const auto root = showInNavigation();
  OVRouter::openURLString("vuvuz://orv/refusing");
  settle();
  EXPECT_EQ(navigation->topViewController(), root);
  EXPECT_EQ(testsupport::hudText(*root->view()), "Incomplete link");
  EXPECT_EQ(OVRouter::lastRouteAnswer(), "said \"Incomplete link\"");
  OVRouter::openURLString("vuvuz://orv/shown");
  EXPECT_EQ(OVRouter::lastRouteAnswer(), "opened Detail") << "the log names the screen";
  OVSetLocalizedStringsStandIn({});
}

TEST_F(Router, QueryDictionaryKeepsTheLastValueAndDropsBareNames) {
  struct Case {
    const char* url;
    std::optional<OVRouterQuery> expected;
  };
  const Case cases[] = {
      {"vuvuz://orv/p?a=1&a=2&flag", OVRouterQuery{{"a", "2"}}},
      {"vuvuz://orv/p", OVRouterQuery{}},
      {"vuvuz://orv/p?k=%26%3D&e=", OVRouterQuery{{"k", "&="}, {"e", ""}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OVRouter::queryDicFromURL(foundation::URLComponents::fromString(c.url)), c.expected) << c.url;
  EXPECT_EQ(OVRouter::queryDicFromURL(std::nullopt), std::nullopt);
}

TEST_F(Router, TargetsTakeOnlyTheKeysTheyDeclare) {
  OVRouter::doRegisterConfigsRouter({item("/detail", "Detail"), item("/self", "SelfBuilt")});
  showInNavigation();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/detail?symbolCode=EURUSD&count=7&title=Hacked"));
  settle();
  auto* detail = dynamic_cast<DetailScreen*>(navigation->topViewController().get());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->symbolCode, "EURUSD");
  EXPECT_EQ(detail->count, 7);
  EXPECT_EQ(detail->title, "") << "an undeclared key reaches no screen";
  EXPECT_TRUE(detail->hidesBottomBarWhenPushed());

  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/detail?count=7x"));
  settle();
  EXPECT_EQ(dynamic_cast<DetailScreen*>(navigation->topViewController().get())->count, 0)
      << "no number, no value";

  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/self?symbolCode=EURUSD"));
  settle();
  auto* self = dynamic_cast<SelfBuiltScreen*>(navigation->topViewController().get());
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->received, (OVRouterQuery{{"symbolCode", "EURUSD"}}));
  EXPECT_EQ(self->symbolCode, "") << "a self-building target gets no property set by the router";
}

TEST_F(Router, TransitionPresentsOrPushes) {
  struct Case {
    int64_t transition;
    bool fromNavigation;
    bool presented;
    bool doneButton;
  };
  const Case cases[] = {
      {0, true, false, false}, {3, true, false, false}, {1, true, true, false},
      {2, true, true, false},  {0, false, true, true},  {1, false, true, false},
  };
  for (const auto& c : cases) {
    ui::ViewControllerPtr from;
    if (c.fromNavigation) {
      from = showInNavigation();
    } else {
      from = std::make_shared<ui::ViewController>();
      show(from);
    }
    auto target = std::make_shared<ui::ViewController>();
    OVRouter::p_transition(c.transition, nullptr, target);
    settle();
    SCOPED_TRACE(c.transition);
    auto presented = std::dynamic_pointer_cast<ui::NavigationController>(from->presentedViewController());
    ASSERT_EQ(presented != nullptr, c.presented);
    if (c.presented) {
      EXPECT_EQ(presented->topViewController(), target);
    } else {
      EXPECT_EQ(navigation->topViewController(), target);
    }
    auto done = target->navigationItem()->leftBarButtonItem();
    ASSERT_EQ(done != nullptr, c.doneButton);
    if (done) {
      EXPECT_EQ(done->title(), "Done");
      done->trigger();
      settle();
      advance(1);
      EXPECT_EQ(from->presentedViewController(), nullptr) << "Done closes the presented container";
    }
  }
}

TEST_F(Router, ParametersAreAppendedAfterTheRightSeparator) {
  EXPECT_EQ(OVRouter::generateURLWithPattern("vuvuz://orv/a", {}), "vuvuz://orv/a");
  EXPECT_EQ(OVRouter::generateURLWithPattern("vuvuz://orv/a", {{"x", "1"}, {"y", "2"}}),
            "vuvuz://orv/a?x=1&y=2");
  EXPECT_EQ(OVRouter::generateURLWithPattern("vuvuz://orv/a?t=0", {{"x", "1"}}), "vuvuz://orv/a?t=0&x=1");
}

TEST_F(Router, RouteTableFileRegistersItsItemsAndABadFileNone) {
  testsupport::TemporaryFolder folder;
  const auto good = folder.path() / "good.geojson";
  std::ofstream(good)
      << R"([{"memo":"m","url":"vuvuz://orv/x","target":"Detail","transition":"1"},{"url":"vuvuz://orv/y"}])";
  const auto bad = folder.path() / "bad.geojson";
  std::ofstream(bad) << R"({"url":"vuvuz://orv/z"})";
  EXPECT_FALSE(OVRouter::doRegisterRoutersFromFile(bad));
  EXPECT_FALSE(OVRouter::doRegisterRoutersFromFile(folder.path() / "missing.geojson"));
  EXPECT_FALSE(foundation::URLPatternRegistry::shared().canOpenURL("vuvuz://orv/z"));
  ASSERT_TRUE(OVRouter::doRegisterRoutersFromFile(good));
  auto root = std::make_shared<ui::ViewController>();
  show(root);
  EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/x?symbolCode=A"));
  settle();
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(root->presentedViewController());
  ASSERT_NE(presented, nullptr) << "transition 1 presents";
  EXPECT_EQ(dynamic_cast<DetailScreen&>(*presented->topViewController()).symbolCode, "A");
  EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/y")) << "an item without target matches and opens nothing";
}

TEST_F(Router, CurrentScreenFollowsTabsStacksAndPresentations) {
  EXPECT_EQ(OVRouter::currentViewController(), nullptr);
  auto top = showInNavigation();
  EXPECT_EQ(OVRouter::currentViewController(), top);
  auto modal = std::make_shared<ui::ViewController>();
  top->presentViewController(modal, false);
  settle();
  EXPECT_EQ(OVRouter::currentViewController(), modal);
}

}  // namespace
