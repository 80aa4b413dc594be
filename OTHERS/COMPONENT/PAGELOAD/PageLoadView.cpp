#include "COMPONENT/PAGELOAD/PageLoadView.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/Assert.h"
#include "Foundation/Bundle.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

namespace {
constexpr double kIndicatorSide = 60;
constexpr double kGap = 15;
constexpr double kButtonHeight = 42;
constexpr double kButtonMinWidth = 80;
}  // namespace

std::shared_ptr<PageLoadView> PageLoadView::defaultPageLoadView() {
  std::shared_ptr<PageLoadView> view(new PageLoadView());
  view->onInitUI();
  return view;
}

PageLoadView::~PageLoadView() { foundation::log::debug("--PageLoadView is dealloc"); }

void PageLoadView::onInitUI() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::white(1));
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (g.state() != ui::GestureRecognizerStateRecognized) return;
    if (auto self = weak.lock()) self->handlerTapGesture();
  }));

  content_ = std::make_shared<ui::View>();
  addSubview(content_);

  indicator_ = std::make_shared<ui::ImageView>();
  if (auto path = foundation::Bundle::pathForResource("loading", "gif"))
    indicator_->setAnimationImages(OVCommon::imagesFrom(path->string()));
  indicator_->setAnimationDuration(2);
  indicator_->setAnimationRepeatCount(0);
  indicator_->setHidden(true);
  addSubview(indicator_);

  image_ = std::make_shared<ui::ImageView>();
  image_->setContentMode(ui::ContentMode::ScaleAspectFit);
  image_->setClipsToBounds(true);
  content_->addSubview(image_);

  text_ = std::make_shared<ui::Label>();
  text_->setTextAlignment(ui::TextAlignment::Center);
  text_->setFont(ui::Font::systemFont(15));
  text_->setTextColor(theme.subTitleColor_new_lighter);
  text_->setNumberOfLines(0);
  content_->addSubview(text_);

  retry_ = std::make_shared<ui::Button>();
  retry_->titleLabel()->setFont(ui::Font::systemFont(15));
  retry_->setTitleColor(theme.themeTextColor);
  retry_->setBackgroundColor(theme.mainColor);
  retry_->setContentEdgeInsets({0, 15, 0, 15});
  retry_->setCornerRadius(21);
  retry_->setClipsToBounds(true);
  retry_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->onRetryButtonAction();
      },
      ui::ControlEventTouchUpInside);
  content_->addSubview(retry_);
}

void PageLoadView::showLoadConfig(const std::shared_ptr<PageLoadConfig>& config, const ui::ViewPtr& host) {
  OV_ASSERT(host != nullptr, "superview can not nil");
  config_ = config;
  auto self = shared_from_this();
  if (auto current = superview(); current && current != host) {
    dismiss();
    host->addSubview(self);
  } else if (!current) {
    host->addSubview(self);
  }
  host_ = host;
  host->bringSubviewToFront(*this);
  setHidden(false);
  touchedBlock = nullptr;

  if (config->isLoading) {
    retry_->setHidden(true);
    image_->setHidden(true);
    text_->setHidden(true);
    indicator_->setHidden(false);
    indicator_->startAnimating();
    text_->setAttributedText(config->titleAttr);
  } else {
    retry_->setHidden(!config->buttonTitle);
    image_->setHidden(!config->imageName);
    text_->setHidden(!config->titleAttr);
    indicator_->setHidden(true);
    indicator_->stopAnimating();
    text_->setAttributedText(config->titleAttr);
    image_->setImage(config->imageName ? ui::Image::named(*config->imageName) : nullptr);
    retry_->setTitle(config->buttonTitle.value_or(""));
  }
  setNeedsLayout();
}

void PageLoadView::dismiss() {
  setHidden(true);
  removeFromSuperview();
}

void PageLoadView::layoutSubviews() {
  // Always exactly the host's visible area, wherever a scrolling host stands.
  if (auto parent = superview()) setFrame(parent->bounds());
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  indicator_->setFrame({{(b.size.width - kIndicatorSide) / 2, (b.size.height - kIndicatorSide) / 2},
                        {kIndicatorSide, kIndicatorSide}});
  const double width = b.size.width;
  double y = 0;
  if (!image_->isHidden() && image_->image()) {
    const ui::Size s = image_->image()->size();
    image_->setFrame({{(width - s.width) / 2, 0}, s});
    y = s.height;
  }
  if (!text_->isHidden()) {
    const double textWidth = std::max(0.0, width - 40);
    const ui::Size s = text_->sizeThatFits({textWidth, 1e6});
    y += y > 0 ? kGap : 0;
    text_->setFrame({{20, y}, {textWidth, s.height}});
    y += s.height;
  }
  if (!retry_->isHidden()) {
    const double w = std::max(kButtonMinWidth, retry_->intrinsicContentSize().width);
    y += y > 0 ? kGap : 0;
    retry_->setFrame({{(width - w) / 2, y}, {w, kButtonHeight}});
    y += kButtonHeight + 10;
  }
  // Centred in what is seen of the cover: a page taller than the pager that clips it (its lower
  // part waiting below the tab bar until the header scrolls away) keeps its button in sight.
  ui::Rect seen = p_visiblePart();
  // A list keeps its foot clear of what lies over it (a tab bar): that strip is not seen either.
  if (auto list = std::dynamic_pointer_cast<ui::ScrollView>(superview())) {
    const double foot = std::max(0.0, list->adjustedContentInset().bottom);
    const ui::Rect open{b.origin, {b.size.width, std::max(0.0, b.size.height - foot)}};
    if (seen.intersects(open)) seen = seen.intersection(open);
  }
  const double top = contentTop ? *contentTop : seen.origin.y - b.origin.y + (seen.size.height - y) / 2;
  content_->setFrame({{b.origin.x, b.origin.y + top}, {width, y}});
}

ui::Rect PageLoadView::p_visiblePart() const {
  ui::Rect seen = bounds();
  for (auto ancestor = superview(); ancestor; ancestor = ancestor->superview()) {
    if (!ancestor->clipsToBounds() && ancestor->superview()) continue;
    const ui::Rect clip = convertRectFrom(ancestor->bounds(), ancestor.get());
    if (!seen.intersects(clip)) return bounds();  // out of sight altogether: centre as laid out
    seen = seen.intersection(clip);
  }
  return seen;
}

void PageLoadView::onRetryButtonAction() {
  if (!config_) return;
  auto keep = config_;
  auto self = shared_from_this();  // the host lets go of the cover in the dismissal
  if (auto host = host_.lock()) {
    ov_dismissPageLoadingView(host);
  } else {
    dismiss();
  }
  if (keep->buttonActionBlock) keep->buttonActionBlock();
}

void PageLoadView::handlerTapGesture() {
  auto block = std::move(touchedBlock);
  touchedBlock = nullptr;
  if (block) block();
}
