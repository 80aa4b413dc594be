#include "CATEGORY/UIImageView+WebCache.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "Foundation/RunLoop.h"
#include "WebImage/ImageCache.h"
#include "support/OneShotHttpServer.h"
#include "support/ScopedFrontDomain.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class WebCacheImageView : public ::testing::Test {
 protected:
  WebCacheImageView() { reset(); }
  ~WebCacheImageView() override { reset(); }
  static void reset() {
    cache().clearMemory();
    cache().forgetFailedKeys();
  }
  static webimage::ImageCache& cache() { return webimage::ImageCache::sharedImageCache(); }

  // Rows showing one avatar; each redraw sets the address again.
  void redraw(const std::string& url) {
    for (const auto& row : rows_) ov_setImageWithURL(row, url, placeholder_);
  }

  testsupport::TemporaryDataRoot root_;
  ui::ImagePtr placeholder_ = testsupport::translucentGradient();
  std::vector<std::shared_ptr<ui::ImageView>> rows_{std::make_shared<ui::ImageView>(),
                                                    std::make_shared<ui::ImageView>(),
                                                    std::make_shared<ui::ImageView>()};
};

TEST_F(WebCacheImageView, AnAvatarOnAnotherServiceOfTheMachineIsNeverAsked) {
  testsupport::OneShotHttpServer local(200, "image/png", testsupport::solidPngBytes(6, 4, 0xFF3366CC));
  testsupport::OneShotHttpServer backEndServer(200, "image/png", testsupport::solidPngBytes(6, 4, 0xFF3366CC));
  testsupport::ScopedFrontDomain backEnd(backEndServer.url(""));
  const std::string port = local.url("").substr(local.url("").rfind(':'));
  for (const std::string& url : {local.url("/avatar.png"), local.url("/admin/delete-all?confirm=yes"),
                                 "http://localhost" + port + "/avatar.png", "http://[::1]" + port + "/avatar.png"}) {
    redraw(url);
    for (const auto& row : rows_) EXPECT_EQ(row->image(), placeholder_) << url;
  }
  // The refusal is made before any request: a fetch of the back end's own picture comes back first.
  redraw(backEndServer.url("/files/avatar.png"));
  foundation::RunLoop::main().runUntil([&] { return rows_.front()->image() != placeholder_; }, 10);
  EXPECT_EQ(backEndServer.targets(), std::vector<std::string>{"/files/avatar.png"});
  EXPECT_TRUE(local.targets().empty());
}

TEST_F(WebCacheImageView, RowsWaitingForOneAvatarShareOneFetch) {
  testsupport::OneShotHttpServer server(200, "image/png", testsupport::solidPngBytes(6, 4, 0xFF3366CC));
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string url = server.url("/files/avatar.png");
  server.holdAnswers();
  for (int frame = 0; frame < 4; ++frame) redraw(url);
  server.releaseAnswers();
  foundation::RunLoop::main().runUntil(
      [&] { return std::all_of(rows_.begin(), rows_.end(), [&](auto& row) { return row->image() != placeholder_; }); },
      10);
  for (const auto& row : rows_) {
    ASSERT_TRUE(row->image());
    EXPECT_EQ(row->image()->pixelWidth(), 6);
  }
  EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(WebCacheImageView, AFailedAvatarIsAskedOncePerScreenOpening) {
  testsupport::OneShotHttpServer server(404, "text/plain", "missing");
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string url = server.url("/files/gone.png");
  const auto failOnce = [&] {
    redraw(url);
    foundation::RunLoop::main().runUntil([&] { return cache().hasFailedForKey(url); }, 10);
    for (int frame = 0; frame < 5; ++frame) redraw(url);
    for (const auto& row : rows_) EXPECT_EQ(row->image(), placeholder_);
  };
  failOnce();
  EXPECT_EQ(server.targets().size(), 1u);

  auto screen = std::make_shared<OVApplicationBaseViewController>();
  screen->loadViewIfNeeded();
  failOnce();
  EXPECT_EQ(server.targets().size(), 2u);
}

TEST_F(WebCacheImageView, WithoutItsOwnPlaceholderAViewWaitingFailedOrWithoutAddressShowsTheNeutralTile) {
  testsupport::OneShotHttpServer server(404, "text/plain", "missing");
  testsupport::ScopedFrontDomain backEnd(server.url(""));
  const std::string gone = server.url("/files/gone.png");
  auto waiting = std::make_shared<ui::ImageView>(), failed = std::make_shared<ui::ImageView>(),
       none = std::make_shared<ui::ImageView>();
  server.holdAnswers();
  ov_setImageWithURL(waiting, gone);
  EXPECT_EQ(waiting->image(), ov_loadingPlaceholderImage()) << "on its way";
  server.releaseAnswers();
  foundation::RunLoop::main().runUntil([&] { return cache().hasFailedForKey(gone); }, 10);
  ov_setImageWithURL(failed, gone);
  ov_setImageWithURL(none, "");
  EXPECT_EQ(waiting->image(), ov_loadingPlaceholderImage()) << "the fetch failed";
  EXPECT_EQ(failed->image(), ov_loadingPlaceholderImage()) << "failed before";
  EXPECT_EQ(none->image(), ov_loadingPlaceholderImage()) << "no address";
}

}  // namespace
