#pragma once
// Chat helpers without state: whether the camera may be used, and the default group photo, two
// members' round photos overlapping diagonally on a 50-point square. Class operations only; main
// thread.

#include "UIKit/Drawing/Image.h"

#include <functional>
#include <string>

class OVIMTools {
 public:
  OVIMTools() = delete;

  // False when the camera is restricted or denied; true when allowed or not asked yet.
  static bool hasPermissionToGetCamera();

  // Fetches both photos at once (an empty, refused or failed one is absent) and hands the composed
  // photo to `completion` on the main queue; never fails.
  static void createDefaultGroupImageWithImageUrl1(const std::string& imageUrl1, const std::string& imageUrl2,
                                                   std::function<void(ui::ImagePtr)> completion);
  // Image 1 behind at the top left, image 2 in front at the bottom right; an absent one is the
  // default avatar.
  static ui::ImagePtr createDefaultGroupImageWithImage1(const ui::ImagePtr& image1, const ui::ImagePtr& image2);
};
