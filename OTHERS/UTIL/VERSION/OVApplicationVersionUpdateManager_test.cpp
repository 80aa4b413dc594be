#include "UTIL/VERSION/OVApplicationVersionUpdateManager.h"

#include "CATEGORY/UIButton+Common.h"
#include "UTIL/VERSION/OVApplicationVersionAlertView.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include "UIKit/Application/Application.h"
#include "UIKit/Views/ProgressHUD.h"

#include "support/ListedPopups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(OVApplicationVersionUpdateManager, ComparesDottedNumbers) {
  struct Case {
    std::optional<std::string> older, newer;
    bool higher;
  } cases[] = {
      {"1.9", "1.10", true},   {"1.10", "1.9", false}, {"1.2", "1.2.0", false}, {"1.2.0", "1.2", false},
      {"2.3.0", "2.4", true},  {"2.4.1", "2.4.1", false}, {"2.4", "2.4.1", true}, {"1.0", "", false},
      {"1.0", std::nullopt, false}, {std::nullopt, "0.1", true}, {"1.x", "1.1", true}, {" 2", "10", true},
      {"99999999999999999999", "1", false}, {"1.2", "1.2.1", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OVApplicationVersionUpdateManager::compareOldVersion(c.older, c.newer), c.higher)
        << c.older.value_or("nil") << " -> " << c.newer.value_or("nil");
}

class VersionDecision : public testsupport::ControllerTest {
 protected:
  VersionDecision() {
    testsupport::clearListedPopups();
    ui::Application::sharedApplication().setURLHandler(urls);
    screen = make("Settings");
    show(screen);
  }
  std::shared_ptr<OVApplicationVersionModel> model(std::string current, std::string minimum, std::string url = "") {
    auto m = std::make_shared<OVApplicationVersionModel>();
    m->currentVersion = std::move(current);
    m->minVersion = std::move(minimum);
    m->info = "notes";
    m->url = std::move(url);
    return m;
  }
  std::shared_ptr<OVApplicationVersionAlertView> lastPopup() {
    const auto shown = testsupport::listedPopups<OVApplicationVersionAlertView>();
    return shown.empty() ? nullptr : shown.back();
  }
  // Listed by the popup list once every transition has run.
  bool isShowing(const std::shared_ptr<OVApplicationVersionAlertView>& popup) {
    settle();
    advance(1);
    settle();
    const auto shown = testsupport::listedPopups<OVApplicationVersionAlertView>();
    return std::find(shown.begin(), shown.end(), popup) != shown.end();
  }
  std::string hudText() {
    auto hud = ui::ProgressHUD::forView(*screen->view());
    return hud ? hud->label()->text() : "";
  }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<ui::RecordingURLHandler> urls = std::make_shared<ui::RecordingURLHandler>();
  std::shared_ptr<testsupport::RecordingViewController> screen;
};

TEST_F(VersionDecision, ForcedOptionalOrAlreadyLatest) {
  struct Case {
    const char* own;
    const char* current;
    const char* minimum;
    enum { Forced, Optional, Latest } expected;
  } cases[] = {
      {"2.3.0", "2.5", "2.4", Case::Forced},   {"2.4.0", "2.4.1", "2.4", Case::Optional},
      {"2.4.1", "2.4.1", "", Case::Latest},    {"1.10", "1.9", "", Case::Latest},
      {"1.2", "1.2.0", "", Case::Latest},
  };
  for (const auto& c : cases) {
    testsupport::clearListedPopups();
    OVApplicationVersionUpdateManager::p_showVersionAlert(model(c.current, c.minimum), screen, "Already latest", c.own);
    auto popup = lastPopup();
    if (c.expected == Case::Latest) {
      EXPECT_FALSE(popup) << c.own;
      EXPECT_EQ(hudText(), "Already latest") << c.own;
      continue;
    }
    ASSERT_TRUE(popup) << c.own;
    EXPECT_EQ(popup->disableClose, c.expected == Case::Forced) << c.own;
    EXPECT_EQ(popup->closeButton()->isHidden(), c.expected == Case::Forced) << c.own;
    EXPECT_FALSE(popup->backgoundTapDismissEnable);
    EXPECT_EQ(popup->versionLabel()->text(), c.current);
    popup->ov_dismissPopup();
  }
  testsupport::clearListedPopups();
  OVApplicationVersionUpdateManager::p_showVersionAlert(model("1.0", ""), screen, std::nullopt, "1.0");
  EXPECT_FALSE(lastPopup());
}

TEST_F(VersionDecision, UpdateButtonOpensTheLinkAndClosesOnlyAnOptionalPopup) {
  for (bool forced : {true, false}) {
    auto popup = OVApplicationVersionAlertView::showVersionUpdateAlert(screen, model("3.0", "", "https://store.example.com/app"),
                                                                       forced, [] {});
    ASSERT_TRUE(isShowing(popup));
    invoke(*popup->updateButton());
    settle();
    EXPECT_EQ(urls->openedURLs().back().url, "https://store.example.com/app");
    EXPECT_EQ(isShowing(popup), forced) << (forced ? "forced" : "optional");
    popup->ov_dismissPopup();
    EXPECT_FALSE(isShowing(popup));
  }
  auto forcedWithoutLink = OVApplicationVersionAlertView::showVersionUpdateAlert(screen, model("3.0", ""), true, [] {});
  invoke(*forcedWithoutLink->updateButton());
  settle();
  EXPECT_TRUE(isShowing(forcedWithoutLink)) << "nothing to open and no way out";
}

}  // namespace
