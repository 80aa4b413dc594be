#include "UIKit/Views/PickerView.h"

#include "UIKit/ColorContrast.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kBandSideInset = 8;
constexpr double kBandCornerRadius = 8;
// Rows far from the band fade, as on a drum seen edge-on.
constexpr double kFarthestRowAlpha = 0.35;
constexpr double kFadeStep = 0.05;

// What the rows are drawn on: the nearest solid fill behind the wheel, else the window's white.
Color groundUnder(const View& view) {
  for (const View* v = &view; v; v = v->superview().get())
    if (v->backgroundColor().alpha >= 0.95) return v->backgroundColor();
  return Color::white(1);
}

bool isBold(const Font& font) { return font.weight == FontWeight::Semibold || font.weight == FontWeight::Bold; }

// A row a user picks from must still read: its fade stops at the faintest alpha at which every
// colour it draws in keeps the contrast its size needs on `ground`.
double faintestReadableAlpha(const Label& label, const Color& ground) {
  const auto needs = [](const Font& font) { return requiredTextContrast(font.pointSize, isBold(font)); };
  const auto faded = [](const Color& c, double alpha) { return c.withAlpha(c.alpha * alpha); };
  const auto reads = [&](double alpha) {
    const auto& attributed = label.attributedText();
    if (!attributed) return contrastRatio(faded(label.textColor(), alpha), ground) >= needs(label.font());
    for (const auto& run : attributed->runs()) {
      const Color ink = run.attributes.foregroundColor.value_or(label.textColor());
      if (contrastRatio(faded(ink, alpha), ground) < needs(run.attributes.font.value_or(label.font()))) return false;
    }
    return true;
  };
  for (double alpha = kFarthestRowAlpha; alpha < 1; alpha += kFadeStep)
    if (reads(alpha)) return alpha;
  return 1;
}

}  // namespace

