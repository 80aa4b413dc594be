#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <algorithm>

namespace {

ui::Size natural(ui::Label& label) {
  const ui::Size s = label.intrinsicContentSize();
  return {std::max(0.0, s.width), std::max(0.0, s.height)};
}

// The pair's labels: 14 points, shrinking to fit their width.
std::shared_ptr<ui::Label> pairLabel(const ui::Color& color, ui::TextAlignment alignment) {
  auto label = labelWithText("", ui::Font::systemFont(14), color, alignment);
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}

// Centred vertically in the view at x, `width` wide.
ui::Rect centredRow(const ui::View& in, ui::Label& label, double x, double width) {
  const double h = natural(label).height;
  return {{x, (in.bounds().height() - h) / 2}, {std::max(0.0, width), h}};
}

}  // namespace

const std::shared_ptr<OVApplicationTitleValueViewConfig>& OVTitleValueView::config() {
  if (!config_) {
    config_ = std::make_shared<OVApplicationTitleValueViewConfig>();
    config_->titleLabelWidhtPercent = 0.45;
    config_->titleLabelXpadding = 4;
    config_->valueLabelXpadding = 0;
  }
  return config_;
}

const std::shared_ptr<ui::Label>& OVTitleValueView::titleLabel() {
  if (!titleLabel_) titleLabel_ = pairLabel(OVApplicationThemeManager::sharedManager().subTitleColor, ui::TextAlignment::Left);
  return titleLabel_;
}

const std::shared_ptr<ui::Label>& OVTitleValueView::valueLabel() {
  if (!valueLabel_) valueLabel_ = pairLabel(OVApplicationThemeManager::sharedManager().titleColor, ui::TextAlignment::Right);
  return valueLabel_;
}

void OVTitleValueView::setupViews() {
  addSubview(titleLabel());
  addSubview(valueLabel());
  builtVertical_ = direction_ == 1;
  captionShare_ = config()->titleLabelWidhtPercent;
  captionPadding_ = config()->titleLabelXpadding;
  valuePadding_ = config()->valueLabelXpadding;
  if (builtVertical_) {
    titleLabel_->setTextAlignment(ui::TextAlignment::Center);
    valueLabel_->setTextAlignment(ui::TextAlignment::Center);
  }
  setNeedsLayout();
}

void OVTitleValueView::applyStyle(const std::string& title, const ui::Font& titleFont, const ui::Color& titleColor,
                                  ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
                                  const ui::Color& valueColor, ui::TextAlignment valueAlign) {
  setTitle(title, value);
  titleLabel_->setFont(titleFont);
  valueLabel_->setFont(valueFont);
  titleLabel_->setTextColor(titleColor);
  valueLabel_->setTextColor(valueColor);
  titleLabel_->setTextAlignment(titleAlign);
  valueLabel_->setTextAlignment(valueAlign);
}

void OVTitleValueView::setTitle(const std::string& title, const std::string& value) {
  titleLabel()->setText(title);
  valueLabel()->setText(value);
  setNeedsLayout();
}

void OVTitleValueView::setTitleLabelWidthPercent(double percent) {
  config()->titleLabelWidhtPercent = percent;
  if (direction_ == 0 && !builtVertical_ && percent >= 0) {
    captionShare_ = config_->titleLabelWidhtPercent;
    captionPadding_ = config_->titleLabelXpadding;
    setNeedsLayout();
  }
}

void OVTitleValueView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  if (builtVertical_) {
    titleLabel_->setFrame({{0, 0}, {b.width(), b.height() / 2}});
    valueLabel_->setFrame({{0, b.height() / 2}, {b.width(), b.height() / 2}});
    return;
  }
  titleLabel_->setFrame(centredRow(*this, *titleLabel_, captionPadding_, b.width() * captionShare_));
  const double x = titleLabel_->frame().maxX() + valuePadding_;
  valueLabel_->setFrame(centredRow(*this, *valueLabel_, x, b.width() - x));
}

// Spaced pair ---

void OVTitleValueNewView::setupViews() {
  OVTitleValueView::setupViews();
  builtSpacing_ = spacing_;
}

void OVTitleValueNewView::setSpacing(double spacing) {
  spacing_ = spacing;
  if (direction_ == 1) {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
  }
}

void OVTitleValueNewView::setTitleLabelWidthPercent(double percent) {
  // The spaced pair has no caption share; only the stored number changes.
  config()->titleLabelWidhtPercent = percent;
}

