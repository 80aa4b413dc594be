#include "COMMON/NAVIGATION/OVNavigationBar.h"

#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
const char kBarKey = 0;
// The screen refers to its bar without owning it.
struct BarRef {
  std::weak_ptr<OVNavigationBar> bar;
};
}  // namespace

std::shared_ptr<OVNavigationBar> OVNavigationBar::create(const ui::Rect& frame) {
  std::shared_ptr<OVNavigationBar> bar(new OVNavigationBar());
  bar->setFrame(frame);
  bar->setupView();
  return bar;
}

void OVNavigationBar::setupView() {
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setFont(ui::Font::boldSystemFont(16));
  titleLabel_->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  addSubview(titleLabel_);
  backButton_ = std::make_shared<ui::Button>();
  backButton_->setImage(ui::Image::named("icon_back"));
  backButton_->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  auto weak = foundation::weakSelf(this);
  backButton_->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        auto self = weak.lock();
        if (self && self->onBackActionBlock) {
          auto block = self->onBackActionBlock;
          block();
        }
      },
      ui::ControlEventTouchUpInside);
  addSubview(backButton_);
}

void OVNavigationBar::setRightButton(std::shared_ptr<ui::Button> button) {
  rightButton_ = std::move(button);
  if (rightButton_) addSubview(rightButton_);
  setNeedsLayout();
}

void OVNavigationBar::setRightButtons(std::vector<std::shared_ptr<ui::Button>> buttons) {
  if (rightButton_) rightButton_->removeFromSuperview();
  rightButton_.reset();
  for (auto& old : rightButtons_) old->removeFromSuperview();
  rightButtons_ = std::move(buttons);
  for (auto& b : rightButtons_) addSubview(b);
  setNeedsLayout();
}

void OVNavigationBar::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size s = bounds().size;
  backButton_->setFrame({{0, (s.height - kBackButtonSide) / 2}, {kBackButtonSide, kBackButtonSide}});
  const ui::Size title = titleLabel_->intrinsicContentSize();
  titleLabel_->setFrame({{(s.width - title.width) / 2, (s.height - title.height) / 2}, title});
  if (rightButton_) rightButton_->setFrame({{s.width - 13 - 40, (s.height - 40) / 2}, {40, 40}});
  const size_t n = rightButtons_.size();
  if (n == 1) rightButtons_[0]->setFrame({{s.width - 13 - 30, (s.height - 30) / 2}, {30, 30}});
  if (n > 1) {
    const double gap = (s.width - 5 - 13 - 30.0 * double(n)) / double(n - 1);
    for (size_t i = 0; i < n; ++i)
      rightButtons_[i]->setFrame({{5 + double(i) * (30 + gap), (s.height - 30) / 2}, {30, 30}});
  }
}

std::shared_ptr<OVNavigationBar> vq_navgationBar(ui::ViewController& screen) {
  auto ref = std::static_pointer_cast<BarRef>(screen.view()->associatedObject(&kBarKey));
  return ref ? ref->bar.lock() : nullptr;
}

void setVq_navgationBar(ui::ViewController& screen, const std::shared_ptr<OVNavigationBar>& bar) {
  auto current = vq_navgationBar(screen);
  if (current == bar) return;
  if (current) current->removeFromSuperview();
  if (bar) screen.view()->addSubview(bar);
  screen.view()->setAssociatedObject(&kBarKey, bar ? std::make_shared<BarRef>(BarRef{bar}) : nullptr);
}
