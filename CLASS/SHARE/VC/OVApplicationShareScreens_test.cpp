#include "SHARE/VC/OVApplicationShareLinkViewController.h"
#include "SHARE/VC/OVApplicationShareSnapViewController.h"

#include "CATEGORY/UIViewController+Common.h"
#include "Photos/PhotoLibrary.h"
#include "Services/ServiceKits.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/ScrollView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PresentingTest.h"
#include "support/RenderPath.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ShareScreens : public testsupport::PresentingTest {
 protected:
  ShareScreens() {
    ShareKit::resetForTesting();
    photos::PhotoLibrary::reset();
    ShareKit::registerPlatform("Facebook", "app", "vuvuz");
    OVSetLocalizedStringsStandIn({{"Btn_Cancel", "Cancel"}, {"Btn_Save", "Save"}, {"Share_Panel_Title", "Share to"},
                                  {"Share_Failed", "Sharing failed"}, {"Share_Save_Failed", "Not saved"},
                                  {"Share_Save_Success", "Saved"}});
    root->view()->setBackgroundColor(ui::Color::whiteColor());
  }
  ~ShareScreens() override {
    OVSetLocalizedStringsStandIn({});
    ShareKit::resetForTesting();
    photos::PhotoLibrary::reset();
  }
  template <class T>
  std::shared_ptr<T> presented() const {
    return std::dynamic_pointer_cast<T>(root->presentedViewController());
  }
  // The panel's action whose accessibility label is `title`.
  template <class T>
  static std::shared_ptr<ui::Button> action(const T& screen, const std::string& title) {
    for (const auto& b : screen.actionButtons)
      if (b->accessibilityLabel() == title) return b;
    return nullptr;
  }
  static std::string hudText(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    return hud && hud->label() ? hud->label()->text() : "";
  }
  // A closed-deal card: 275 wide, a red band at its top edge and corners of radius 5.
  static ui::ViewPtr card(double height) {
    auto view = std::make_shared<ui::View>(ui::Rect{{0, 0}, {275, height}});
    view->setBackgroundColor(ui::Color::whiteColor());
    view->setCornerRadius(5);
    view->setClipsToBounds(true);
    auto band = std::make_shared<ui::View>(ui::Rect{{0, 0}, {275, 20}});
    band->setBackgroundColor(ui::Color::rgb255(220, 30, 30));
    view->addSubview(band);
    return view;
  }
  // The snapshot screen for `view` on a 375 x 667 phone at scale 2, laid out.
  std::shared_ptr<OVApplicationShareSnapViewController> showSnap(const ui::ViewPtr& view) {
    window->setFrame({{0, 0}, {375, 667}});
    root->view()->setFrame({{0, 0}, {375, 667}});
    window->layoutIfNeeded();
    ov_showShareWithSnapView(*root, view);
    finish();
    auto snap = presented<OVApplicationShareSnapViewController>();
    window->layoutIfNeeded();
    return snap;
  }
};

TEST_F(ShareScreens, TheLinkScreenHandsExactlyItsThreeValuesToThePlatformOnce) {
  for (const bool withImage : {true, false}) {
    SCOPED_TRACE(withImage ? "with picture" : "without picture");
    ShareKit::resetForTesting();
    ShareKit::registerPlatform("Facebook", "app", "vuvuz");
    auto picture = withImage ? testsupport::solidImage(30, 30, 0xFF2060C0) : nullptr;
    ov_shareSocialWithTitle(*root, "Gold is up", picture, "https://vuvuz.example/invite?code=VZ1");
    settle();
    auto link = presented<OVApplicationShareLinkViewController>();
    ASSERT_TRUE(link) << "up at once: no animation";
    window->layoutIfNeeded();
    EXPECT_EQ(link->modalPresentationStyle(), ui::ModalPresentationStyle::OverFullScreen) << "the presenting screen stays visible beneath";
    EXPECT_EQ(link->titleLabel->text(), "Gold is up");
    EXPECT_EQ(link->imageView != nullptr, withImage);
    ASSERT_EQ(link->actionButtons.size(), 1u) << "one action for the one registered platform";
    ASSERT_TRUE(ui::renderViewToPng(*window, renderPath(std::string("share-link") + (withImage ? "" : "-no-image") + ".png").string(), 1));
    tap(*action(*link, "Facebook"));
    finish();
    ASSERT_EQ(ShareKit::shares().size(), 1u);
    const auto& shared = ShareKit::shares().front();
    EXPECT_EQ(shared.platform, "Facebook");
    EXPECT_EQ(shared.title, "Gold is up");
    EXPECT_EQ(shared.image != nullptr, withImage);
    if (withImage) {
      EXPECT_TRUE(testsupport::samePixels(shared.image, picture));
    }
    EXPECT_EQ(shared.link, "https://vuvuz.example/invite?code=VZ1");
    EXPECT_FALSE(root->presentedViewController()) << "a shared link closes the screen";
  }
}

