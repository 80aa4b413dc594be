#pragma once
// One button of a navigation bar: a title or an image with an action, or a custom view that
// brings its own behaviour. The navigation item that lists it owns it; the bar makes the button
// view for a title or image item when it shows the item. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class BarButtonItem {
 public:
  using Action = std::function<void(BarButtonItem&)>;

  BarButtonItem() = default;
  BarButtonItem(std::string title, Action action) : title_(std::move(title)), action_(std::move(action)) {}
  BarButtonItem(ImagePtr image, Action action) : image_(std::move(image)), action_(std::move(action)) {}
  explicit BarButtonItem(ViewPtr customView) : customView_(std::move(customView)) {}
  BarButtonItem(const BarButtonItem&) = delete;
  BarButtonItem& operator=(const BarButtonItem&) = delete;

  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  const ImagePtr& image() const { return image_; }
  void setImage(ImagePtr i) { image_ = std::move(i); }
  const ViewPtr& customView() const { return customView_; }
  void setCustomView(ViewPtr v) { customView_ = std::move(v); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }
  void setAction(Action a) { action_ = std::move(a); }
  // What a screen reader says for an image item's button (an image alone says nothing).
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  // What a tap on the bar's button for this item does; nothing without an action or when disabled.
  void trigger() {
    if (enabled_ && action_) action_(*this);
  }

 private:
  std::string title_;
  std::string accessibilityLabel_;
  ImagePtr image_;
  ViewPtr customView_;
  Action action_;
  bool enabled_ = true;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

}  // namespace ui
