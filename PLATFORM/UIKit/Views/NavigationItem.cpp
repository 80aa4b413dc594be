#include "UIKit/Views/NavigationItem.h"

#include <algorithm>

namespace ui {

void NavigationItem::setTitle(std::optional<std::string> title) {
  title_ = std::move(title);
  changed();
}

void NavigationItem::setTitleView(ViewPtr view) {
  titleView_ = std::move(view);
  changed();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItemPtr item) {
  left_.clear();
  if (item) left_.push_back(std::move(item));
  changed();
}

void NavigationItem::setLeftBarButtonItems(std::vector<BarButtonItemPtr> items) {
  std::erase(items, nullptr);
  left_ = std::move(items);
  changed();
}

void NavigationItem::setRightBarButtonItem(BarButtonItemPtr item) {
  right_.clear();
  if (item) right_.push_back(std::move(item));
  changed();
}

void NavigationItem::setRightBarButtonItems(std::vector<BarButtonItemPtr> items) {
  std::erase(items, nullptr);
  right_ = std::move(items);
  changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
  hidesBackButton_ = hides;
  changed();
}

void NavigationItem::setBackBarButtonItem(BarButtonItemPtr item) {
  backItem_ = std::move(item);
  changed();
}

NavigationItem::ObserverId NavigationItem::addObserver(Observer observer) {
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void NavigationItem::removeObserver(ObserverId id) {
  std::erase_if(observers_, [id](auto& o) { return o.first == id; });
}

void NavigationItem::changed() {
  // An observer may remove itself (or another) while we run: walk a copy.
  auto observers = observers_;
  for (auto& [id, observer] : observers) {
    bool live = std::any_of(observers_.begin(), observers_.end(), [id = id](auto& o) { return o.first == id; });
    if (live) observer(*this);
  }
}

}  // namespace ui
