#include "UIKit/Drawing/ImageJPEG.h"

#include "UIKit/Drawing/ImageSource.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageJPEG, EncodesAtTheGivenQualityAndReadsBack) {
  const auto image = ui::Image::filled({40, 20}, ui::Color::rgb255(200, 30, 30));
  const auto low = ui::jpegRepresentation(*image, 0.1);
  const auto high = ui::jpegRepresentation(*image, 1.0);
  ASSERT_TRUE(low && high);
  EXPECT_EQ(low->substr(0, 2), "\xFF\xD8");
  const auto back = ui::Image::fromData(std::vector<uint8_t>(high->begin(), high->end()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixelWidth(), 40);
  EXPECT_EQ(back->pixelHeight(), 20);
  const uint32_t p = back->pixel(20, 10);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 6);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 30, 6);
}

// What an upload sends of a picture kept as bytes (a picked photo) is what its whole decode gives,
// and the encode leaves no decode behind: the picture may stay in a form or a cache for long.
TEST(ImageJPEG, APictureKeptAsBytesEncodesAsItsWholeDecodeAndKeepsNoDecodeAfter) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a photo", testsupport::quartersJpeg(64, 48)},
      {"a camera photo, upright as tagged", testsupport::withOrientationTag(testsupport::quartersJpeg(64, 48))},
      {"a PNG with clear and translucent pixels", testsupport::translucentGradient()->pngData()},
  };
  auto& cache = ui::DecodedImageCache::shared();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache.clear();
    const auto kept = ui::Image::fromEncoded(c.bytes);
    const auto whole = ui::Image::fromData(c.bytes);
    ASSERT_TRUE(kept && whole);
    const auto sent = ui::jpegRepresentation(*kept, 0.7);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, *ui::jpegRepresentation(*whole, 0.7));
    EXPECT_EQ(cache.bytesHeld(), 0u) << "no decode kept for the picture";
  }
}

}  // namespace
