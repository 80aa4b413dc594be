#include "UIKit/Views/NavigationBar.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Application/Screen.h"

#include <cairo.h>

#include <algorithm>

namespace ui {

namespace {

constexpr double kEdgeMargin = 16;
constexpr double kItemSpacing = 8;
const Color kDefaultBarColor = Color::rgb255(248, 248, 248);
const Color kDefaultShadowColor = Color::rgba(0, 0, 0, 0.3);

// The back chevron as a template image, drawn once.
ImagePtr backIndicatorImage() {
  static ImagePtr image = [] {
    const double scale = 3, w = 13, h = 21;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w * scale), int(h * scale));
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, scale, scale);
    {
      Canvas canvas(cr);
      canvas.setStrokeColor(Color::black());
      canvas.setLineWidth(3);
      canvas.setLineCap(LineCap::Round);
      canvas.setLineJoin(LineJoin::Round);
      Path chevron;
      chevron.moveTo({10.5, 2}).lineTo({2.5, 10.5}).lineTo({10.5, 19});
      canvas.stroke(chevron);
    }
    cairo_destroy(cr);
    ImagePtr made = Image::fromSurface(s, scale)->withRenderingMode(ImageRenderingMode::AlwaysTemplate);
    cairo_surface_destroy(s);
    return made;
  }();
  return image;
}

Size fittedSize(View& view) {
  Size s = view.bounds().size;
  if (s.width > 0 && s.height > 0) return s;
  Size intrinsic = view.intrinsicContentSize();
  if (intrinsic.width >= 0 && intrinsic.height >= 0) return intrinsic;
  return view.sizeThatFits({0, 0});
}

}  // namespace

std::shared_ptr<NavigationBar> NavigationBar::create() {
  std::shared_ptr<NavigationBar> bar(new NavigationBar());
  bar->setUp();
  return bar;
}

void NavigationBar::setUp() {
  background_ = std::make_shared<ImageView>();
  background_->setContentMode(ContentMode::ScaleToFill);
  background_->setUserInteractionEnabled(false);
  addSubview(background_);
  shadow_ = std::make_shared<View>();
  shadow_->setUserInteractionEnabled(false);
  addSubview(shadow_);
  shadowImageView_ = std::make_shared<ImageView>();
  shadowImageView_->setContentMode(ContentMode::ScaleToFill);
  shadow_->addSubview(shadowImageView_);

  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setTextAlignment(TextAlignment::Center);
  addSubview(titleLabel_);

  backButton_ = std::make_shared<Button>();
  backButton_->setImage(backIndicatorImage());
  backButton_->setAccessibilityLabel("Back");  // what a screen reader says for the bare arrow
  backButton_->setAccessibilityIdentifier("Back");
  backButton_->setTitleEdgeInsets({0, 6, 0, -6});
  backButton_->setHidden(true);
  addSubview(backButton_);

  titleAttributes_.font = Font::systemFont(17, FontWeight::Semibold);
  titleAttributes_.foregroundColor = Color::black();
  refreshLook();
}

NavigationBar::~NavigationBar() {
  // The items outlive the bar (their controllers own them): leave no observer behind.
  for (auto& [weak, id] : observed_)
    if (auto item = weak.lock()) item->removeObserver(id);
}

// Items ------------------------------------------------------------------------------------

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
  return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
  std::erase(items, nullptr);
  items_ = std::move(items);
  observeTopItems();
  rebuildContent();
}

void NavigationBar::pushItem(std::shared_ptr<NavigationItem> item) {
  if (!item) return;
  items_.push_back(std::move(item));
  observeTopItems();
  rebuildContent();
}

void NavigationBar::popItem() {
  if (items_.empty()) return;
  items_.pop_back();
  observeTopItems();
  rebuildContent();
}

void NavigationBar::observeTopItems() {
  for (auto& [weak, id] : observed_)
    if (auto item = weak.lock()) item->removeObserver(id);
  observed_.clear();
  // The top item's content and the back item's title both show.
  for (auto& item : {topItem(), backItem()}) {
    if (!item) continue;
    auto id = item->addObserver([this](NavigationItem&) { rebuildContent(); });
    observed_.emplace_back(item, id);
  }
}

