#include "UIKit/Views/TabBarItem.h"

namespace ui {

void TabBarItem::setTitle(std::string t) {
  title_ = std::move(t);
  changed();
}

void TabBarItem::setImage(ImagePtr i) {
  image_ = std::move(i);
  changed();
}

void TabBarItem::setSelectedImage(ImagePtr i) {
  selectedImage_ = std::move(i);
  changed();
}

TextAttributes TabBarItem::titleTextAttributes(uint8_t state) const {
  auto it = titleAttributes_.find(state);
  return it == titleAttributes_.end() ? TextAttributes{} : it->second;
}

void TabBarItem::setTitleTextAttributes(TextAttributes a, uint8_t state) {
  titleAttributes_[state] = std::move(a);
  changed();
}

void TabBarItem::setEnabled(bool e) {
  enabled_ = e;
  changed();
}

void TabBarItem::setBadgeValue(std::optional<std::string> v) {
  badgeValue_ = std::move(v);
  changed();
}

void TabBarItem::setBadgeColor(std::optional<Color> c) {
  badgeColor_ = c;
  changed();
}

void TabBarItem::setShowsBadgeDot(bool shows) {
  showsDot_ = shows;
  changed();
}

void TabBarItem::setBadgeDotColor(Color c) {
  dotColor_ = c;
  changed();
}

}  // namespace ui
