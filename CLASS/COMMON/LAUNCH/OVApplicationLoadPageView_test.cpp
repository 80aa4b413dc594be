#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/ControllerTesting.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr const char* kPicture = "https://files.example/start-1.png";

// A stored picture: PNG bytes under the image key, with the address they came from.
void storePicture(const std::string& from) {
  testsupport::TemporaryFolder folder;
  const auto file = folder.path() / "p.png";
  testsupport::imageWithPixels(4, 8, [](int, int) { return 0xFF2080C0u; })->writePng(file.string());
  std::ifstream in(file, std::ios::binary);
  foundation::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setData(bytes, kLaunchBannerImageKey);
  defaults.setString(from, kLaunchBannerImageURLKey);
}

std::shared_ptr<OVApplicationBannerModel> banner(std::string img, std::string link) {
  auto model = std::make_shared<OVApplicationBannerModel>();
  model->img = std::move(img);
  model->link = std::move(link);
  return model;
}

TEST(LaunchBannerModel, StoredFormReadsBackWithEmptyTextForWhatIsMissing) {
  testsupport::TemporaryDataRoot root;
  EXPECT_EQ(OVApplicationBannerModel::cachedLaunchModel(), nullptr) << "nothing stored on a first start";
  struct Case {
    boost::json::object stored;
    const char* img;
    const char* link;
  };
  const Case cases[] = {{{{"img", "a"}, {"link", "b"}}, "a", "b"},
                        {{{"link", "b"}}, "", "b"},
                        {{{"img", "a"}}, "a", ""},
                        {{{"img", 5}, {"link", nullptr}}, "", ""}};
  for (const Case& c : cases) {
    foundation::UserDefaults::standardUserDefaults().setJSON(c.stored, kLaunchBannerModelKey);
    auto model = OVApplicationBannerModel::cachedLaunchModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->img, c.img);
    EXPECT_EQ(model->link, c.link);
    EXPECT_EQ(model->model2Dict(), (boost::json::object{{"img", c.img}, {"link", c.link}}));
  }
}

TEST(LaunchBannerModel, ThePictureShowsOnlyWithItsOwnBanner) {
  testsupport::TemporaryDataRoot root;
  EXPECT_EQ(banner(kPicture, "")->cachedImage(), nullptr) << "no picture stored";
  storePicture(kPicture);
  EXPECT_NE(banner(kPicture, "")->cachedImage(), nullptr);
  EXPECT_EQ(banner("https://files.example/start-2.png", "vuvuz://orv/app/main")->cachedImage(), nullptr)
      << "a picture of another banner never shows with this banner's link";
  foundation::UserDefaults::standardUserDefaults().setData({1, 2, 3}, kLaunchBannerImageKey);
  EXPECT_EQ(banner(kPicture, "")->cachedImage(), nullptr) << "bytes that do not decode";
}

class LaunchPage : public testsupport::ControllerTest {
 protected:
  LaunchPage() {
    OVSetLocalizedStringsStandIn({{"LaunchGuide_Skip", "Skip"}, {"Loading_JumpTo_Detail", "View details"}});
    storePicture(kPicture);
    cover = std::make_shared<OVPlaceholderController>("Home");
    show(cover);
    disappeared = foundation::NotificationCenter::defaultCenter().addObserver(
        kLaunchAdDisappearNotification, [this](const foundation::Notification&) { ++posts; });
  }
  ~LaunchPage() override { OVSetLocalizedStringsStandIn({}); }

  std::shared_ptr<OVApplicationLoadPageView> present(const std::string& link) {
    auto page = OVApplicationLoadPageView::initWithModel(banner(kPicture, link));
    cover->view()->addSubview(page);
    page->layoutIfNeeded();
    return page;
  }
  bool onScreen(const std::shared_ptr<OVApplicationLoadPageView>& page) const { return page->superview() != nullptr; }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<OVPlaceholderController> cover;
  foundation::NotificationCenter::Token disappeared;
  int posts = 0;
};

TEST_F(LaunchPage, CoversForThreeSecondsThenFadesInAQuarterSecondAndTellsOnce) {
  auto page = present("");
  EXPECT_NE(page->pageImageView()->image(), nullptr);
  advance(2.9);
  EXPECT_TRUE(onScreen(page));
  EXPECT_EQ(page->alpha(), 1);
  advance(0.1);
  EXPECT_EQ(page->alpha(), 0) << "hidden from the start of the fade";
  EXPECT_TRUE(onScreen(page));
  EXPECT_EQ(posts, 0);
  advance(0.2);
  EXPECT_TRUE(onScreen(page)) << "still fading";
  advance(0.06);
  EXPECT_FALSE(onScreen(page));
  EXPECT_EQ(posts, 1);
  advance(5);
  EXPECT_EQ(posts, 1);
}

