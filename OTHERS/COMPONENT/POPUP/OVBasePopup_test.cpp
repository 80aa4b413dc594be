#include "COMPONENT/POPUP/OVBasePopup.h"

#include "COMPONENT/POPUP/OVApplicationBaseAlertGroup.h"
#include "COMPONENT/POPUP/OVPopupAlertController.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::PopupTest;

// A popup 100 points high, as a subclass's content would make it.
std::shared_ptr<OVBasePopup> popup100() {
  auto p = OVBasePopup::create();
  ui::Rect f = p->frame();
  f.size.height = 100;
  p->setFrame(f);
  return p;
}

TEST(OVBasePopupWidth, FollowsTheScreenWidthOnTheShorterSide) {
  struct Case {
    ui::Size screen;
    bool landscape;
    double width;
  };
  const Case cases[] = {
      {{375, 812}, false, 375 * 0.91},
      {{399, 800}, false, 399 * 0.91},
      {{400, 800}, false, 400 * 0.8},
      {{428, 926}, false, 428 * 0.8},
      // Turned: the screen is 812 wide, so 0.8 of the shorter side.
      {{375, 812}, true, 375 * 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + (c.landscape ? " landscape" : ""));
    ui::ScopedMainScreen screen({c.screen, 3, {}});
    if (c.landscape) ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::LandscapeLeft);
    EXPECT_DOUBLE_EQ(OVBasePopup::create()->frame().width(), c.width);
    ui::Screen::mainScreen().setOrientation(ui::InterfaceOrientation::Portrait);
  }
}

TEST(OVPopupAlertController, StaysInPortrait) {
  OVPopupAlertController presenter(nullptr, ui::PopupStyle::Alert, ui::PopupTransition::Fade);
  EXPECT_FALSE(presenter.shouldAutorotate());
  EXPECT_EQ(presenter.supportedInterfaceOrientations(), 2u);
  EXPECT_EQ(presenter.preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::Portrait);
}

class OVBasePopupTest : public PopupTest {};

TEST_F(OVBasePopupTest, AlertComesUpCentredAndSheetOnTheBottomEdge) {
  auto alert = popup100();
  alert->ov_showAlertPopupOn(root);
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_EQ(presenter()->style(), ui::PopupStyle::Alert);
  EXPECT_EQ(presenter()->transition(), ui::PopupTransition::ScaleFade);
  EXPECT_EQ(alert->popupController(), presenter());
  EXPECT_EQ(alert->frame(), (ui::Rect{{(375 - 341.25) / 2, (812 - 100) / 2.0}, {341.25, 100}}));
  alert->ov_dismissPopup();
  finish();
  EXPECT_FALSE(presenter());

  auto sheet = popup100();
  sheet->ov_showSheetPopupOn(root);
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_EQ(presenter()->style(), ui::PopupStyle::Sheet);
  EXPECT_EQ(sheet->frame(), (ui::Rect{{(375 - 341.25) / 2, 712}, {341.25, 100}}));
}