ui::Size OVTitleValueNewView::intrinsicContentSize() const {
  if (!builtVertical_) return OVTitleValueView::intrinsicContentSize();
  auto* self = const_cast<OVTitleValueNewView*>(this);
  const ui::Size t = natural(*self->titleLabel()), v = natural(*self->valueLabel());
  return {std::max(t.width, v.width), t.height + spacing_ + v.height};
}

// A stacked pair given its width is as tall as its labels wrapped at that width: a caption
// allowed two lines ("Geschlossene / Trades") keeps both.
ui::Size OVTitleValueNewView::intrinsicContentSizeForWidth(double width) const {
  if (!builtVertical_ || width <= 0) return intrinsicContentSize();
  auto* self = const_cast<OVTitleValueNewView*>(this);
  return {width, heightAt(*self->titleLabel(), width) + spacing_ + heightAt(*self->valueLabel(), width)};
}

double OVTitleValueNewView::heightAt(ui::Label& label, double width) {
  if (label.numberOfLines() == 1) return natural(label).height;
  return std::max(natural(label).height, label.sizeThatFits({width, 0}).height);
}

void OVTitleValueNewView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  auto& caption = *titleLabel();
  auto& figure = *valueLabel();
  if (builtVertical_) {
    caption.setFrame({{0, 0}, {b.width(), heightAt(caption, b.width())}});
    figure.setFrame({{0, caption.frame().maxY() + spacing_}, {b.width(), heightAt(figure, b.width())}});
    return;
  }
  caption.setFrame(centredRow(*this, caption, captionPadding_, natural(caption).width));
  const double x = caption.frame().maxX() + builtSpacing_;
  figure.setFrame(centredRow(*this, figure, x, b.width() - x));
}

// Pair with images ---

void OVTitleValueImageView::setupViews() {
  titleImageView = std::make_shared<ui::ImageView>();
  valueImageView = std::make_shared<ui::ImageView>();
  auto weak = foundation::weakSelf(this);
  for (auto* image : {&titleImageView, &valueImageView}) {
    (*image)->setUserInteractionEnabled(true);
    const bool isTitle = image == &titleImageView;
    ov_addActionWithClosure(**image, [weak, isTitle] {
      auto self = weak.lock();
      if (!self) return;
      const auto& block = isTitle ? self->titleImageBlock : self->valueImageBlock;
      if (block) block();
    });
  }
  addSubview(titleImageView);
  addSubview(valueImageView);
  OVTitleValueNewView::setupViews();
  if (builtVertical_) titleLabel()->setTextAlignment(ui::TextAlignment::Center);
  builtWidth_ = bounds().width();
}

void OVTitleValueImageView::setTitleImage(ui::ImagePtr image, ui::Size size, double padding, std::function<void()> block) {
  titleImageView->setImage(std::move(image));
  titleImageBlock = std::move(block);
  titleImageSize_ = size;
  titleImageGap_ = padding;
  setNeedsLayout();
}

void OVTitleValueImageView::setValueImage(ui::ImagePtr image, ui::Size size, double padding, std::function<void()> block) {
  valueImageView->setImage(std::move(image));
  valueImageBlock = std::move(block);
  valueImageSize_ = size;
  valueImageGap_ = padding;
  setNeedsLayout();
}

void OVTitleValueImageView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  auto& caption = *titleLabel();
  auto& figure = *valueLabel();
  auto beside = [](const ui::Rect& label, ui::Size size, double gap, double maxRight) {
    const double x = std::min(label.maxX() + gap, std::max(label.maxX(), maxRight - size.width));
    return ui::Rect{{x, label.midY() - size.height / 2}, size};
  };
  if (builtVertical_) {
    caption.setFrame({{0, 0}, natural(caption)});
    titleImageView->setFrame(beside(caption.frame(), titleImageSize_, titleImageGap_, b.width()));
    figure.setFrame({{0, caption.frame().maxY() + spacing_}, natural(figure)});
    valueImageView->setFrame(beside(figure.frame(), valueImageSize_, valueImageGap_, b.width()));
    return;
  }
  caption.setFrame(centredRow(*this, caption, captionPadding_, natural(caption).width));
  titleImageView->setFrame(
      beside(caption.frame(), titleImageSize_, titleImageGap_, b.width() + builtWidth_ * captionShare_));
  const double x = caption.frame().maxX() + valuePadding_;
  const double imageLeft = b.width() - valueImageSize_.width;
  figure.setFrame(centredRow(*this, figure, x, imageLeft - valueImageGap_ - x));
  valueImageView->setFrame({{imageLeft, figure.frame().midY() - valueImageSize_.height / 2}, valueImageSize_});
}
