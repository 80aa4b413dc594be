#include "WebImage/ImageCache.h"

#include "UIKit/Drawing/ImageSource.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

// A data root of its own (the disk copies go there); memory and decodes start and end empty.
class WebImageCache : public ::testing::Test {
 protected:
  void SetUp() override {
    cache().clearMemory();
    ui::DecodedImageCache::shared().clear();
  }
  void TearDown() override { SetUp(); }
  static webimage::ImageCache& cache() { return webimage::ImageCache::sharedImageCache(); }

  testsupport::TemporaryDataRoot root_;
  const std::string key_ = "https://pictures.example/avatar.png";
};

TEST_F(WebImageCache, AMemoryOnlyUploadSurvivesItsPixelsBeingDropped) {
  const auto upload = testsupport::translucentGradient();  // made here, never downloaded
  cache().storeImage(upload, key_, false);
  ui::DecodedImageCache::shared().clear();
  const auto back = cache().imageFromMemoryCacheForKey(key_);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->encodedBytes()) << "kept as bytes, so its pixels can be dropped";
  EXPECT_EQ(testsupport::drawnPixels(*back), testsupport::drawnPixels(*upload));
  EXPECT_FALSE(cache().imageFromDiskCacheForKey(key_));
}

TEST_F(WebImageCache, TheDiskCopyIsTheDownloadedBytesSoAlphaComesBack) {
  const auto original = testsupport::translucentGradient();
  const auto bytes = original->pngData();
  const auto downloaded = ui::Image::fromEncoded(bytes);
  ASSERT_TRUE(downloaded);
  cache().storeImage(downloaded, key_, true);
  EXPECT_EQ(cache().imageFromMemoryCacheForKey(key_), downloaded) << "a downloaded picture is kept as it came";

  cache().clearMemory();
  ui::DecodedImageCache::shared().clear();
  const auto back = cache().imageFromCacheForKey(key_);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->encodedBytes());
  EXPECT_EQ(*back->encodedBytes(), bytes);
  EXPECT_EQ(testsupport::drawnPixels(*back), testsupport::drawnPixels(*original));
  EXPECT_EQ(cache().imageFromMemoryCacheForKey(key_), back) << "read from disk once";
}

}  // namespace
