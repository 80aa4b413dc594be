// The withdrawal entry's guard on a key window, with a channel request the test answers: what it
// pushes for which channels, the messages of a refusal and of no usable channel, and where it
// acts from when a screen is presented.
#include "UTIL/ROUTER/OVWithdrawalRouterInterceptor.h"

#include "NETWORK/OVModelClass.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"
#include "support/RouterGates.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

namespace {

const auto kURL = *foundation::URLComponents::fromString("vuvuz://orv/account/withdrawal");
const OVRouterItem kItem{};

class WithdrawalGate : public routertest::GateTest {
 protected:
  WithdrawalGate() { OVSetLocalizedStringsStandIn({{"WithDraw_No_Usable_Channel", "No withdrawal method"}}); }
  ~WithdrawalGate() override { OVSetLocalizedStringsStandIn({}); }

  OVWithdrawalRouterInterceptor gate{[this](OVWithdrawalRouterInterceptor::Completion completion) {
    ++requests;
    pending = std::move(completion);
  }};
  int requests = 0;
  OVWithdrawalRouterInterceptor::Completion pending;

  static OVResponse answer(int64_t code, const char* json, const char* msg = "") {
    OVResponse r;
    r.responseCode = code;
    r.responseMessage = msg;
    r.responseData = boost::json::parse(json);
    r.responseModels = OVModelClass::of<OVApplicationWithdrawChannelModel>().map(r.responseData);
    return r;
  }
  static std::string channels(std::initializer_list<std::pair<const char*, const char*>> idAndType) {
    boost::json::array list;
    for (const auto& [id, type] : idAndType) list.push_back({{"id", id}, {"type", type}, {"name", id}});
    return boost::json::serialize(list);
  }
  static std::optional<std::string> message(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text || hud->isHidden()) return std::nullopt;
    return hud->label()->text();
  }
  static bool loading(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    return hud && hud->mode() != ui::ProgressHUD::Mode::Text && !hud->isHidden();
  }
};

TEST_F(WithdrawalGate, OpensTheFormForOneUsableChannelAndTheListForSeveral) {
  struct Case {
    const char* name;
    std::string json;
    std::vector<std::string> listed;  // empty: the form
    std::string formChannel;
  };
  const Case cases[] = {
      {"EPAY and ZOTA", channels({{"7", "EPAY"}, {"9", "ZOTA"}}), {"7", "9"}, ""},
      {"ZOTA first", channels({{"9", "ZOTA"}, {"3", "CARD"}, {"7", "EPAY"}}), {"9", "7"}, ""},
      {"EPAY and another type", channels({{"3", "CARD"}, {"7", "EPAY"}}), {}, "7"},
      {"ZOTA alone", channels({{"9", "ZOTA"}}), {}, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    const int before = requests;
    EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kURL, kItem)) << "the route never opens its own page";
    EXPECT_EQ(requests, before + 1);
    EXPECT_TRUE(loading(*home));
    EXPECT_EQ(nav->topViewController(), home) << "nothing before the answer";
    pending(answer(200, c.json.c_str()));
    EXPECT_FALSE(loading(*home));
    auto top = nav->topViewController();
    ASSERT_NE(top, home);
    EXPECT_TRUE(top->hidesBottomBarWhenPushed());
    if (c.listed.empty()) {
      auto form = std::dynamic_pointer_cast<OVApplicationWithdrawViewController>(top);
      ASSERT_TRUE(form);
      ASSERT_TRUE(form->channelModel());
      EXPECT_EQ(form->channelModel()->id, c.formChannel);
    } else {
      auto list = std::dynamic_pointer_cast<OVApplicationWithdrawChannelListViewController>(top);
      ASSERT_TRUE(list);
      std::vector<std::string> ids;
      for (const auto& channel : list->channels()) ids.push_back(channel->id);
      EXPECT_EQ(ids, c.listed) << "the server's order";
    }
  }
}

TEST_F(WithdrawalGate, ARefusalOrNoUsableChannelOpensNothingAndSaysWhy) {
  struct Case {
    const char* name;
    OVResponse response;
    const char* shown;
  };
  const Case cases[] = {
      {"a refusal", answer(805, "null", "Withdrawals are paused"), "Withdrawals are paused"},
      {"a transport failure", answer(500, "null", "Network error"), "Network error"},
      {"other types only", answer(200, channels({{"3", "CARD"}, {"4", "USDT"}}).c_str()), "No withdrawal method"},
      {"an empty list", answer(200, "[]"), "No withdrawal method"},
      {"no data", answer(200, "null"), "No withdrawal method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kURL, kItem));
    pending(c.response);
    EXPECT_EQ(nav->topViewController(), home);
    EXPECT_EQ(message(*home), c.shown);
  }
}

TEST_F(WithdrawalGate, FromAPresentedScreenItPushesOnTheStackBeneath) {
  presentOverHome();
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kURL, kItem));
  EXPECT_EQ(home->presentedViewController(), nullptr) << "dismissed before the request";
  EXPECT_TRUE(loading(*home));
  pending(answer(200, channels({{"7", "EPAY"}, {"9", "ZOTA"}}).c_str()));
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationWithdrawChannelListViewController>(nav->topViewController()));
}

TEST_F(WithdrawalGate, WithoutAStackOrAScreenLeftNothingIsPushed) {
  showWithoutNavigation();
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kURL, kItem));
  pending(answer(200, channels({{"7", "EPAY"}}).c_str()));  // nowhere to push: nothing happens

  reset();
  auto second = std::make_shared<ui::ViewController>();
  nav->pushViewController(second, false);
  settle();
  EXPECT_FALSE(gate.checkHasValidAccessBeforeOpenWithURL(kURL, kItem));
  nav->popViewController(false);
  settle();
  std::weak_ptr<ui::ViewController> gone = second;
  second.reset();
  ASSERT_TRUE(gone.expired()) << "the request holds the screen weakly";
  pending(answer(200, channels({{"7", "EPAY"}, {"9", "ZOTA"}}).c_str()));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

}  // namespace
