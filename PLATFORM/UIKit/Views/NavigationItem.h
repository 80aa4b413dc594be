#pragma once
// What a screen shows in the navigation bar while it is on top: a title or title view, left and
// right bar button items, whether the back button shows, and the back item that screens pushed
// above it show. Owned by its view controller; the bar shows it and listens for its changes
// (observers run synchronously after each change). Main thread only.

#include "UIKit/Views/BarButtonItem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationItem {
 public:
  using Observer = std::function<void(NavigationItem&)>;
  using ObserverId = uint64_t;

  NavigationItem() = default;
  explicit NavigationItem(std::string title) : title_(std::move(title)) {}
  NavigationItem(const NavigationItem&) = delete;
  NavigationItem& operator=(const NavigationItem&) = delete;

  // Title ----------------------------------------------------------------------------------
  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  // Shown instead of the title text when set.
  const ViewPtr& titleView() const { return titleView_; }
  void setTitleView(ViewPtr view);

  // Bar button items ---------------------------------------------------------------------
  BarButtonItemPtr leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
  void setLeftBarButtonItem(BarButtonItemPtr item);
  const std::vector<BarButtonItemPtr>& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(std::vector<BarButtonItemPtr> items);
  BarButtonItemPtr rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
  void setRightBarButtonItem(BarButtonItemPtr item);
  // The first item sits at the right edge, the next ones to its left.
  const std::vector<BarButtonItemPtr>& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(std::vector<BarButtonItemPtr> items);

  // Back button ------------------------------------------------------------------------------
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool hides);
  // What the back button of the next screen shows (its title; no title shows the arrow alone).
  // Unset: the back button shows this item's title.
  const BarButtonItemPtr& backBarButtonItem() const { return backItem_; }
  void setBackBarButtonItem(BarButtonItemPtr item);

  // Observation (the bar that shows the item, the left-aligned title of base screens) ---------
  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

 private:
  void changed();

  std::optional<std::string> title_;
  ViewPtr titleView_;
  std::vector<BarButtonItemPtr> left_, right_;
  bool hidesBackButton_ = false;
  BarButtonItemPtr backItem_;
  std::vector<std::pair<ObserverId, Observer>> observers_;
  ObserverId nextObserver_ = 1;
};

}  // namespace ui
