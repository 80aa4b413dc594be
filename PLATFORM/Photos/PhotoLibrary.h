#pragma once
// The device's photo library, for saving a picture into it. The saver comes from the host (the
// headless one by default keeps the pictures in memory as PNG bytes, so tests see their pixels,
// and can be told to fail). The completion runs on a later main-queue turn with none, or the error's description.
// Main thread only.

#include "UIKit/Drawing/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace photos {

class PhotoLibrary {
 public:
  PhotoLibrary() = delete;

  using Completion = std::function<void(const std::optional<std::string>& error)>;
  using Saver = std::function<void(const ui::ImagePtr& image, Completion completion)>;

  static void saveImage(const ui::ImagePtr& image, Completion completion);
  // Replaces the saver; an empty one restores the headless library.
  static void setSaver(Saver saver);

  // The headless library ---
  // The same pixels as each picture saved, kept as PNG bytes until asked for here.
  static const std::vector<ui::ImagePtr>& savedImages();
  // The next saves fail with `error` (none: they succeed again).
  static void setFailure(std::optional<std::string> error);
  static void reset();
};

}  // namespace photos
