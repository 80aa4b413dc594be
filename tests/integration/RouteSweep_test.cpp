// Every route of the shipped route table, signed out and signed in, bare and with its parameters,
// on the whole application against the simulated back end: each opens a screen or says in one
// line why it cannot; none leaves the user looking at the same screen with nothing said.
#include "LaunchFixture.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/Bundle.h"
#include "Foundation/PercentEncoding.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <boost/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using resttest::LaunchTest;

// A route's parameters as a link writes them, by its path.
std::map<std::string, std::string> parametersByPath(const std::string& webPage) {
  const auto encode = [](const std::string& text) { return foundation::addingPercentEncoding(text, foundation::URLCharacterSet::queryValue()); };
  return {
      {"/app/main", "tab=trade&type=pending"},
      {"/app/browser", "url=" + encode(webPage) + "&title=Share"},
      {"/app/master/ranking", "type=master"},
      {"/follow/order/detail", "followOrderId=FO1027"},
      {"/app/living", "recordId=7"},
      {"/app/im/chat/detail", "jsonParam=" + encode(R"({"chatId":7001})")},
      {"/quotation/detail", "symbolCode=EURUSD&desc=Euro"},
      {"/market/alarm/detail",
       "jsonParam=" + encode(R"({"bidPrice":"1.08531","askPrice":"1.08537","direction":"SELL",)"
                             R"("compareOperator":"GE","price":"1.08520","time":1795181400000,"symbolCode":"EURUSD"})")},
      {"/calendar/detail",
       "jsonParam=" + encode(R"({"id":10000000002077700,"calendarEconomicId":101,"eventTitle":"Nonfarm Payrolls",)"
                             R"("eventTime":1795181400000,"currency":"USD","countryCode":"US","level":3})")},
      {"/deposit/arrived", "cashBonus=50&cashback=10&leverage=500"},
      {"/account/withdrawal/result", "orderNo=WD10001-1003"},
      {"/account/history", "type=withdraw"},
      {"/account/deposit/result", "orderNo=CD5002"},
      {"/message/list", "msgType=SYSTEM&typeDesc=System"},
  };
}

// Message HUDs anywhere in the tree: a route may answer on the window or on a stack's view.
std::string shownMessage(const ui::View& view) {
  if (view.isHidden()) return "";
  if (const auto* hud = dynamic_cast<const ui::ProgressHUD*>(&view);
      hud && hud->mode() != ui::ProgressHUD::Mode::Indeterminate && !hud->label()->text().empty())
    return hud->label()->text();
  for (const auto& child : view.subviews())
    if (auto text = shownMessage(*child); !text.empty()) return text;
  return "";
}

class RouteSweep : public LaunchTest {
 protected:
  struct Answer {
    bool opened = false;
    std::string said;
  };

  // The demo chats, so that a chat link has a chat of the user's to open.
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "0", "--demo-receivers"}; }

  void launch() {
    OVSetLocalizedStringsStandIn({});  // the shipped texts, as the user reads them
    start();
    settle();
    ASSERT_TRUE(waitFor([&] { return root() != nullptr; }));
    foundation::RunLoop::main().runUntil([] { return false; }, 1);  // the start's own requests land
  }

  // Back at the first tab's first screen, with nothing presented, said or listed.
  void backToHome() {
    auto tabs = root();
    for (int i = 0; i < 8 && tabs->presentedViewController(); ++i) {
      tabs->dismissViewController(false);
      settle();
    }
    for (const auto& tab : tabs->viewControllers())
      if (auto* navigation = dynamic_cast<ui::NavigationController*>(tab.get())) navigation->popToRootViewController(false);
    tabs->setSelectedIndex(0);
    settle();
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->removeFromSuperview();
    testsupport::clearListedPopups();
    ov_dismissHUDLoading();
    for (const auto& tab : tabs->viewControllers()) ov_dismissHUDLoading(tab->view());
    settle();
  }

  Answer open(const std::string& route) {
    backToHome();
    const auto before = OVRouter::currentViewController();
    Answer answer;
    OVRouter::openURLString(route);
    waitFor([&] {
      answer.said = shownMessage(*delegate->window());
      answer.opened = OVRouter::currentViewController() != before || !testsupport::listedPopups<OVBasePopup>().empty();
      return answer.opened || !answer.said.empty();
    });
    return answer;
  }

  // Every route of the table, bare and, where it takes any, with its parameters.
  std::vector<std::string> routes() const {
    const auto table = foundation::Bundle::readFile(*foundation::Bundle::pathForResource("OVRouter", "geojson"));
    const auto parameters = parametersByPath(sim_->httpBase() + "/web/share.html");
    const boost::json::value entries = boost::json::parse(*table);
    std::vector<std::string> all;
    for (const auto& entry : entries.as_array()) {
      const std::string url(entry.at("url").as_string());
      all.push_back(url);
      const auto path = url.substr(std::string("vuvuz://orv").size(), url.find('?') - std::string("vuvuz://orv").size());
      if (const auto found = parameters.find(path); found != parameters.end())
        all.push_back(url + (url.find('?') == std::string::npos ? "?" : "&") + found->second);
    }
    return all;
  }

  void sweep() {
    for (const auto& route : routes()) {
      SCOPED_TRACE(route);
      const Answer answer = open(route);
      EXPECT_TRUE(answer.opened || !answer.said.empty()) << "nothing opened and nothing said; the router: "
                                                         << OVRouter::lastRouteAnswer();
      EXPECT_NE(answer.said, OVLocalizedString("Net_Error")) << "a refusal read as a network fault";
    }
  }
};

TEST_F(RouteSweep, SignedOutEveryRouteOpensOrSaysWhy) {
  launch();
  sweep();
}

TEST_F(RouteSweep, SignedInEveryRouteOpensOrSaysWhy) {
  launch();
  OVTradeAccountManager::shardManager();
  logIn("81-13800000001");
  ASSERT_TRUE(waitFor([] { return OVTradeAccountManager::shardManager().kycInfo.has_value(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 1);
  sweep();
}

}  // namespace
