#pragma once
// How the photo component looks and what it may do: bar colours, the status bar while it shows,
// the video switches of its picking screens, its language, and where network pictures come from
// (the platform has no HTTP client, so the application supplies the loader). One shared default
// instance that callers adjust before they open a screen of the component; main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Application/InterfaceOrientation.h"

#include <functional>
#include <memory>
#include <string>

namespace photos {

// Numbered as callers pass them.
enum class PhotoLanguage : int {
  System = 0,
  English = 3,
};

struct PhotoConfiguration {
  // Called once with the picture, or with none when it cannot be had; may answer at once or
  // later on the main queue.
  using ImageCompletion = std::function<void(ui::ImagePtr image)>;
  using ImageLoader = std::function<void(const std::string& url, ImageCompletion completion)>;

  // Look ---
  ui::Color navigationTitleColor = ui::Color::whiteColor();
  ui::Color navigationBarColor = ui::Color::rgb255(0x2D, 0x2D, 0x2D);
  ui::StatusBarStyle statusBarStyle = ui::StatusBarStyle::LightContent;

  // Picking (the picker screens read these; the viewer has no use for them) ---
  bool allowRecordVideo = true;
  bool allowSelectVideo = true;

  PhotoLanguage languageType = PhotoLanguage::System;

  // Network pictures; without a loader they show as failed.
  ImageLoader networkImageLoader;

  // The cancel button's title in the configured language.
  std::string cancelTitle() const;

  static const std::shared_ptr<PhotoConfiguration>& defaultConfiguration();
};

}  // namespace photos
