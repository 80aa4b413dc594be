// The default group photo (which photo sits where, what stands in for a missing one, that the
// network form always answers) and the camera check.
#include "CHAT/TOOL/OVIMTools.h"

#include "Foundation/RunLoop.h"
#include "Media/CameraAuthorization.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kOwnPhoto = 0xFFE02020, kMemberPhoto = 0xFF2040E0;

// The colour at a point of the 50-point picture.
uint32_t colourAt(const ui::Image& image, double x, double y) {
  return image.pixel(int(x * image.scale()), int(y * image.scale()));
}

bool sameGroupPixels(const ui::Image& a, const ui::Image& b) {
  if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

TEST(OVIMToolsGroupImage, FirstPhotoBehindTopLeftSecondInFrontBottomRight) {
  const auto image = OVIMTools::createDefaultGroupImageWithImage1(testsupport::solidImage(90, 90, kOwnPhoto),
                                                                  testsupport::solidImage(90, 90, kMemberPhoto));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (ui::Size{50, 50}));
  EXPECT_EQ(colourAt(*image, 10, 10), kOwnPhoto);
  EXPECT_EQ(colourAt(*image, 40, 40), kMemberPhoto);
  EXPECT_EQ(colourAt(*image, 25, 25), kMemberPhoto) << "the second circle lies in front";
  const uint32_t back = OVApplicationThemeManager::sharedManager().backgroundColor.argb32() | 0xFF000000u;
  EXPECT_EQ(colourAt(*image, 1, 1), back) << "the canvas outside the circles";
  EXPECT_EQ(colourAt(*image, 4.5, 4.5), back) << "outside the first circle's round corner";
}

TEST(OVIMToolsGroupImage, AMissingPhotoIsTheDefaultAvatar) {
  const auto avatar = ui::Image::named("icon_avatar_default");
  const auto blue = testsupport::solidImage(90, 90, kMemberPhoto);
  EXPECT_TRUE(sameGroupPixels(*OVIMTools::createDefaultGroupImageWithImage1(nullptr, blue),
                         *OVIMTools::createDefaultGroupImageWithImage1(avatar, blue)));
  EXPECT_TRUE(sameGroupPixels(*OVIMTools::createDefaultGroupImageWithImage1(nullptr, nullptr),
                         *OVIMTools::createDefaultGroupImageWithImage1(avatar, avatar)));
}

TEST(OVIMToolsGroupImage, AddressesThatFetchNothingStillCompose) {
  const auto both = OVIMTools::createDefaultGroupImageWithImage1(nullptr, nullptr);
  // Empty, or refused by the downloader (which would never answer).
  for (const auto& [one, two] : std::vector<std::pair<std::string, std::string>>{
           {"", ""}, {"ftp://files.invalid/a.png", ""}, {"", "http://files.invalid/b.png"}}) {
    ui::ImagePtr composed;
    OVIMTools::createDefaultGroupImageWithImageUrl1(one, two, [&](ui::ImagePtr image) { composed = std::move(image); });
    EXPECT_FALSE(composed) << "handed over on the main queue, not at once";
    EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return composed != nullptr; }, 5)) << one << two;
    ASSERT_TRUE(composed);
    EXPECT_TRUE(sameGroupPixels(*composed, *both));
  }
}

TEST(OVIMToolsCamera, OnlyRestrictedOrDeniedRefuse) {
  using S = media::CameraAuthorizationStatus;
  for (const auto& [status, allowed] : std::vector<std::pair<S, bool>>{
           {S::NotDetermined, true}, {S::Authorized, true}, {S::Restricted, false}, {S::Denied, false}}) {
    media::setCameraAuthorizationStatus(status);
    EXPECT_EQ(OVIMTools::hasPermissionToGetCamera(), allowed) << int(status);
  }
  media::setCameraAuthorizationStatus(S::NotDetermined);
}

}  // namespace