TEST_F(OVBasePopupTest, PopupsWaitForTheScreenAndComeUpInTheOrderAdded) {
  std::vector<std::string> dismissed;
  auto a = popup100(), b = popup100(), c = popup100();
  a->ov_showAlertPopupOn(root);
  finish();
  b->ov_showAlertPopupOn(root);
  c->ov_showSheetPopupOn(root);
  finish();
  EXPECT_EQ(presenter()->popupView(), a) << "the screen is busy, so b and c wait";
  EXPECT_EQ(OVApplicationBaseAlertGroup::shared().tasks, (std::vector<std::shared_ptr<OVBasePopup>>{a, b, c}));

  a->ov_dismissPopup([&] { dismissed.push_back("a"); });
  finish();
  EXPECT_EQ(presenter()->popupView(), b);
  b->ov_dismissPopup([&] { dismissed.push_back("b"); });
  finish();
  EXPECT_EQ(presenter()->popupView(), c);
  EXPECT_EQ(presenter()->style(), ui::PopupStyle::Sheet);
  c->ov_dismissPopup([&] { dismissed.push_back("c"); });
  finish();
  EXPECT_FALSE(presenter());
  EXPECT_TRUE(OVApplicationBaseAlertGroup::shared().tasks.empty());
  EXPECT_EQ(dismissed, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(OVBasePopupTest, PopupWithoutAScreenIsListedAndShowsWhenAnotherHides) {
  window->setRootViewController(nullptr);
  auto waiting = popup100();
  waiting->ov_showAlertPopupOn(nullptr);
  EXPECT_EQ(OVApplicationBaseAlertGroup::shared().tasks.size(), 1u);
  EXPECT_FALSE(waiting->popupController());

  show(root);
  auto shown = popup100();
  shown->ov_showAlertPopupOn(root);
  finish();
  EXPECT_EQ(presenter()->popupView(), shown) << "the first listed is asked again only when one hides";
  shown->ov_dismissPopup();
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_EQ(presenter()->popupView(), waiting);
}

TEST_F(OVBasePopupTest, DismissingRunsOnlyTheNewestBlockAndNothingForANeverShownPopup) {
  int never = 0;
  auto unseen = popup100();
  unseen->setOnDismissBlock([&] { ++never; });
  unseen->ov_dismissPopup();
  finish();
  EXPECT_EQ(never, 0);

  std::vector<std::string> ran;
  auto p = popup100();
  p->ov_showAlertPopupOn(root);
  finish();
  p->setOnDismissBlock([&] { ran.push_back("old"); });
  p->ov_dismissPopup([&] { ran.push_back("new"); });
  EXPECT_TRUE(ran.empty()) << "the block waits for the dismissal animation";
  finish();
  EXPECT_EQ(ran, std::vector<std::string>{"new"});
  EXPECT_FALSE(p->popupController());
}

TEST_F(OVBasePopupTest, BackgroundTapDismissesOnlyWhenEnabled) {
  struct Case {
    bool enabled;
    bool dismisses;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.enabled);
    int blocks = 0;
    auto p = popup100();
    p->backgoundTapDismissEnable = c.enabled;
    p->setOnDismissBlock([&] { ++blocks; });
    p->ov_showAlertPopupOn(root);
    finish();
    tapBackground();
    EXPECT_EQ(presenter() == nullptr, c.dismisses);
    EXPECT_EQ(blocks, c.dismisses ? 1 : 0);
    if (presenter()) {
      p->ov_dismissPopup();
      finish();
    }
  }
}

TEST_F(OVBasePopupTest, PopupShownOverAnotherLosesItsPresenterWhenTheUpperHides) {
  auto lower = popup100();
  lower->setOnDismissBlock([] {});
  lower->ov_showAlertPopupOn(root);
  finish();
  auto lowerPresenter = lower->popupController();
  auto upper = popup100();
  upper->ov_showAlertPopupOn(nullptr);  // the router's current screen: the lower popup's presenter
  finish();
  ASSERT_TRUE(lowerPresenter->presentedViewController());
  EXPECT_EQ(lowerPresenter->presentedViewController(), upper->popupController());

  upper->ov_dismissPopup();
  finish();
  EXPECT_EQ(presenter(), lowerPresenter) << "the lower popup is still the one shown";
  EXPECT_FALSE(lower->popupController()) << "asked to show again, its new presenter was refused";

  int ran = 0;
  lower->setOnDismissBlock([&] { ++ran; });
  lower->ov_dismissPopup();
  finish();
  EXPECT_FALSE(presenter()) << "dismissed through the presenter that contains it";
  EXPECT_EQ(ran, 0) << "that presenter runs the block it was given first";
}

TEST_F(OVBasePopupTest, ConfigSeesThePresenterBeforeItIsPresented) {
  bool presentedAlready = true;
  auto p = popup100();
  p->ov_showAlertPopupOn(root, [&](OVPopupAlertController& c) { presentedAlready = c.presentingViewController() != nullptr; });
  EXPECT_FALSE(presentedAlready);
}

}  // namespace
