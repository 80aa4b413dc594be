#include "UIKit/Views/TabBar.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"

#include <algorithm>

namespace ui {

namespace {

const Color kDefaultBarColor = Color::rgb255(248, 248, 248);
const Color kDefaultShadowColor = Color::rgba(0, 0, 0, 0.3);
const Color kBadgeRed = Color::rgb255(255, 59, 48);
constexpr double kDotSize = 8;
constexpr double kBadgeHeight = 18;

}  // namespace

// Item view ------------------------------------------------------------------------------------

std::shared_ptr<TabBar::ItemView> TabBar::ItemView::create() {
  std::shared_ptr<ItemView> view(new ItemView());
  view->setUp();
  return view;
}

void TabBar::ItemView::setUp() {
  image_ = std::make_shared<ImageView>();
  image_->setContentMode(ContentMode::Center);
  image_->setUserInteractionEnabled(false);
  addSubview(image_);
  title_ = std::make_shared<Label>();
  title_->setFont(Font::systemFont(10, FontWeight::Medium));
  title_->setTextAlignment(TextAlignment::Center);
  title_->setUserInteractionEnabled(false);
  addSubview(title_);
  badge_ = std::make_shared<Label>();
  badge_->setFont(Font::systemFont(13));
  badge_->setTextColor(Color::whiteColor());
  badge_->setTextAlignment(TextAlignment::Center);
  badge_->setClipsToBounds(true);
  badge_->setHidden(true);
  addSubview(badge_);
  dot_ = std::make_shared<View>();
  dot_->setCornerRadius(kDotSize / 2);
  dot_->setHidden(true);
  addSubview(dot_);
}

void TabBar::ItemView::layoutSubviews() {
  Control::layoutSubviews();
  double w = bounds().size.width;
  Size imageSize = image_->image() ? image_->image()->size() : Size{0, 0};
  imageSize.width = std::min(imageSize.width, w);
  imageSize.height = std::min(imageSize.height, 30.0);
  bool hasTitle = !title_->text().empty();
  double imageCenterY = hasTitle ? 18 : kTabBarHeight / 2;
  Rect imageFrame{(w - imageSize.width) / 2, imageCenterY - imageSize.height / 2, imageSize.width, imageSize.height};
  image_->setFrame(imageFrame);
  Size t = title_->sizeThatFits({w, 0});
  title_->setFrame({0, 34, w, t.height});

  // Badges hang off the image's top right corner.
  Size b = badge_->sizeThatFits({0, 0});
  double badgeWidth = std::max(kBadgeHeight, b.width + 10);
  badge_->setFrame({imageFrame.maxX() - 6, imageFrame.minY() - 4, badgeWidth, kBadgeHeight});
  badge_->setCornerRadius(kBadgeHeight / 2);
  dot_->setFrame({imageFrame.maxX() - kDotSize / 2, imageFrame.minY() - kDotSize / 2 + 2, kDotSize, kDotSize});
}

// Bar ------------------------------------------------------------------------------------------

std::shared_ptr<TabBar> TabBar::create() {
  std::shared_ptr<TabBar> bar(new TabBar());
  bar->setUp();
  return bar;
}

void TabBar::setUp() {
  background_ = std::make_shared<ImageView>();
  background_->setContentMode(ContentMode::ScaleToFill);
  background_->setUserInteractionEnabled(false);
  addSubview(background_);
  shadow_ = std::make_shared<ImageView>();
  shadow_->setContentMode(ContentMode::ScaleToFill);
  shadow_->setUserInteractionEnabled(false);
  addSubview(shadow_);
  refreshItems();
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
  for (auto& item : items_) item->setChangeHandler(nullptr);
  std::erase(items, nullptr);
  items_ = std::move(items);
  if (selected_ && *selected_ >= items_.size()) selected_.reset();
  auto weak = foundation::weakSelf(this);
  for (auto& item : items_)
    item->setChangeHandler([weak] {
      if (auto bar = weak.lock()) bar->refreshItems();
    });
  rebuild();
}

std::shared_ptr<TabBarItem> TabBar::selectedItem() const { return selected_ ? items_[*selected_] : nullptr; }

void TabBar::setSelectedIndex(std::optional<size_t> index) {
  if (index && *index >= items_.size()) index.reset();
  selected_ = index;
  refreshItems();
}

void TabBar::rebuild() {
  for (auto& v : itemViews_) v->removeFromSuperview();
  itemViews_.clear();
  auto weak = foundation::weakSelf(this);
  for (size_t i = 0; i < items_.size(); ++i) {
    auto view = ItemView::create();
    view->addTarget(
        [weak, i](Control&, ControlEvent) {
          auto bar = weak.lock();
          if (bar && bar->onTap_ && i < bar->items_.size() && bar->items_[i]->isEnabled()) bar->onTap_(i);
        },
        ControlEventTouchUpInside);
    addSubview(view);
    itemViews_.push_back(view);
  }
  refreshItems();
  setNeedsLayout();
}

void TabBar::refreshItems() {
  const TabBarAppearance* look = standard_ ? &*standard_ : nullptr;
  background_->setBackgroundColor(look && look->backgroundColor ? *look->backgroundColor
                                                                : barTint_.value_or(kDefaultBarColor));
  background_->setImage(look ? look->backgroundImage : backgroundImage_);
  ImagePtr shadow = look ? look->shadowImage : shadowImage_;
  shadow_->setImage(shadow);
  shadow_->setBackgroundColor(shadow ? Color::clear() : kDefaultShadowColor);

  for (size_t i = 0; i < itemViews_.size(); ++i) {
    const TabBarItem& item = *items_[i];
    ItemView& view = *itemViews_[i];
    bool selected = selected_ == i;
    view.setSelected(selected);
    Color tint = selected ? tintColor() : unselectedTint_;
    ImagePtr image = selected && item.selectedImage() ? item.selectedImage() : item.image();
    // Tab images are tinted unless marked to keep their own colours.
    if (image && image->renderingMode() == ImageRenderingMode::Automatic)
      image = image->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
    view.imageView()->setImage(image);
    view.imageView()->setTintColor(tint);
    TextAttributes attributes;
    attributes.foregroundColor = tint;
    if (look) attributes = attributes.mergedWith(selected ? look->selectedTitleTextAttributes
                                                          : look->normalTitleTextAttributes);
    attributes = attributes.mergedWith(item.titleTextAttributes(ControlStateNormal));
    if (selected) attributes = attributes.mergedWith(item.titleTextAttributes(ControlStateSelected));
    view.titleLabel()->setText(item.title());
    view.titleLabel()->setTextColor(*attributes.foregroundColor);
    view.titleLabel()->setFont(attributes.font.value_or(Font::systemFont(10, FontWeight::Medium)));
    view.badgeView()->setHidden(!item.badgeValue());
    view.badgeView()->setText(item.badgeValue().value_or(""));
    view.badgeView()->setBackgroundColor(item.badgeColor().value_or(kBadgeRed));
    view.badgeDotView()->setHidden(!item.showsBadgeDot());
    view.badgeDotView()->setBackgroundColor(item.badgeDotColor());
    view.setEnabled(item.isEnabled());
    view.setNeedsLayout();
  }
}

void TabBar::setBarTintColor(std::optional<Color> c) {
  barTint_ = c;
  refreshItems();
}

void TabBar::setBackgroundImage(ImagePtr image) {
  backgroundImage_ = std::move(image);
  refreshItems();
}

void TabBar::setShadowImage(ImagePtr image) {
  shadowImage_ = std::move(image);
  refreshItems();
  setNeedsLayout();
}

void TabBar::setUnselectedItemTintColor(Color c) {
  unselectedTint_ = c;
  refreshItems();
}

void TabBar::setStandardAppearance(std::optional<TabBarAppearance> a) {
  standard_ = std::move(a);
  refreshItems();
  setNeedsLayout();
}

Size TabBar::sizeThatFits(Size size) const {
  return {size.width, kTabBarHeight + Screen::mainScreen().safeAreaInsets().bottom};
}

void TabBar::layoutSubviews() {
  View::layoutSubviews();
  Rect b = bounds();
  background_->setFrame(b);
  double line = shadow_->image() ? shadow_->image()->size().height : 1 / Screen::mainScreen().scale();
  shadow_->setFrame({0, -line, b.size.width, line});
  if (itemViews_.empty()) return;
  double width = b.size.width / double(itemViews_.size());
  for (size_t i = 0; i < itemViews_.size(); ++i)
    itemViews_[i]->setFrame({width * double(i), 0, width, std::min(kTabBarHeight, b.size.height)});
}

}  // namespace ui