// One wheel: a vertical scroll view whose content is its rows, inset so that the first and last
// row can sit in the band. Only the rows in sight have labels; they are reused as it turns.
class PickerView::Wheel : public ScrollView {
 public:
  Wheel(PickerView& owner, int component) : owner_(&owner), component_(component) {
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setScrollsToTop(false);
    setAlwaysBounceVertical(true);
    // The band's own insets centre the rows; the safe area has no say in a wheel.
    setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::Never);
    setBackgroundColor(Color::clear());
  }

  int component() const { return component_; }
  int rows() const { return rows_; }
  int selected() const { return selected_; }
  // Set when the user turned the wheel, so that its rest is reported.
  bool userMotion = false;

  void setRows(int rows) {
    rows_ = std::max(0, rows);
    if (rows_ == 0) {
      selected_ = -1;
    } else {
      selected_ = std::clamp(selected_, 0, rows_ - 1);
    }
    // A wheel still turning keeps going over its new rows and reports where it stops.
    updateGeometry(!(isDragging() || isDecelerating()));
  }

  void updateGeometry(bool moveToSelected = true) {
    const double h = owner_->rowHeight_;
    const double inset = std::max(0.0, (bounds().height() - h) / 2);
    setContentInset({inset, 0, inset, 0});
    setContentSize({bounds().width(), rows_ * h});
    for (auto& label : labels_) label->removeFromSuperview();
    labels_.clear();
    if (moveToSelected && selected_ >= 0) setContentOffset(offsetForRow(selected_));
    placeRows();
  }

  Point offsetForRow(int row) const { return {0, row * owner_->rowHeight_ - contentInset().top}; }

  // The row nearest the band at `offsetY`.
  int rowAt(double offsetY) const {
    if (rows_ == 0) return -1;
    const double row = std::round((offsetY + contentInset().top) / owner_->rowHeight_);
    return std::clamp(static_cast<int>(row), 0, rows_ - 1);
  }

  bool isAligned() const {
    const int row = rowAt(contentOffset().y);
    return row < 0 || std::fabs(contentOffset().y - offsetForRow(row).y) < 0.5;
  }

  void select(int row, bool animated) {
    if (rows_ == 0) return;
    selected_ = std::clamp(row, 0, rows_ - 1);
    userMotion = false;
    setContentOffset(offsetForRow(selected_), animated);
  }

  // Turns to the row nearest the band; true when that needs an animation.
  bool align() {
    const Point target = offsetForRow(rowAt(contentOffset().y));
    if (std::fabs(target.y - contentOffset().y) < 0.5) return false;
    setContentOffset(target, true);
    return true;
  }

  void rest() {
    const bool reports = userMotion;
    userMotion = false;
    const int row = rowAt(contentOffset().y);
    if (row < 0) return;
    const bool changed = row != selected_;
    selected_ = row;
    placeRows();
    if (reports && changed) owner_->wheelCameToRest(component_, row);
  }

  void tapped(Point location) {
    if (rows_ == 0 || isDragging() || isDecelerating()) return;
    const int row = static_cast<int>(std::floor(location.y / owner_->rowHeight_));
    if (row < 0 || row >= rows_ || row == rowAt(contentOffset().y)) return;
    userMotion = true;
    setContentOffset(offsetForRow(row), true);
  }

  void refreshTitles() {
    const int centerRow = rowAt(contentOffset().y);
    for (auto& label : labels_) {
      const int row = static_cast<int>(label->tag());
      owner_->applyTitle(*label, row, component_, row == centerRow);
    }
    placeRows();
  }

  void restyle() {
    for (auto& label : labels_) label->setFont(owner_->font_);
    placeRows();
  }

  std::string titleOfRow(int row) { return row < 0 ? std::string() : owner_->titleFor(row, component_); }

  void layoutSubviews() override {
    ScrollView::layoutSubviews();
    if (bounds().size != laidOutSize_) {
      laidOutSize_ = bounds().size;
      updateGeometry();
    }
  }

 protected:
  void didScroll() override { placeRows(); }

 private:
  void placeRows() {
    const double h = owner_->rowHeight_;
    if (rows_ == 0 || h <= 0) return;
    const double top = contentOffset().y;
    const int first = std::max(0, static_cast<int>(std::floor(top / h)));
    const int last = std::min(rows_ - 1, static_cast<int>(std::floor((top + bounds().height()) / h)));
    std::vector<std::shared_ptr<Label>> free;
    std::vector<std::shared_ptr<Label>> kept;
    for (auto& label : labels_) {
      const auto row = label->tag();
      (row >= first && row <= last ? kept : free).push_back(label);
    }
    for (int row = first; row <= last; ++row) {
      auto it = std::find_if(kept.begin(), kept.end(), [row](const auto& l) { return l->tag() == row; });
      if (it != kept.end()) continue;
      std::shared_ptr<Label> label;
      if (!free.empty()) {
        label = free.back();
        free.pop_back();
      } else {
        label = std::make_shared<Label>();
        label->setFont(owner_->font_);
        label->setTextAlignment(TextAlignment::Center);
        label->setUserInteractionEnabled(false);
        addSubview(label);
      }
      label->setTag(row);
      owner_->applyTitle(*label, row, component_, row == rowAt(top));
      kept.push_back(label);
    }
    for (auto& label : free) label->removeFromSuperview();
    labels_ = std::move(kept);

    const double center = top + bounds().height() / 2;
    const int centerRow = rowAt(top);
    const double reach = std::max(h, bounds().height() / 2);
    const Color ground = groundUnder(*this);
    for (auto& label : labels_) {
      const int row = static_cast<int>(label->tag());
      label->setFrame({{0, row * h}, {bounds().width(), h}});
      if (!label->attributedText()) {
        const Color base = row == centerRow ? owner_->selectedTextColor_ : owner_->textColor_;
        const Font& font = label->font();
        label->setTextColor(darkenedToContrast(base, ground, requiredTextContrast(font.pointSize, isBold(font))));
      }
      const double distance = std::fabs((row + 0.5) * h - center) / reach;
      const double floor = std::max(kFarthestRowAlpha, faintestReadableAlpha(*label, ground));
      label->setAlpha(std::max(floor, 1 - distance * (1 - floor)));
    }
  }

  PickerView* owner_;  // the picker owns its wheels
  int component_;
  int rows_ = 0;
  int selected_ = 0;
  Size laidOutSize_;
  std::vector<std::shared_ptr<Label>> labels_;
};

