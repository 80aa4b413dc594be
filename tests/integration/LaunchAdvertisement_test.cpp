#include "LaunchFixture.h"

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"
#include "Foundation/UserDefaults.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using resttest::LaunchTest;
namespace json = boost::json;

class LaunchAdvertisement : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    disappeared = foundation::NotificationCenter::defaultCenter().addObserver(
        kLaunchAdDisappearNotification, [this](const foundation::Notification&) { ++posts; });
  }

  std::shared_ptr<OVApplicationLoadPageView> page() const {
    for (const auto& view : root()->view()->subviews())
      if (auto ad = std::dynamic_pointer_cast<OVApplicationLoadPageView>(view)) return ad;
    return nullptr;
  }
  static std::string storedPictureAddress() {
    return foundation::UserDefaults::standardUserDefaults().stringForKey(kLaunchBannerImageURLKey).value_or("");
  }
  // A first start whose "START" answer and picture download have both landed.
  void firstStart() {
    start();
    settle();
    ASSERT_TRUE(waitFor([] { return !storedPictureAddress().empty(); }));
  }

  foundation::NotificationCenter::Token disappeared;
  int posts = 0;
};

TEST_F(LaunchAdvertisement, AFirstStartShowsNoneAndStoresTheAnswerForTheNext) {
  firstStart();
  ASSERT_NE(root(), nullptr);
  EXPECT_EQ(page(), nullptr);
  const auto stored = OVApplicationBannerModel::cachedLaunchModel();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->link, "vuvuz://orv/app/main");
  EXPECT_EQ(stored->img, storedPictureAddress());
  EXPECT_NE(stored->cachedImage(), nullptr);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(posts, 1) << "no advertisement to wait for: what follows one starts at once";
  std::vector<json::value> starts;
  for (const auto& request : control().requests("/front/common/banner"))
    if (request.at("params").at("type") == "START") starts.push_back(request);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(LaunchAdvertisement, TheSecondStartCoversTheTabBarForThreeSecondsOnTheManualClock) {
  firstStart();
  foundation::RunLoop::main().runPending();
  posts = 0;
  testsupport::ScopedManualClock clock;
  start();
  settle();
  auto ad = page();
  ASSERT_NE(ad, nullptr) << "the stored advertisement covers the new root";
  EXPECT_EQ(ad->frame().size, root()->view()->bounds().size);
  clock.advance(2.9);
  EXPECT_EQ(ad->alpha(), 1);
  clock.advance(0.1);
  clock.advance(0.26);
  EXPECT_EQ(page(), nullptr);
  EXPECT_EQ(posts, 1);
  clock.advance(5);
  EXPECT_EQ(posts, 1);
}

TEST_F(LaunchAdvertisement, AFailedPictureDownloadNeverShowsWithAnotherBannersLink) {
  firstStart();
  // An earlier launch stored another banner's picture; this launch's download fails.
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setString("http://old.example/start.png", kLaunchBannerImageURLKey);
  control().fault({{"path", "/files/home/LAUNCH-0.png"}, {"drop", true}});
  start();
  settle();
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/common/banner").empty(); }));
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_EQ(storedPictureAddress(), "http://old.example/start.png") << "the failed download changed nothing";

  start();
  settle();
  EXPECT_EQ(page(), nullptr) << "the stored picture is not this banner's";
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(posts, 3) << "each of the three launches without an advertisement announces its end";
}

TEST_F(LaunchAdvertisement, AFailedAnswerKeepsTheStoredAdvertisement) {
  firstStart();
  const auto before = OVApplicationBannerModel::cachedLaunchModel()->model2Dict();
  control().fault({{"path", "/front/common/banner"}, {"code", 500}});
  control().clearRequests();
  start();
  settle();
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/common/banner").empty(); }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(OVApplicationBannerModel::cachedLaunchModel()->model2Dict(), before);
  EXPECT_NE(page(), nullptr) << "it keeps showing at every launch";
}

}  // namespace
