#include "UIKit/Views/PagingTitleBar.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Lists/PagingListContainerView.h"
#include "UIKit/Views/StripOffset.h"

#include <algorithm>
#include <cmath>

namespace ui {

PagingTitleCell::PagingTitleCell() {
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setTextAlignment(TextAlignment::Center);
}

void PagingTitleCell::reloadData(const std::shared_ptr<PagingTitleCellModel>& model) {
  model_ = model;
  if (!model) return;
  if (!titleLabel_->superview()) addSubview(titleLabel_);
  titleLabel_->setText(model->title);
  titleLabel_->setTextColor(model->selected ? model->titleSelectedColor : model->titleColor);
  titleLabel_->setFont(model->selected ? model->titleSelectedFont : model->titleFont);
  setNeedsLayout();
}

void PagingTitleCell::layoutSubviews() {
  Control::layoutSubviews();
  if (titleLabel_->superview().get() == this) titleLabel_->setFrame(bounds().offsetBy(0, -titleLift_));
}

void PagingTitleCell::setTitleLift(double lift) {
  if (lift == titleLift_) return;
  titleLift_ = lift;
  setNeedsLayout();
}

double PagingTitleCell::titleTextBottom() const {
  if (titleLabel_->superview().get() != this) return 0;
  const double h = bounds().height();
  return (h + titleLabel_->sizeThatFits({bounds().width(), 0}).height) / 2;
}

PagingTitleBar::PagingTitleBar(const Rect& frame) : View(frame) {}

void PagingTitleBar::setUp() {
  collection_ = std::make_shared<ScrollView>(bounds());
  collection_->setShowsHorizontalScrollIndicator(false);
  collection_->setAlwaysBounceVertical(false);
  collection_->setFadesTrailingEdge(true);
  addSubview(collection_);
  indicatorView_ = std::make_shared<View>();
  collection_->addSubview(indicatorView_);
}

void PagingTitleBar::setListContainer(const std::shared_ptr<PagingListContainerView>& container) {
  container_ = container;
  auto weak = foundation::weakSelf(this);
  if (container) {
    container->didScrollToIndex = [weak](int64_t index) {
      if (auto self = weak.lock()) self->selectItemAtIndex(index);
    };
    container->didScroll = [weak](double position) {
      if (auto self = weak.lock()) self->listContentDidScroll(position);
    };
  }
}

std::shared_ptr<PagingTitleCell> PagingTitleBar::preferredCell() const { return std::make_shared<PagingTitleCell>(); }

std::shared_ptr<PagingTitleCellModel> PagingTitleBar::preferredCellModel() const {
  return std::make_shared<PagingTitleCellModel>();
}

void PagingTitleBar::refreshCellModel(PagingTitleCellModel&, int64_t) {}
void PagingTitleBar::refreshSelectedCellModel(PagingTitleCellModel&, PagingTitleCellModel&) {}
void PagingTitleBar::refreshLeftToRightCellModel(PagingTitleCellModel&, PagingTitleCellModel&, double) {}

double PagingTitleBar::titleWidth(int64_t index) const {
  if (index < 0 || index >= int64_t(titles.size())) return 0;
  Label probe;
  probe.setText(titles[size_t(index)]);
  probe.setFont(index == selected_ ? titleSelectedFont : titleFont);
  return std::ceil(probe.sizeThatFits({1e6, 1e6}).width);
}

double PagingTitleBar::preferredCellWidth(int64_t index) const { return titleWidth(index); }

double PagingTitleBar::widthAt(int64_t index) const {
  if (cellWidth > 0) return cellWidth;
  return preferredCellWidth(index);
}

void PagingTitleBar::reloadData() {
  // Cells are reused by position; a reused one forgets what it showed.
  while (items_.size() > titles.size()) {
    items_.back()->removeFromSuperview();
    items_.pop_back();
  }
  for (auto& item : items_) item->prepareForReuse();
  models_.clear();
  if (selected_ >= int64_t(titles.size())) selected_ = 0;
  auto weak = foundation::weakSelf(this);
  for (size_t i = 0; i < titles.size(); ++i) {
    models_.push_back(preferredCellModel());
    if (i < items_.size()) continue;
    auto item = preferredCell();
    const int64_t index = int64_t(i);
    item->addTarget(
        [weak, index](Control&, ControlEvent) {
          if (auto self = weak.lock()) self->tapped(index);
        },
        ControlEventTouchUpInside);
    collection_->addSubview(item);
    items_.push_back(item);
  }
  collection_->setBackgroundColor(collectionBackgroundColor);
  for (size_t i = 0; i < items_.size(); ++i) {
    fillModel(int64_t(i));
    redraw(int64_t(i));
  }
  indicatorView_->setHidden(!indicator || items_.empty());
  if (indicator) indicatorView_->setBackgroundColor(indicator->color);
  revealSelected_ = true;
  setNeedsLayout();
}

void PagingTitleBar::boundsSizeChanged() {
  View::boundsSizeChanged();
  revealSelected_ = true;
}

void PagingTitleBar::fillModel(int64_t index) {
  auto& model = *models_[size_t(index)];
  model.title = titles[size_t(index)];
  model.titleColor = titleColor;
  model.titleSelectedColor = titleSelectedColor;
  model.titleFont = titleFont;
  model.titleSelectedFont = titleSelectedFont;
  model.selected = index == selected_;
  refreshCellModel(model, index);
}

void PagingTitleBar::redraw(int64_t index) { items_[size_t(index)]->reloadData(models_[size_t(index)]); }

void PagingTitleBar::reloadItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  fillModel(index);
  redraw(index);
  setNeedsLayout();
}

