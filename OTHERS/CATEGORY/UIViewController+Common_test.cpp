#include "CATEGORY/UIViewController+Common.h"

#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"
#include "SHARE/VC/OVApplicationShareLinkViewController.h"
#include "SHARE/VC/OVApplicationShareSnapViewController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ControllerTesting.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

class ShareTest : public testsupport::ControllerTest {
 protected:
  ShareTest() { show(screen); }

  std::shared_ptr<OVApplicationShareLinkViewController> presentedLink() const {
    return std::dynamic_pointer_cast<OVApplicationShareLinkViewController>(screen->presentedViewController());
  }
  bool hudShown() const { return ui::ProgressHUD::forView(*screen->view()) != nullptr; }
  // Runs the main queue until the share screen is up (10 s of real time at most).
  bool waitForShare() {
    return foundation::RunLoop::main().runUntil([&] { return screen->presentedViewController() != nullptr; }, 10);
  }
  static std::string pngBytes(int w, int h) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.path() / "poster.png";
    EXPECT_TRUE(testsupport::solidImage(w, h, 0xFFFFE05D)->writePng(file.string()));
    return foundation::Bundle::readFile(file).value_or("");
  }

  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
};

TEST_F(ShareTest, UnusableOrNonWebImageAddressDoesNothingAtAll) {
  const std::optional<std::string> urls[] = {std::nullopt,          std::string(),
                                             std::string("null"),   std::string("(null)"),
                                             std::string("file:///etc/passwd"), std::string("ftp://cdn.example.com/a.png"),
                                             std::string("/files/poster.png")};
  for (const auto& url : urls) {
    ov_shareSocialWithTitleImageUrl(*screen, "Invite", url, "https://example.com/i/1");
    settle();
    EXPECT_FALSE(hudShown()) << url.value_or("<none>");
    EXPECT_EQ(screen->presentedViewController(), nullptr) << url.value_or("<none>");
  }
}

TEST_F(ShareTest, DownloadedImageIsSharedAfterTheLoadingHud) {
  testsupport::OneShotHttpServer server(200, "image/png", pngBytes(9, 6));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  ov_shareSocialWithTitleImageUrl(*screen, "Invite", server.url("/poster.png"), "https://example.com/i/1");
  EXPECT_TRUE(hudShown()) << "the loading HUD covers the wait";
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  ASSERT_TRUE(waitForShare());
  settle();
  EXPECT_FALSE(hudShown());
  auto share = presentedLink();
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->titleText, "Invite");
  EXPECT_EQ(share->link, "https://example.com/i/1");
  ASSERT_NE(share->image, nullptr);
  EXPECT_EQ(share->image->pixelWidth(), 9);
}

TEST_F(ShareTest, FailedDownloadStillSharesTheLinkWithoutImage) {
  testsupport::OneShotHttpServer server(404, "text/plain", "gone");
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  ov_shareSocialWithTitleImageUrl(*screen, "Invite", server.url("/poster.png"), "https://example.com/i/1");
  ASSERT_TRUE(waitForShare());
  settle();
  EXPECT_FALSE(hudShown());
  auto share = presentedLink();
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->image, nullptr);
  EXPECT_EQ(share->link, "https://example.com/i/1");
}

TEST_F(ShareTest, ScreenGoneBeforeTheDownloadEndsGetsNothing) {
  testsupport::OneShotHttpServer server(200, "image/png", pngBytes(4, 4));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  auto leaving = std::make_shared<ui::ViewController>();
  std::weak_ptr<ui::ViewController> weak = leaving;
  ov_shareSocialWithTitleImageUrl(*leaving, "Invite", server.url(), "https://example.com/i/1");
  leaving.reset();
  EXPECT_TRUE(weak.expired()) << "the download does not keep the screen";
  foundation::RunLoop::main().runUntil([&] { return !server.targets().empty(); }, 10);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ShareTest, LinkAndSnapshotScreensArePresentedWithTheirValues) {
  auto picture = testsupport::solidImage(3, 3, 0xFF000000);
  ov_shareSocialWithTitle(*screen, "Gold", picture, "https://example.com/s/XAUUSD");
  settle();
  auto link = presentedLink();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->titleText, "Gold");
  EXPECT_EQ(link->image, picture);
  EXPECT_EQ(link->link, "https://example.com/s/XAUUSD");
  link->dismissViewController(false);
  settle();

  auto card = std::make_shared<ui::View>(ui::Rect{{0, 0}, {300, 200}});
  ov_showShareWithSnapView(*screen, card);
  settle();
  auto snap = std::dynamic_pointer_cast<OVApplicationShareSnapViewController>(screen->presentedViewController());
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->snapView, card);
}

}  // namespace
