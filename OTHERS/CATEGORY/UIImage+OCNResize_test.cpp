#include "CATEGORY/UIImage+OCNResize.h"

#include "CATEGORY/UIImage+Alpha_Resize_RoundedCorner.h"
#include "CATEGORY/UIImage+ChangeColor.h"
#include "CATEGORY/UIImage+ColorAtPixel.h"
#include "support/TestImages.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageSource.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace testsupport;

constexpr uint32_t kResizeRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

TEST(FitInSize, KeepsSmallBitmapsUnlessAskedAndFloorsTheScaledSide) {
  const struct {
    ui::Size bitmap, bounds;
    bool scaleIfSmaller;
    ImageOrientation orientation;
    ui::Size fitted;
  } cases[] = {
      {{100, 50}, {400, 400}, false, ImageOrientation::Up, {100, 50}},
      {{100, 50}, {400, 400}, true, ImageOrientation::Up, {400, 200}},
      {{100, 50}, {60, 60}, false, ImageOrientation::Up, {60, 30}},
      {{30, 70}, {100, 100}, true, ImageOrientation::Up, {42, 100}},
      {{100, 50}, {40, 400}, false, ImageOrientation::Up, {40, 20}},
      {{100, 50}, {40, 400}, false, ImageOrientation::Right, {80, 40}},  // a turned picture swaps the box
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fittingSizeInSize(c.bitmap, c.bounds, c.scaleIfSmaller, c.orientation), c.fitted)
        << c.bitmap.width << "x" << c.bitmap.height << " in " << c.bounds.width << "x" << c.bounds.height;
  }
}

TEST(FitInSize, ResizesTheImageOrReturnsItWhenTheSizeIsItsOwn) {
  auto image = solidImage(100, 50, kResizeRed, 2);
  EXPECT_EQ(ocn_resizedImageToFitInSize(image, {400, 400}, false), image);
  auto larger = ocn_resizedImageToFitInSize(image, {400, 400}, true);
  ASSERT_TRUE(larger);
  EXPECT_EQ(larger->size(), (ui::Size{400, 200}));
  EXPECT_EQ(larger->scale(), 2);
  EXPECT_EQ(larger->pixel(799, 399), kResizeRed);
  EXPECT_THROW(ocn_resizedImageToSize(image, {10, 10}, static_cast<ImageOrientation>(9)), std::logic_error);
  EXPECT_TRUE(mx_resizedImageToSize(image, {10, 10}, static_cast<ImageOrientation>(9)));
}

TEST(ResizedImage, DrawsTurnedPicturesUpright) {
  // Two pixels: red, then blue.
  auto image = imageWithPixels(2, 1, [](int x, int) { return x == 0 ? kResizeRed : kBlue; });
  const struct {
    ImageOrientation orientation;
    ui::Size size;
    uint32_t first, second;  // first and last pixel of the upright picture, row by row
  } cases[] = {
      {ImageOrientation::Up, {2, 1}, kResizeRed, kBlue},
      {ImageOrientation::Down, {2, 1}, kBlue, kResizeRed},
      {ImageOrientation::UpMirrored, {2, 1}, kBlue, kResizeRed},
      {ImageOrientation::DownMirrored, {2, 1}, kResizeRed, kBlue},
      {ImageOrientation::Right, {1, 2}, kResizeRed, kBlue},
      {ImageOrientation::Left, {1, 2}, kBlue, kResizeRed},
      {ImageOrientation::RightMirrored, {1, 2}, kResizeRed, kBlue},
      {ImageOrientation::LeftMirrored, {1, 2}, kBlue, kResizeRed},
  };
  for (const auto& c : cases) {
    auto upright = mx_resizedImage(image, c.size, ui::InterpolationQuality::None, c.orientation);
    ASSERT_TRUE(upright);
    ASSERT_EQ(upright->pixelWidth(), int(c.size.width));
    EXPECT_EQ(upright->pixel(0, 0), c.first) << int(c.orientation);
    EXPECT_EQ(upright->pixel(int(c.size.width) - 1, int(c.size.height) - 1), c.second) << int(c.orientation);
  }
}

TEST(ResizedImage, ContentModesFitOrFillAndOthersThrow) {
  auto image = solidImage(100, 50, kGreen);
  EXPECT_EQ(mx_resizedImageWithContentMode(image, 1, {200, 200}, ui::InterpolationQuality::High)->size(),
            (ui::Size{200, 100}));
  EXPECT_EQ(mx_resizedImageWithContentMode(image, 2, {200, 200}, ui::InterpolationQuality::High)->size(),
            (ui::Size{400, 200}));
  try {
    mx_resizedImageWithContentMode(image, 3, {200, 200}, ui::InterpolationQuality::High);
    ADD_FAILURE() << "mode 3 must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unsupported content mode: 3");
  }
}

TEST(ResizedImage, ThumbnailsAreCentreCroppedSquaresWithRoundedCorners) {
  // Red left quarter, green middle, blue right quarter.
  auto image = imageWithPixels(200, 100, [](int x, int) { return x < 50 ? kResizeRed : x < 150 ? kGreen : kBlue; });
  auto thumbnail = mx_thumbnailImage(image, 50, 0, 10, ui::InterpolationQuality::None);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->pixelWidth(), 50);
  EXPECT_EQ(thumbnail->pixelHeight(), 50);
  EXPECT_EQ(thumbnail->pixel(25, 25), kGreen);
  EXPECT_EQ(thumbnail->pixel(0, 0) >> 24, 0u);
  auto bordered = mx_thumbnailImage(image, 50, 2, 0, ui::InterpolationQuality::None);
  EXPECT_EQ(bordered->pixelWidth(), 54);
  EXPECT_EQ(bordered->pixel(1, 27), 0u);
  EXPECT_EQ(bordered->pixel(27, 27), kGreen);
}