void PagingTitleBar::selectItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  const int64_t left = selected_;
  selected_ = index;
  if (left != index && left < int64_t(models_.size())) {
    models_[size_t(left)]->selected = false;
    models_[size_t(index)]->selected = true;
    refreshSelectedCellModel(*models_[size_t(left)], *models_[size_t(index)]);
    redraw(left);
    redraw(index);
  }
  revealSelected_ = true;
  setNeedsLayout();
  if (didSelectItemAtIndex) didSelectItemAtIndex(index);
}

void PagingTitleBar::listContentDidScroll(double position) {
  if (models_.size() < 2 || !std::isfinite(position)) return;
  const double clamped = std::clamp(position, 0.0, double(models_.size() - 1));
  const auto left = std::min<size_t>(size_t(std::floor(clamped)), models_.size() - 2);
  const double ratio = clamped - double(left);
  refreshLeftToRightCellModel(*models_[left], *models_[left + 1], ratio);
  items_[left]->reloadData(models_[left]);
  items_[left + 1]->reloadData(models_[left + 1]);
}

void PagingTitleBar::tapped(int64_t index) {
  if (auto container = container_.lock()) container->didClickSelectedItemAtIndex(index);
  selectItemAtIndex(index);
}

std::vector<double> PagingTitleBar::sharedWidths(double& gap) const {
  const double w = bounds().width();
  const size_t n = items_.size();
  std::vector<double> widths(n);
  double sum = 0;
  bool fitEvenly = true;
  for (size_t i = 0; i < n; ++i) {
    // The wider of the two fonts, so a title keeps its place when it is chosen.
    Label probe;
    probe.setText(titles[i]);
    probe.setFont(titleFont);
    double width = probe.sizeThatFits({1e6, 1e6}).width;
    probe.setFont(titleSelectedFont);
    widths[i] = std::ceil(std::max(width, probe.sizeThatFits({1e6, 1e6}).width));
    sum += widths[i];
    if (widths[i] + kMinimumGap > w / double(n)) fitEvenly = false;
  }
  gap = 0;
  if (fitEvenly) {
    for (auto& width : widths) width = w / double(n);
  } else {
    gap = std::max(kMinimumGap, (w - sum) / double(n + 1));
    // A short title's tab keeps a full touch target with its gap ("M1" beside "M5").
    for (auto& width : widths) width = std::max(width, kSmallestTouchTarget - gap);
  }
  return widths;
}

void PagingTitleBar::layoutSubviews() {
  View::layoutSubviews();
  collection_->setFrame(bounds());
  const double w = bounds().width(), h = bounds().height();
  const bool shared = cellWidth == kCellWidthShared;
  double gap = cellSpacing;
  const std::vector<double> shares = shared ? sharedWidths(gap) : std::vector<double>{};
  const double inset = shared ? gap : contentEdgeInset < 0 ? cellSpacing : contentEdgeInset;
  double x = inset;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) x += gap;
    const double width = shared ? shares[i] : widthAt(int64_t(i));
    items_[i]->setFrame({{x, 0}, {width, h}});
    x += width;
  }
  const double contentWidth = std::max(x + inset, w);
  collection_->setContentSize({contentWidth + endPadding_, h});
  if (items_.empty()) return;
  const Rect item = items_[size_t(selected_)]->frame();
  if (indicator) {
    // The line never runs through a title (a taller script's glyphs reach lower): it drops
    // toward the bar's edge, and where the bar is too short for both the titles move up.
    double textBottom = 0;
    for (const auto& cell : items_) {
      cell->layoutIfNeeded();
      textBottom = std::max(textBottom, cell->titleTextBottom());
    }
    const double clear = std::ceil(textBottom) + 1;
    double top = h - indicator->height - indicator->verticalMargin;
    if (top < clear) top = std::min(clear, h - indicator->height);
    const double lift = std::max(0.0, clear - top);
    for (const auto& cell : items_) cell->setTitleLift(lift);
    indicatorView_->setFrame({{item.midX() - indicator->width / 2, top}, {indicator->width, indicator->height}});
    collection_->bringSubviewToFront(*indicatorView_);
  }
  // The chosen title comes to the middle as far as the row allows, no title cut at the row's start.
  if (revealSelected_ && !collection_->isDragging() && w > 0) {
    revealSelected_ = false;
    std::vector<Rect> frames;
    for (const auto& cell : items_) frames.push_back(cell->frame());
    const StripRest rest = stripRestShowing(frames, size_t(selected_), w, contentWidth);
    endPadding_ = rest.contentWidth - contentWidth;
    collection_->setContentSize({rest.contentWidth, h});
    collection_->setContentOffset({rest.offset, 0});
  }
}

}  // namespace ui
