#pragma once
// One tab of a tab bar: tag, title, normal and selected image, title attributes per state, a
// badge value and a dot badge. The controller of the tab owns it; the tab bar that shows it
// sets the change handler to redraw the tab. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ui {

class TabBarItem {
 public:
  TabBarItem() = default;
  TabBarItem(std::string title, ImagePtr image, ImagePtr selectedImage, int64_t tag = 0)
      : title_(std::move(title)), image_(std::move(image)), selectedImage_(std::move(selectedImage)), tag_(tag) {}
  TabBarItem(const TabBarItem&) = delete;
  TabBarItem& operator=(const TabBarItem&) = delete;

  int64_t tag() const { return tag_; }
  void setTag(int64_t t) { tag_ = t; }
  const std::string& title() const { return title_; }
  void setTitle(std::string t);
  // The normal image is tinted by the bar unless it is marked AlwaysOriginal; the selected image
  // likewise (none: the normal image in the selected tint).
  const ImagePtr& image() const { return image_; }
  void setImage(ImagePtr i);
  const ImagePtr& selectedImage() const { return selectedImage_; }
  void setSelectedImage(ImagePtr i);
  // ControlStateNormal or ControlStateSelected; unset attributes fall back to the bar's.
  TextAttributes titleTextAttributes(uint8_t state) const;
  void setTitleTextAttributes(TextAttributes a, uint8_t state);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e);

  // Badges -----------------------------------------------------------------------------------
  // Text in a red capsule at the image's top right; none hides it.
  const std::optional<std::string>& badgeValue() const { return badgeValue_; }
  void setBadgeValue(std::optional<std::string> v);
  const std::optional<Color>& badgeColor() const { return badgeColor_; }
  void setBadgeColor(std::optional<Color> c);
  // A small dot at the same place, for "something new" without a count. Hidden at first.
  bool showsBadgeDot() const { return showsDot_; }
  void setShowsBadgeDot(bool shows);
  const Color& badgeDotColor() const { return dotColor_; }
  void setBadgeDotColor(Color c);

  // For the bar that shows the item.
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  void changed() {
    if (onChange_) onChange_();
  }

  std::string title_;
  ImagePtr image_, selectedImage_;
  int64_t tag_ = 0;
  std::map<uint8_t, TextAttributes> titleAttributes_;
  bool enabled_ = true;
  std::optional<std::string> badgeValue_;
  std::optional<Color> badgeColor_;
  bool showsDot_ = false;
  Color dotColor_ = Color::rgb255(255, 59, 48);
  std::function<void()> onChange_;
};

}  // namespace ui