ViewPtr NavigationBar::viewForItem(const BarButtonItemPtr& item) {
  if (item->customView()) return item->customView();
  auto button = std::make_shared<Button>();
  if (item->image()) button->setImage(item->image()->withRenderingMode(ImageRenderingMode::AlwaysTemplate));
  if (!item->accessibilityLabel().empty()) button->setAccessibilityLabel(item->accessibilityLabel());
  if (!item->title().empty()) {
    button->setTitle(item->title());
    button->setTitleColor(tintColor());
    button->titleLabel()->setFont(Font::systemFont(17));
  }
  button->setEnabled(item->isEnabled());
  std::weak_ptr<BarButtonItem> weak = item;
  button->addTarget(
      [weak](Control&, ControlEvent) {
        if (auto i = weak.lock()) i->trigger();
      },
      ControlEventTouchUpInside);
  return button;
}

void NavigationBar::rebuildContent() {
  for (auto& v : leftViews_) v->removeFromSuperview();
  for (auto& v : rightViews_) v->removeFromSuperview();
  if (titleView_) titleView_->removeFromSuperview();
  leftViews_.clear();
  rightViews_.clear();
  titleView_.reset();

  auto top = topItem();
  auto back = backItem();
  if (top) {
    for (auto& item : top->leftBarButtonItems()) leftViews_.push_back(viewForItem(item));
    for (auto& item : top->rightBarButtonItems()) rightViews_.push_back(viewForItem(item));
    titleView_ = top->titleView();
  }
  for (auto& v : leftViews_) addSubview(v);
  for (auto& v : rightViews_) addSubview(v);
  if (titleView_) addSubview(titleView_);

  titleLabel_->setText(top && top->title() ? *top->title() : std::string());
  titleLabel_->setHidden(titleView_ != nullptr);

  if (!backTargetAdded_) {
    // Added here rather than at construction, where the bar can not hand out a weak reference.
    backTargetAdded_ = true;
    auto weak = foundation::weakSelf(this);
    backButton_->addTarget(
        [weak](Control&, ControlEvent) {
          if (auto bar = weak.lock()) bar->backButtonTapped();
        },
        ControlEventTouchUpInside);
  }
  bool showBack = back && top && !top->hidesBackButton() && top->leftBarButtonItems().empty();
  backButton_->setHidden(!showBack);
  if (showBack) {
    std::string title = back->backBarButtonItem() ? back->backBarButtonItem()->title() : back->title().value_or("Back");
    backButton_->setTitle(title.empty() ? std::nullopt : std::optional<std::string>(title));
  }
  refreshLook();
  setNeedsLayout();
}

// Look -----------------------------------------------------------------------------------------

void NavigationBar::setBarTintColor(std::optional<Color> c) {
  barTint_ = c;
  refreshLook();
}

void NavigationBar::setBackgroundImage(ImagePtr image) {
  backgroundImage_ = std::move(image);
  refreshLook();
}

void NavigationBar::setShadowImage(ImagePtr image) {
  shadowImage_ = std::move(image);
  refreshLook();
  setNeedsLayout();
}

void NavigationBar::setTitleTextAttributes(TextAttributes a) {
  titleAttributes_ = std::move(a);
  refreshLook();
}

void NavigationBar::setTranslucent(bool t) {
  translucent_ = t;
  refreshLook();
}

void NavigationBar::setStandardAppearance(std::optional<NavigationBarAppearance> a) {
  standard_ = std::move(a);
  refreshLook();
  setNeedsLayout();
}

Color NavigationBar::effectiveBackgroundColor() const {
  if (standard_ && standard_->backgroundColor) return *standard_->backgroundColor;
  Color c = barTint_.value_or(kDefaultBarColor);
  // A translucent bar lets a little of what scrolls beneath show through.
  if (translucent_ && !barTint_) c.alpha = 0.94;
  return c;
}