TEST_F(ShareScreens, CancelAndABackdropTapShareNothingAndARefusalOrCancelStays) {
  for (const bool byBackdrop : {false, true}) {
    ov_shareSocialWithTitle(*root, "T", nullptr, "L");
    finish();
    auto link = presented<OVApplicationShareLinkViewController>();
    ASSERT_TRUE(link);
    if (byBackdrop) {
      tapBackground();
    } else {
      tap(*link->cancelButton);
    }
    EXPECT_FALSE(root->presentedViewController()) << byBackdrop;
  }
  EXPECT_TRUE(ShareKit::shares().empty());

  struct Case {
    ShareKit::Result answer;
    const char* hud;
  } cases[] = {{ShareKit::Result::Failure, "Sharing failed"}, {ShareKit::Result::Cancel, ""}};
  for (const auto& c : cases) {
    ShareKit::setAnswer(c.answer, "the network is down");
    ov_shareSocialWithTitle(*root, "T", nullptr, "L");
    finish();
    auto link = presented<OVApplicationShareLinkViewController>();
    ASSERT_TRUE(link);
    tap(*action(*link, "Facebook"));
    EXPECT_EQ(hudText(*link), c.hud) << "read while it shows: two seconds on it is fading out";
    finish();
    EXPECT_EQ(root->presentedViewController(), link) << "the screen stays";
    link->dismissViewController(false);
    finish();
  }
}

TEST_F(ShareScreens, TheSnapshotScreenShowsTheCardAtItsSizeAboveThePanelAndSavesItWhole) {
  ui::ScopedMainScreen screen({{375, 667}, 2, {20, 0, 0, 0}});
  auto deal = card(400);
  auto snap = showSnap(deal);
  ASSERT_TRUE(snap);
  EXPECT_EQ(snap->backdropView->backgroundColor(), ui::Color::black().withAlpha(0.6));
  const ui::Rect onScreen = deal->convertRectTo(deal->bounds(), nullptr);
  EXPECT_EQ(onScreen.size, (ui::Size{275, 400})) << "its own size";
  EXPECT_NEAR(onScreen.midX(), 375 / 2.0, 0.01);
  EXPECT_LE(onScreen.maxY(), snap->panelView->convertRectTo(snap->panelView->bounds(), nullptr).minY());
  ASSERT_TRUE(ui::renderViewToPng(*window, renderPath("share-snapshot.png").string(), 1));

  // A refused save keeps the corners and the screen; a stored one is the card at screen scale.
  photos::PhotoLibrary::setFailure(std::string("no room"));
  tap(*action(*snap, "Save"));
  EXPECT_TRUE(photos::PhotoLibrary::savedImages().empty());
  EXPECT_EQ(hudText(*snap), "Not saved");
  EXPECT_EQ(deal->cornerRadius(), 5);
  photos::PhotoLibrary::setFailure(std::nullopt);
  advance(3);  // the refusal's message has gone
  settle();
  tap(*action(*snap, "Save"));
  ASSERT_EQ(photos::PhotoLibrary::savedImages().size(), 1u);
  const auto saved = photos::PhotoLibrary::savedImages().front();
  EXPECT_EQ(saved->pixelWidth(), 275 * 2);
  EXPECT_EQ(saved->pixelHeight(), 400 * 2);
  EXPECT_EQ(testsupport::alphaOf(saved->pixel(0, 0)), 255) << "the corner is drawn, not cut";
  EXPECT_EQ(deal->cornerRadius(), 5) << "and the radius is back";
  EXPECT_EQ(hudText(*snap), "Saved");
  EXPECT_EQ(root->presentedViewController(), snap);
}

TEST_F(ShareScreens, ATallPosterScrollsAboveThePanelAndIsSavedAndSharedWhole) {
  ui::ScopedMainScreen screen({{375, 667}, 2, {20, 0, 0, 0}});
  auto poster = card(624);
  auto snap = showSnap(poster);
  ASSERT_TRUE(snap);
  EXPECT_GE(snap->snapScrollView->contentSize().height, 624);
  EXPECT_LT(snap->snapScrollView->bounds().height(), 624) << "more than the room shows";
  EXPECT_EQ(poster->frame().size, (ui::Size{325 - 50, 624}));
  // A drag in the room beside it brings its foot into view.
  finger->pan(ui::Point{10, 400}, ui::Point{10, 100}, 0.3, 0.2);
  finish();
  const double foot = poster->convertRectTo(poster->bounds(), nullptr).maxY();
  EXPECT_LE(foot, snap->panelView->convertRectTo(snap->panelView->bounds(), nullptr).minY() + 0.5) << foot;
  ASSERT_TRUE(ui::renderViewToPng(*window, renderPath("share-snapshot-tall.png").string(), 1));
  tap(*action(*snap, "Save"));
  finish();
  ASSERT_EQ(photos::PhotoLibrary::savedImages().size(), 1u);
  EXPECT_EQ(photos::PhotoLibrary::savedImages().front()->pixelHeight(), 624 * 2) << "the whole poster";

  tap(*action(*snap, "Facebook"));
  finish();
  ASSERT_EQ(ShareKit::shares().size(), 1u);
  EXPECT_FALSE(ShareKit::shares().front().link) << "a picture share carries no link";
  EXPECT_EQ(ShareKit::shares().front().image->pixelHeight(), 624 * 2);
  EXPECT_FALSE(root->presentedViewController());

  // Both are the poster's whole picture, corners drawn, to the byte (it is drawn in strips).
  poster->setCornerRadius(0);
  const auto whole = ui::renderView(*poster, 2)->pngData();
  const auto* saved = photos::PhotoLibrary::savedImages().front()->encodedBytes();
  const auto* shared = ShareKit::shares().front().image->encodedBytes();
  ASSERT_TRUE(saved && shared);
  EXPECT_TRUE(*saved == whole);
  EXPECT_TRUE(*shared == whole);
}

}  // namespace