// Snaps each flick to a row and reports the row a wheel comes to rest on.
class PickerView::WheelDelegate : public ScrollViewDelegate {
 public:
  void scrollViewWillBeginDragging(ScrollView& scroll) override { wheel(scroll).userMotion = true; }

  void scrollViewWillEndDragging(ScrollView& scroll, Point, Point& target) override {
    auto& w = wheel(scroll);
    target.y = w.offsetForRow(w.rowAt(target.y)).y;
  }

  void scrollViewDidEndDragging(ScrollView& scroll, bool willDecelerate) override {
    if (!willDecelerate) settle(wheel(scroll));
  }
  void scrollViewDidEndDecelerating(ScrollView& scroll) override { settle(wheel(scroll)); }
  void scrollViewDidEndScrollingAnimation(ScrollView& scroll) override { wheel(scroll).rest(); }

 private:
  static Wheel& wheel(ScrollView& scroll) { return static_cast<Wheel&>(scroll); }
  static void settle(Wheel& w) {
    if (!w.align()) w.rest();
  }
};

PickerView::PickerView() { setUp(); }

PickerView::PickerView(const Rect& frame) : View(frame) { setUp(); }

PickerView::~PickerView() = default;

void PickerView::setUp() {
  font_ = Font::systemFont(18);
  textColor_ = Color::rgb255(153, 153, 153);
  selectedTextColor_ = Color::rgb255(51, 51, 51);
  setClipsToBounds(true);
  band_ = std::make_shared<View>();
  band_->setBackgroundColor(Color::rgb255(242, 242, 242));
  band_->setCornerRadius(kBandCornerRadius);
  band_->setUserInteractionEnabled(false);
}

// A view takes subviews only once a shared_ptr holds it, so the band joins with the first wheels.
void PickerView::attachBand() {
  if (!band_->superview()) insertSubview(band_, 0);
}

// Data ---

void PickerView::setDataSource(const std::shared_ptr<PickerViewDataSource>& source) {
  dataSource_ = source;
  reloadAllComponents();
}

void PickerView::setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) {
  delegate_ = delegate;
  reloadAllComponents();
}

void PickerView::reloadAllComponents() {
  rebuildWheels();
  for (int c = 0; c < numberOfComponents(); ++c) reloadComponent(c);
  setNeedsLayout();
}

void PickerView::reloadComponent(int component) {
  if (component < 0 || component >= numberOfComponents()) return;
  auto source = dataSource_.lock();
  wheels_[component]->setRows(source ? source->numberOfRowsInComponent(*this, component) : 0);
}

int PickerView::numberOfRowsInComponent(int component) const {
  if (component < 0 || component >= numberOfComponents()) return 0;
  return wheels_[component]->rows();
}

void PickerView::rebuildWheels() {
  attachBand();
  auto source = dataSource_.lock();
  const int count = source ? std::max(0, source->numberOfComponentsInPickerView(*this)) : 0;
  if (count == numberOfComponents()) return;
  for (auto& w : wheels_) w->removeFromSuperview();
  wheels_.clear();
  static const auto sharedDelegate = std::make_shared<WheelDelegate>();
  for (int c = 0; c < count; ++c) {
    auto wheel = std::make_shared<Wheel>(*this, c);
    wheel->setDelegate(sharedDelegate);
    std::weak_ptr<Wheel> weak = wheel;
    auto tap = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer& g) {
      if (g.state() != GestureRecognizerState::Ended) return;
      if (auto w = weak.lock()) w->tapped(g.locationInView(w.get()));
    });
    wheel->addGestureRecognizer(tap);
    addSubview(wheel);
    wheels_.push_back(std::move(wheel));
  }
}

