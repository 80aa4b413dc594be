#pragma once
// The photo picker the device offers: a sheet of recent photos with camera and album, or the
// photo library straight away, with an optional crop editor after a pick. This is the interface
// the application talks to; the implementation comes from a factory the host may replace (the
// headless one by default, a file chooser on the desktop). Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

namespace photos {

// A selectable crop ratio and the label the crop editor shows for it ("%g : %g").
struct ClipRatio {
  double value1 = 1;
  double value2 = 1;
  std::string titleFormat = "%g : %g";
  bool operator==(const ClipRatio&) const = default;
};

// Everything a caller sets before the picker shows.
struct PhotoPickerRequest {
  enum class Style {
    PreviewSheet,  // the quick-preview sheet of recent photos, with camera and album
    Library,       // the photo library at once
  };
  Style style = Style::PreviewSheet;
  bool animated = true;

  // Selection ---
  int maxSelectCount = 9;
  int maxPreviewCount = 20;  // photos in the preview sheet's strip
  bool allowSelectVideo = true;
  bool allowRecordVideo = true;
  bool allowTakePhotoInLibrary = true;

  // Crop editor: opens right after a picture is chosen when `editAfterSelect` is set, offering
  // `clipRatios` (all of them, in order).
  bool editAfterSelect = false;
  std::vector<ClipRatio> clipRatios;
  bool saveEditedImageToAlbum = true;

  // Look ---
  std::optional<ui::Color> navigationBarColor;
  std::optional<ui::Color> navigationTitleColor;
  std::string languageCode;  // "en"; empty follows the system
};

// The user's confirmed pick: the images (already cropped when the editor ran), and whether they
// asked for the full-size originals.
using PhotoPickerSelection = std::function<void(std::vector<ui::ImagePtr> images, bool isOriginal)>;
using PhotoPickerCancel = std::function<void()>;

// One picker per presentation. An implementation keeps itself alive until it has answered, and
// answers exactly once: with a selection, or with a cancel.
class PhotoPicker {
 public:
  virtual ~PhotoPicker() = default;
  PhotoPicker() = default;
  PhotoPicker(const PhotoPicker&) = delete;
  PhotoPicker& operator=(const PhotoPicker&) = delete;

  // Shows the picker over `sender` (none: the key window's top screen). The answer never comes
  // before this returns.
  virtual void present(const PhotoPickerRequest& request, const std::shared_ptr<ui::ViewController>& sender,
                       PhotoPickerSelection onSelect, PhotoPickerCancel onCancel) = 0;

  // Making pickers ---
  using Factory = std::function<std::shared_ptr<PhotoPicker>()>;
  // A new picker from the current factory.
  static std::shared_ptr<PhotoPicker> make();
  // Replaces the factory; an empty one restores the headless picker.
  static void setFactory(Factory factory);
};

}  // namespace photos
