#include "UIKit/Views/Button.h"

#include <cmath>

namespace ui {

Button::Button() = default;

Button::Button(const Rect& frame) : Control(frame) {}

template <class T>
const T* Button::lookup(const std::map<uint8_t, T>& table, uint8_t state) {
  if (auto it = table.find(state); it != table.end()) return &it->second;
  // Selected and highlighted together fall back to selected, everything else to normal.
  if ((state & ControlStateSelected) && !(state & ControlStateDisabled))
    if (auto it = table.find(ControlStateSelected); it != table.end()) return &it->second;
  if (auto it = table.find(ControlStateNormal); it != table.end()) return &it->second;
  return nullptr;
}

namespace {
template <class Map, class V>
void put(Map& table, uint8_t state, std::optional<V> value) {
  if (value) table[state] = std::move(*value);
  else table.erase(state);
}
}  // namespace

void Button::setTitle(std::optional<std::string> title, uint8_t state) {
  put(titles_, state, std::move(title));
  refresh();
}

void Button::setAttributedTitle(std::optional<AttributedString> title, uint8_t state) {
  put(attributedTitles_, state, std::move(title));
  refresh();
}

void Button::setTitleColor(std::optional<Color> color, uint8_t state) {
  put(titleColors_, state, color);
  refresh();
}

void Button::setImage(ImagePtr image, uint8_t state) {
  put(images_, state, image ? std::optional(image) : std::nullopt);
  refresh();
}

void Button::setBackgroundImage(ImagePtr image, uint8_t state) {
  put(backgrounds_, state, image ? std::optional(image) : std::nullopt);
  setNeedsDisplay();
}

std::optional<std::string> Button::titleForState(uint8_t state) const {
  if (auto* a = lookup(attributedTitles_, state)) return a->string();
  if (auto* t = lookup(titles_, state)) return *t;
  return std::nullopt;
}

ImagePtr Button::imageForState(uint8_t state) const {
  auto* i = lookup(images_, state);
  return i ? *i : nullptr;
}

ImagePtr Button::backgroundImageForState(uint8_t state) const {
  auto* i = lookup(backgrounds_, state);
  return i ? *i : nullptr;
}

Color Button::titleColorForState(uint8_t state) const {
  auto* c = lookup(titleColors_, state);
  return c ? *c : Color::whiteColor();
}

const std::shared_ptr<Label>& Button::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::systemFont(15));
    titleLabel_->setTextColor(titleColorForState(state()));
    addSubview(titleLabel_);
  }
  return titleLabel_;
}

const std::shared_ptr<ImageView>& Button::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ImageView>();
    imageView_->setContentMode(ContentMode::Center);
    addSubview(imageView_);
  }
  return imageView_;
}

void Button::setContentEdgeInsets(const EdgeInsets& e) {
  contentInsets_ = e;
  setNeedsLayout();
  invalidateIntrinsicContentSize();
}

void Button::setTitleEdgeInsets(const EdgeInsets& e) {
  titleInsets_ = e;
  setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& e) {
  imageInsets_ = e;
  setNeedsLayout();
}

void Button::stateChanged() { refresh(); }

void Button::refresh() {
  uint8_t s = state();
  bool hasTitle = lookup(attributedTitles_, s) || lookup(titles_, s);
  if (hasTitle || titleLabel_) {
    auto& label = titleLabel();
    if (auto* a = lookup(attributedTitles_, s)) label->setAttributedText(*a);
    else label->setText(hasTitle ? *lookup(titles_, s) : std::string());
    label->setTextColor(titleColorForState(s));
  }
  ImagePtr img = imageForState(s);
  if (img || imageView_) imageView()->setImage(img);
  invalidateIntrinsicContentSize();
  setNeedsLayout();
  setNeedsDisplay();
}

Size Button::titleSize() const {
  if (!titleLabel_ || titleLabel_->text().empty()) return {0, 0};
  return titleLabel_->sizeThatFits({0, 0});
}

Size Button::imageSize() const {
  if (!imageView_ || !imageView_->image()) return {0, 0};
  return imageView_->image()->size();
}

void Button::layoutSubviews() {
  Control::layoutSubviews();
  Rect content = bounds().inset(contentInsets_);
  Size is = imageSize(), ts = titleSize();
  const double room = std::max(0.0, content.size.width - is.width);
  // A title allowed more lines than one wraps within the room and takes its lines' height.
  if (ts.width > room && titleLabel_ && titleLabel_->numberOfLines() != 1) ts = titleLabel_->sizeThatFits({room, 0});
  ts.width = std::min(ts.width, room);
  ts.height = std::min(ts.height, content.size.height);
  auto hAlign = contentHorizontalAlignment();
  auto vAlign = contentVerticalAlignment();
  if (hAlign == ContentHorizontalAlignment::Fill) ts.width = std::max(0.0, content.size.width - is.width);
  double total = is.width + ts.width;
  double x = hAlign == ContentHorizontalAlignment::Left    ? content.minX()
             : hAlign == ContentHorizontalAlignment::Right ? content.maxX() - total
             : hAlign == ContentHorizontalAlignment::Fill  ? content.minX()
                                                           : content.minX() + (content.size.width - total) / 2;
  auto yFor = [&](double h) {
    switch (vAlign) {
      case ContentVerticalAlignment::Top: return content.minY();
      case ContentVerticalAlignment::Bottom: return content.maxY() - h;
      case ContentVerticalAlignment::Fill: return content.minY();
      default: return content.minY() + (content.size.height - h) / 2;
    }
  };
  if (vAlign == ContentVerticalAlignment::Fill) ts.height = is.height = content.size.height;
  if (imageView_) imageView_->setFrame(Rect{x, yFor(is.height), is.width, is.height}.inset(imageInsets_));
  if (titleLabel_) titleLabel_->setFrame(Rect{x + is.width, yFor(ts.height), ts.width, ts.height}.inset(titleInsets_));
}

Size Button::sizeThatFits(Size) const {
  Size is = imageSize(), ts = titleSize();
  return {is.width + ts.width + contentInsets_.horizontal(), std::max(is.height, ts.height) + contentInsets_.vertical()};
}

Size Button::intrinsicContentSize() const { return sizeThatFits({0, 0}); }

void Button::draw(Canvas& canvas, const Rect& rect) {
  Control::draw(canvas, rect);
  ImagePtr bg = backgroundImageForState(state());
  auto drawn = bg ? canvas.drawImage(*bg, bounds()) : nullptr;
  shownBackground_ = window() ? std::move(drawn) : nullptr;  // a picture of a view off screen holds nothing
}

void Button::didMoveToWindow() {
  Control::didMoveToWindow();
  if (!window()) shownBackground_.reset();  // off screen: the cache may drop the decode
}

}  // namespace ui