std::string PickerView::titleFor(int row, int component) {
  auto delegate = delegate_.lock();
  return delegate ? delegate->titleForRow(*this, row, component) : std::string();
}

void PickerView::applyTitle(Label& label, int row, int component, bool selected) {
  auto delegate = delegate_.lock();
  if (auto styled = delegate ? delegate->attributedTitleForRow(*this, row, component) : std::nullopt) {
    label.setAttributedText(*styled);
    return;
  }
  label.setText(titleFor(row, component));
  label.setFont(font_);
  label.setTextColor(selected ? selectedTextColor_ : textColor_);
}

void PickerView::wheelCameToRest(int component, int row) {
  if (auto delegate = delegate_.lock()) delegate->didSelectRow(*this, row, component);
}

// Selection ---

int PickerView::selectedRowInComponent(int component) const {
  if (component < 0 || component >= numberOfComponents()) return -1;
  return wheels_[component]->selected();
}

void PickerView::selectRow(int row, int component, bool animated) {
  if (component < 0 || component >= numberOfComponents()) return;
  wheels_[component]->select(row, animated);
}

std::string PickerView::titleOfSelectedRowInComponent(int component) const {
  if (component < 0 || component >= numberOfComponents()) return {};
  return wheels_[component]->titleOfRow(wheels_[component]->selected());
}

bool PickerView::isMoving() const {
  return std::any_of(wheels_.begin(), wheels_.end(),
                     [](const auto& w) { return w->isTracking() || w->isDragging() || w->isDecelerating(); });
}

// Look ---

void PickerView::setRowHeight(double height) {
  if (height <= 0 || height == rowHeight_) return;
  rowHeight_ = height;
  for (auto& w : wheels_) w->updateGeometry();
  setNeedsLayout();
}

void PickerView::setFont(const Font& font) {
  font_ = font;
  for (auto& w : wheels_) w->restyle();
}

void PickerView::setTextColor(const Color& color) {
  textColor_ = color;
  for (auto& w : wheels_) w->refreshTitles();
}

void PickerView::setSelectedTextColor(const Color& color) {
  selectedTextColor_ = color;
  for (auto& w : wheels_) w->refreshTitles();
}

// Geometry ---

Rect PickerView::frameOfComponent(int component) const {
  if (component < 0 || component >= numberOfComponents()) return {};
  return wheels_[component]->View::frame();
}

Rect PickerView::selectionBandFrame() const {
  const double y = (bounds().height() - rowHeight_) / 2;
  return {{kBandSideInset, y}, {std::max(0.0, bounds().width() - 2 * kBandSideInset), rowHeight_}};
}

std::shared_ptr<ScrollView> PickerView::wheelOfComponent(int component) const {
  if (component < 0 || component >= numberOfComponents()) return nullptr;
  return wheels_[component];
}

void PickerView::placeWheels() {
  const int count = numberOfComponents();
  if (count == 0) return;
  auto delegate = delegate_.lock();
  std::vector<double> widths(count, 0);
  double fixed = 0;
  int flexible = 0;
  for (int c = 0; c < count; ++c) {
    widths[c] = delegate ? delegate->widthForComponent(*const_cast<PickerView*>(this), c) : 0;
    if (widths[c] > 0) {
      fixed += widths[c];
    } else {
      ++flexible;
    }
  }
  const double inner = std::max(0.0, bounds().width() - 2 * kBandSideInset);
  const double share = flexible ? std::max(0.0, inner - fixed) / flexible : 0;
  double total = 0;
  for (auto& w : widths) total += (w = w > 0 ? w : share);
  double x = (bounds().width() - total) / 2;
  for (int c = 0; c < count; ++c) {
    wheels_[c]->setFrame({{x, 0}, {widths[c], bounds().height()}});
    x += widths[c];
  }
}

void PickerView::layoutSubviews() {
  View::layoutSubviews();
  attachBand();
  band_->setFrame(selectionBandFrame());
  placeWheels();
}

Size PickerView::sizeThatFits(Size size) const { return {size.width, kDefaultHeight}; }

}  // namespace ui