void NavigationBar::refreshLook() {
  background_->setBackgroundColor(effectiveBackgroundColor());
  background_->setImage(standard_ ? standard_->backgroundImage : backgroundImage_);

  ImagePtr shadowImage = standard_ ? standard_->shadowImage : shadowImage_;
  shadowImageView_->setImage(shadowImage);
  Color line = standard_ && standard_->shadowColor ? *standard_->shadowColor : kDefaultShadowColor;
  shadow_->setBackgroundColor(shadowImage ? Color::clear() : line);

  TextAttributes attributes = titleAttributes_;
  if (standard_) attributes = attributes.mergedWith(standard_->titleTextAttributes);
  if (attributes.font) titleLabel_->setFont(*attributes.font);
  if (attributes.foregroundColor) titleLabel_->setTextColor(*attributes.foregroundColor);
  backButton_->setTitleColor(tintColor());
  backButton_->titleLabel()->setFont(Font::systemFont(17));
}

// Layout -------------------------------------------------------------------------------------------

Size NavigationBar::sizeThatFits(Size size) const { return {size.width, kNavigationBarHeight}; }

void NavigationBar::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  // The background reaches up behind the status bar above the bar.
  double above = std::max(0.0, frame().minY());
  background_->setFrame({0, -above, b.size.width, b.size.height + above});
  ImagePtr shadowImage = shadowImageView_->image();
  double lineHeight = shadowImage ? shadowImage->size().height : 1 / Screen::mainScreen().scale();
  shadow_->setFrame({0, b.size.height, b.size.width, lineHeight});
  shadowImageView_->setFrame(shadow_->bounds());

  double left = kEdgeMargin;
  if (!backButton_->isHidden()) {
    Size s = backButton_->sizeThatFits({0, 0});
    double width = std::max(s.width + 6, 44.0);
    backButton_->setFrame({8, (b.size.height - 44) / 2, width, 44});
    left = backButton_->frame().maxX() + kItemSpacing;
  }
  for (auto& v : leftViews_) {
    Size s = fittedSize(*v);
    v->setFrame({left, (b.size.height - s.height) / 2, s.width, s.height});
    left += s.width + kItemSpacing;
  }
  // Icons narrower than a touch target stand far enough apart that each one's widened touch
  // area, half of each gap beside it, reaches 44 points, as far as the left items leave room.
  std::vector<Size> sizes;
  for (auto& v : rightViews_) sizes.push_back(fittedSize(*v));
  std::vector<double> extra(sizes.size(), 0);  // beyond the usual spacing, before item i
  double needed = 0, wanted = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    needed += sizes[i].width + (i > 0 ? kItemSpacing : 0);
    if (i > 0) extra[i] = std::max(0.0, kSmallestTouchTarget - std::min(sizes[i - 1].width, sizes[i].width) - kItemSpacing);
    wanted += extra[i];
  }
  const double spare = std::max(0.0, b.size.width - kEdgeMargin - left - kItemSpacing - needed);
  const double share = wanted > 0 ? std::min(1.0, spare / wanted) : 0;
  double right = b.size.width - kEdgeMargin;
  for (size_t i = 0; i < rightViews_.size(); ++i) {
    if (i > 0) right -= kItemSpacing + extra[i] * share;
    right -= sizes[i].width;
    rightViews_[i]->setFrame({right, (b.size.height - sizes[i].height) / 2, sizes[i].width, sizes[i].height});
  }
  if (!rightViews_.empty()) right -= kItemSpacing;

  // The title sits centred on the bar when it fits between the items, else in the room left.
  double room = std::max(0.0, right - left);
  View& title = titleView_ ? *titleView_ : static_cast<View&>(*titleLabel_);
  Size s = titleView_ ? fittedSize(*titleView_) : titleLabel_->sizeThatFits({0, 0});
  double width = std::min(s.width, room);
  double height = titleView_ ? std::min(s.height, b.size.height) : s.height;
  double x = (b.size.width - width) / 2;
  x = std::clamp(x, left, std::max(left, right - width));
  title.setFrame({x, (b.size.height - height) / 2, width, height});
}

void NavigationBar::backButtonTapped() {
  auto top = topItem();
  if (!top || !backItem()) return;
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (delegate->navigationBarShouldPopItem(*this, *top)) delegate->navigationBarDidRequestPop(*this);
}

}  // namespace ui