TEST_F(LaunchPage, SkipAtOneSecondFadesOnceAndTheTimerFindsItGone) {
  auto page = present("vuvuz://orv/app/main?tab=trade");
  testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
  advance(1);
  page->jumpButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  page->jumpButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  advance(0.26);
  EXPECT_FALSE(onScreen(page));
  EXPECT_EQ(posts, 1);
  advance(3);
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(routes.opened.empty()) << "skip opens nothing";
}

TEST_F(LaunchPage, ATapOnThePictureFadesThenOpensTheLinkOnce) {
  struct Case {
    std::string link;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {{"vuvuz://orv/app/main?tab=trade", {"vuvuz://orv/app/main?tab=trade"}}, {"", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    posts = 0;
    auto page = present(c.link);
    testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
    testsupport::TouchDriver finger(window, clock());
    finger.tap(*page->pageImageView());
    EXPECT_TRUE(routes.opened.empty()) << "the link waits for the fade";
    page->detailButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(0.26);
    EXPECT_EQ(routes.opened, c.opened);
    advance(3);
    EXPECT_EQ(routes.opened, c.opened);
    EXPECT_EQ(posts, 1);
  }
}

TEST_F(LaunchPage, LayoutIsPortraitFullScreenWithTheButtonsWhereTheyBelong) {
  auto page = present("");
  const ui::Rect frame = page->frame();
  EXPECT_EQ(frame, (ui::Rect{0, 0, 375, 812}));

  const auto& skip = page->jumpButton();
  EXPECT_EQ(skip->titleLabel()->text(), "Skip");
  const double skipTitle = skip->titleLabel()->sizeThatFits({1e6, 1e6}).width;
  EXPECT_DOUBLE_EQ(skip->frame().size.width, skipTitle + 30);
  EXPECT_DOUBLE_EQ(skip->frame().size.height, 32);
  EXPECT_DOUBLE_EQ(skip->frame().origin.x + skip->frame().size.width, 375 - 15);
  EXPECT_DOUBLE_EQ(skip->frame().origin.y, QDLDeviceInfo::safeAreaTopAdapter(22.5));
  EXPECT_EQ(skip->cornerRadius(), 16);
  EXPECT_EQ(skip->backgroundColor(), ui::Color::rgba(0, 0, 0, 0.4));

  const auto& detail = page->detailButton();
  EXPECT_EQ(detail->titleLabel()->text(), "View details >");
  const double detailTitle = detail->titleLabel()->sizeThatFits({1e6, 1e6}).width;
  EXPECT_DOUBLE_EQ(detail->frame().size.width, std::min(detailTitle + 90, 375.0 - 30));
  EXPECT_DOUBLE_EQ(detail->frame().size.height, 45);
  EXPECT_DOUBLE_EQ(detail->frame().origin.y + 45, 812 - 35);
  EXPECT_DOUBLE_EQ(detail->frame().origin.x + detail->frame().size.width / 2, 375.0 / 2);
  EXPECT_EQ(detail->cornerRadius(), 22.5);
  EXPECT_TRUE(detail->titleLabel()->adjustsFontSizeToFitWidth());
}

TEST_F(LaunchPage, ALongDetailTitleIsCappedAtTheScreenWidthLessThirty) {
  OVSetLocalizedStringsStandIn({{"Loading_JumpTo_Detail", std::string(80, 'W')}});
  auto page = present("");
  EXPECT_DOUBLE_EQ(page->detailButton()->frame().size.width, 375.0 - 30);
}

TEST_F(LaunchPage, OnALandscapeDeviceThePageIsStillPortrait) {
  ui::Application::sharedApplication().setInterfaceOrientation(ui::InterfaceOrientation::LandscapeLeft);
  auto page = OVApplicationLoadPageView::initWithModel(banner(kPicture, ""));
  EXPECT_EQ(page->frame(), (ui::Rect{0, 0, 375, 812}));
  ui::Application::sharedApplication().setInterfaceOrientation(ui::InterfaceOrientation::Portrait);
}

}  // namespace
