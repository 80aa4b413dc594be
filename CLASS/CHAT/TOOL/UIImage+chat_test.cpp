#include "CHAT/TOOL/UIImage+chat.h"

#include "UIKit/Application/Screen.h"
#include "support/PathElements.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"
#include "support/TestMovies.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
constexpr uint32_t kRed = 0xFFFF0000;
bool opaqueAt(const ui::Image& image, double x, double y) {
  const double s = image.scale();
  return (image.pixel(static_cast<int>(x * s), static_cast<int>(y * s)) >> 24) > 0x80;
}
}  // namespace

TEST(UIImageChat, DisplaySizeSpansTheShortSideOrTheLongSide) {
  ui::ScopedMainScreen screen({{375, 812}, 3, {}});
  const struct {
    ui::Size picture, display;
  } cases[] = {
      {{4000, 3000}, {375, 281.25}},
      {{3000, 4000}, {609, 812}},
      {{1000, 1000}, {812, 812}},
      {{0, 100}, {0, 0}},  // a picture without area has no display size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(handleImage(c.picture), c.display) << c.picture.width << "x" << c.picture.height;
  }
}

TEST(UIImageChat, BubbleOutlinePutsTheArrowOnTheSendersSide) {
  const auto sender = getBezierPath(true, {100, 60});
  EXPECT_NEAR(sender.bounds().minX(), 0, 1e-9);
  EXPECT_NEAR(sender.bounds().maxX(), 100, 1e-9);  // the tip is the rightmost point
  EXPECT_NEAR(sender.bounds().maxY(), 60, 1e-9);
  const auto elements = testsupport::pathElements(sender);
  const std::vector<testsupport::PathElement> arrow = {
      {'M', {94, 0}}, {'L', {94, 13}}, {'L', {100, 18}}, {'L', {94, 23}}, {'Z', {}}};
  ASSERT_GE(elements.size(), arrow.size());
  EXPECT_EQ(std::vector(elements.end() - static_cast<long>(arrow.size()), elements.end()), arrow);

  const auto receiver = testsupport::pathElements(getBezierPath(false, {100, 60}));
  const std::vector<testsupport::PathElement> leftArrow = {
      {'M', {6, 0}}, {'L', {6, 13}}, {'L', {0, 18}}, {'L', {6, 23}}, {'Z', {}}};
  EXPECT_EQ(std::vector(receiver.end() - static_cast<long>(leftArrow.size()), receiver.end()), leftArrow);
}

TEST(UIImageChat, ArrowImageIsCutToTheBubble) {
  ui::ScopedMainScreen screen({{375, 812}, 2, {}});
  const auto red = testsupport::imageWithPixels(10, 10, [](int, int) { return kRed; });
  const auto sender = makeArrowImageWithSize({100, 60}, red, true);
  ASSERT_TRUE(sender);
  EXPECT_EQ(sender->size(), (ui::Size{100, 60}));
  EXPECT_TRUE(opaqueAt(*sender, 50, 30));
  EXPECT_TRUE(opaqueAt(*sender, 93, 30));   // inside the straight right edge at 94
  EXPECT_FALSE(opaqueAt(*sender, 96, 40));  // right of the edge, below the arrow
  EXPECT_TRUE(opaqueAt(*sender, 97, 18));   // inside the arrow, near its tip
  EXPECT_FALSE(opaqueAt(*sender, 0.2, 0.2));  // the rounded corner
  const auto receiver = makeArrowImageWithSize({100, 60}, red, false);
  EXPECT_FALSE(opaqueAt(*receiver, 3, 40));
  EXPECT_TRUE(opaqueAt(*receiver, 3, 18));
  EXPECT_TRUE(opaqueAt(*receiver, 98, 30));
}

TEST(UIImageChat, BadgesAreDrawnCentredOverThePicture) {
  const auto picture = testsupport::imageWithPixels(40, 40, [](int, int) { return 0xFF0000FF; });
  const auto badge = testsupport::imageWithPixels(4, 4, [](int, int) { return kRed; });
  const auto badged = addImage2(badge, picture);
  ASSERT_TRUE(badged);
  EXPECT_EQ(badged->size(), (ui::Size{40, 40}));
  EXPECT_EQ(badged->pixel(20, 20), kRed);       // the badge at a quarter size: 10 x 10, centred
  EXPECT_EQ(badged->pixel(14, 20), 0xFF0000FFu);
  const auto plain = addImage(badge, picture);  // at the badge's own 4 x 4
  EXPECT_EQ(plain->pixel(19, 19), kRed);
  EXPECT_EQ(plain->pixel(16, 20), 0xFF0000FFu);
  EXPECT_FALSE(addImage2(badge, nullptr));
}

TEST(UIImageChat, SimpleImageIsRedrawnAtItsDisplaySize) {
  ui::ScopedMainScreen screen({{375, 812}, 1, {}});
  const auto wide = testsupport::imageWithPixels(400, 300, [](int, int) { return kRed; });
  const auto redrawn = simpleImage(wide);
  ASSERT_TRUE(redrawn);
  EXPECT_EQ(redrawn->pixelWidth(), 375);
  EXPECT_EQ(redrawn->pixelHeight(), 282);  // 281.25 points round up to whole pixels
  EXPECT_FALSE(simpleImage(nullptr));
  EXPECT_FALSE(videoFramerateWithPath("/no/such/video.mov"));
}

TEST(UIImageChat, AVideosFirstFrameIsReadFromItsMp4Upright) {
  testsupport::TemporaryFolder folder;
  // Standing film: the first frame's blue half must come out on top, the second frame unseen.
  ASSERT_TRUE(testsupport::writeTestMovie((folder.path() / "clip.mp4").string(), 2, 10, 32, 16, {0, 1, -1, 0}));
  const auto frame = videoFramerateWithPath((folder.path() / "clip.mov").string());
  ASSERT_TRUE(frame) << "the extension becomes mp4";
  EXPECT_EQ(frame->pixelWidth(), 16);
  EXPECT_EQ(frame->pixelHeight(), 32);
  EXPECT_EQ(testsupport::frameIndexOfPixel(frame->pixel(8, 16)), 0u) << "the first frame";
  std::ofstream(folder.path() / "broken.mp4") << "not a movie";
  EXPECT_FALSE(videoFramerateWithPath((folder.path() / "broken.mp4").string()));
}
