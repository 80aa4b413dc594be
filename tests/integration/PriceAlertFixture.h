#pragma once
// Shared set-up of the price-alert screen tests: the demo user signed in under a navigation stack
// against the simulated back end, with no alerts on EURUSD, and helpers that read the back end's
// alerts, wait and render the window to PNG ($VUVUZ_RENDER_DIR). Test thread (the main thread).

#include "DemoPositionsFixture.h"

#include "MARKETS/API/OVMarketsWarningNetwork.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace resttest {

class PriceAlertScreen : public DemoPositionsTest {
 protected:
  void SetUp() override {
    DemoPositionsTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    notifications::UserNotificationCenter::setFactory({});
    showAndSignIn();
    clearAlerts("EURUSD");
  }
  void TearDown() override {
    // Alerts a test left open close the way a user closes them.
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    notifications::UserNotificationCenter::setFactory({});
    DemoPositionsTest::TearDown();
  }
  static notifications::HeadlessNotificationCenter& centre() { return *notifications::HeadlessNotificationCenter::current(); }

  // The back end's alerts on `symbol`, oldest first.
  std::vector<std::shared_ptr<OVMarketsWarningModel>> alerts(const std::string& symbol) {
    std::optional<OVResponse> answer;
    OVMarketsWarningNetwork::warningsListWithModelClass(OVModelClass::of<OVMarketsWarningModel>(), symbol,
                                                        [&](const OVResponse& r) { answer = r; });
    EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
    return answer ? answer->models<OVMarketsWarningModel>() : std::vector<std::shared_ptr<OVMarketsWarningModel>>{};
  }
  void clearAlerts(const std::string& symbol) {
    std::vector<std::string> ids;
    for (const auto& a : alerts(symbol)) ids.push_back(a->id);
    if (ids.empty()) return;
    bool done = false;
    OVMarketsWarningNetwork::deleteWarningWithIds(ids, [&](const OVResponse&) { done = true; });
    EXPECT_TRUE(waitFor([&] { return done; }));
  }
  std::shared_ptr<OVMarketsWarningModel> addAlert(const std::string& symbol, const std::string& price) {
    bool done = false;
    OVMarketsWarningNetwork::newWarningWithRemindType(0, 0, 0, price, symbol, [&](const OVResponse&) { done = true; });
    EXPECT_TRUE(waitFor([&] { return done; }));
    auto list = alerts(symbol);
    return list.empty() ? nullptr : list.back();
  }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  // The message the HUD on `view` shows now, or "".
  static std::string hudText(const ui::ViewPtr& view) { return view ? testsupport::hudText(*view) : ""; }
};

}  // namespace resttest