TEST(CroppedImage, CropsInPixelsAndRetinaCropsInPoints) {
  auto image = imageWithPixels(4, 2, [](int x, int) { return x < 2 ? kResizeRed : kBlue; }, 2);
  auto right = mx_cropImageSupportRetinaWith(image, {1, 0, 1, 1});
  ASSERT_TRUE(right);
  EXPECT_EQ(right->pixelWidth(), 2);
  EXPECT_EQ(right->scale(), 2);
  EXPECT_EQ(right->pixel(0, 0), kBlue);
  auto clipped = mx_croppedImage(image, {3, 0, 10, 10});
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->pixelWidth(), 1);
  EXPECT_FALSE(mx_croppedImage(image, {10, 10, 2, 2}));
}

// A slot shows the middle of a picture that fills it; a photo kept as bytes stays so, and is then
// decoded no larger than the slot draws it.
TEST(AspectFillImage, ShowsTheMiddleAndLeavesAPhotoAsItsBytes) {
  auto photoSource = ui::ImageSource::fromBytes(quartersJpeg(960, 600), 1, ui::DecodeSize::Drawn);
  ASSERT_TRUE(photoSource);
  const auto photo = std::make_shared<ui::Image>(std::move(photoSource));
  // Red and green above blue and white, as the photo.
  const auto bitmap = imageWithPixels(40, 20, [](int x, int y) {
    return y < 10 ? (x < 20 ? kResizeRed : kGreen) : (x < 20 ? kBlue : 0xFFFFFFFFu);
  });
  const struct {
    const char* what;
    ui::ImagePtr picture;
    ui::Size slot;
    int pixelWidth, pixelHeight;
    int decodedWidthInSlot;  // drawn into the slot at one pixel per point
  } cases[] = {
      {"a photo in a small slot", photo, {100, 50}, 960, 480, 120},
      {"a bitmap in a square slot", bitmap, {100, 100}, 20, 20, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto filled = mx_aspectFillImage(c.picture, c.slot);
    ASSERT_TRUE(filled);
    ASSERT_EQ(filled->pixelWidth(), c.pixelWidth);
    ASSERT_EQ(filled->pixelHeight(), c.pixelHeight);
    const auto inSlot = filled->pixelsForScale(1, c.slot);
    ASSERT_TRUE(inSlot.surface);
    EXPECT_EQ(cairo_image_surface_get_width(inSlot.surface.get()), c.decodedWidthInSlot);
    const int w = c.pixelWidth, h = c.pixelHeight;
    const struct {
      int x, y;
      uint32_t colour;
    } quarters[] = {{w / 4, h / 4, kResizeRed}, {w * 3 / 4, h / 4, kGreen}, {w / 4, h * 3 / 4, kBlue}, {w * 3 / 4, h * 3 / 4, 0xFFFFFFFFu}};
    for (const auto& q : quarters) {
      const uint32_t p = filled->pixel(q.x, q.y);
      EXPECT_NEAR(redOf(p), redOf(q.colour), 8) << q.x << "," << q.y;
      EXPECT_NEAR(greenOf(p), greenOf(q.colour), 8) << q.x << "," << q.y;
      EXPECT_NEAR(blueOf(p), blueOf(q.colour), 8) << q.x << "," << q.y;
    }
  }
}

TEST(ColorAtPixel, ReadsStraightColourInsideTheBitmapOnly) {
  auto image = imageWithPixels(2, 1, [](int x, int) { return x == 0 ? 0x80FF0000u : 0u; }, 2);
  auto half = colorAtPixel(*image, {0.5, 0.5});
  ASSERT_TRUE(half);
  EXPECT_NEAR(half->red, 1, 1e-9);
  EXPECT_NEAR(half->alpha, 128 / 255.0, 1e-9);
  EXPECT_EQ(colorAtPixel(*image, {1, 0}), ui::Color::clear());
  EXPECT_FALSE(colorAtPixel(*image, {2, 0}));
  EXPECT_FALSE(colorAtPixel(*image, {-0.5, 0}));
}

TEST(ChangingColor, ReplacesExactlyTheSourceColour) {
  auto image = imageWithPixels(3, 1, [](int x, int) { return x == 0 ? kResizeRed : x == 1 ? 0xFFFE0000u : kGreen; });
  auto changed = mx_imageWithChangingColor(image, ui::Color::rgba(1, 0, 0), ui::Color::rgba(0, 0, 1));
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->pixel(0, 0), kBlue);
  EXPECT_EQ(changed->pixel(1, 0), 0xFFFE0000u);
  EXPECT_EQ(changed->pixel(2, 0), kGreen);
}

}  // namespace

namespace {

TEST(ImageSizesFromOutside, NonNumbersAndHugeSizesGiveNothing) {
  auto image = testsupport::solidImage(10, 10, 0xFF00FF00);
  const double nan = std::nan("");
  EXPECT_FALSE(mx_resizedImage(image, {nan, 10}, ui::InterpolationQuality::Default));
  EXPECT_FALSE(mx_resizedImage(image, {1e9, 10}, ui::InterpolationQuality::Default));
  EXPECT_FALSE(mx_resizedImageToSize(image, {-4, 10}, ImageOrientation::Up));
  EXPECT_FALSE(mx_croppedImage(image, {nan, 0, 5, 5}));
  EXPECT_FALSE(mx_imageWithImage(image, {INFINITY, 1}));
  EXPECT_FALSE(mx_resizedImageWithContentMode(testsupport::imageWithPixels(0, 0, [](int, int) { return 0u; }), 1,
                                              {10, 10}, ui::InterpolationQuality::Default));
}

}  // namespace
