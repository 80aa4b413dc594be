#include "CATEGORY/UIButton+Common.h"

#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+KZFrame.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/OVCommon.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

#include <mutex>

namespace {
const char kBlockKey = 0;

struct BlockHolder {
  OVButtonBlock block;
  uint32_t events = 0;  // the events a target is already listening to
};
}  // namespace

void ov_addEvent(ui::Button& button, uint32_t events, OVButtonBlock block) {
  auto holder = std::static_pointer_cast<BlockHolder>(button.associatedObject(&kBlockKey));
  if (!holder) {
    holder = std::make_shared<BlockHolder>();
    button.setAssociatedObject(&kBlockKey, holder);
  }
  holder->block = std::move(block);
  // A new block replaces the old one: a second target for the same events would run it twice.
  const uint32_t missing = events & ~holder->events;
  if (!missing) return;
  holder->events |= missing;
  std::weak_ptr<BlockHolder> weak = holder;
  button.addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (weak.lock()) invoke(static_cast<ui::Button&>(control));
      },
      missing);
}

void invoke(ui::Button& button) {
  auto holder = std::static_pointer_cast<BlockHolder>(button.associatedObject(&kBlockKey));
  if (!holder || !holder->block) return;
  auto block = holder->block;
  block(button);
}

std::shared_ptr<ui::Button> plainStyle(const std::string& title) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title);
  button->setBackgroundImage(mx_imageWithPureColor(theme.mainColor), ui::ControlStateNormal);
  button->setBackgroundImage(mx_imageWithPureColor(theme.mainColor), ui::ControlStateHighlighted);
  button->setBackgroundImage(mx_imageWithPureColor(ui::Color::rgb255(0xDB, 0xDC, 0xE0)), ui::ControlStateDisabled);
  button->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  button->setTitleColor(theme.titleColor);
  button->setCornerRadius(4);
  button->setClipsToBounds(true);
  return button;
}

std::shared_ptr<ui::Button> questionStyle() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString("Btn_NeedHelp"));
  button->titleLabel()->setFont(ui::Font::systemFont(13, ui::FontWeight::Semibold));
  button->setTitleColor(theme.titleColor);
  button->setImage(mx_imageTintedWithColor(ui::Image::named("icon_login_service"), theme.titleColor));
  button->sizeToFit();
  button->setFrame({0, 0, kzframe::kz_width(*button) + 36, 26});
  button->setBackgroundColor(colorWithHexString("F6F8FF").value_or(ui::Color::white(1)));
  setCorner(*button, 13);
  mx_horizontalCenterImageAndTitle(*button, 5);
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [](ui::Button&) {
    if (auto top = OVCommon::currentViewController()) gotoDefaultCustomServiceController(*top);
  });
  return button;
}

namespace {
const char kShowLoadingKey = 0;
const char kSpinnerKey = 0;

void applyLook(ui::Button& button, bool enabled) {
  if (!ov_isShowLoadingWhenDisabled(button)) return;
  auto spinner = ov_loadingSpinner(button);
  if (enabled) {
    if (spinner) spinner->stopAnimating();
    return;
  }
  if (!spinner) {
    spinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
    spinner->setHidesWhenStopped(true);
    button.addSubview(spinner);
    button.setAssociatedObject(&kSpinnerKey, spinner);
    std::weak_ptr<ui::ActivityIndicatorView> weak = spinner;
    button.setLayoutSubviewsCallback([weak](ui::View& v) {
      if (auto s = weak.lock()) {
        s->sizeToFit();
        s->setCenter({v.bounds().size.width / 2, v.bounds().size.height / 2});
      }
    });
    const auto clear = ui::Image::filled({1, 1}, ui::Color::clear());
    button.setImage(clear, ui::ControlStateDisabled);
    button.setBackgroundImage(clear, ui::ControlStateDisabled);
    button.setTitle(std::string(), ui::ControlStateDisabled);
  }
  spinner->startAnimating();
}
}  // namespace

void UIButton_Common_load() {
  static std::once_flag once;
  std::call_once(once, [] {
    ui::Control::setEnableHook([](ui::Control& control, bool enabled) {
      if (auto* button = dynamic_cast<ui::Button*>(&control)) applyLook(*button, enabled);
    });
  });
}

void ov_setShowLoadingWhenDisabled(ui::Button& button, bool show) {
  UIButton_Common_load();
  button.setAssociatedObject(&kShowLoadingKey, show ? std::make_shared<bool>(true) : nullptr);
  if (show && button.state() == ui::ControlStateDisabled) button.setEnabled(button.isEnabled());
}

bool ov_isShowLoadingWhenDisabled(const ui::Button& button) { return button.associatedObject(&kShowLoadingKey) != nullptr; }

std::shared_ptr<ui::ActivityIndicatorView> ov_loadingSpinner(const ui::Button& button) {
  return std::static_pointer_cast<ui::ActivityIndicatorView>(button.associatedObject(&kSpinnerKey));
}

void ov_addTrailingChevron(ui::Button& button) {
  button.setImage(mx_imageTintedWithColor(ui::Image::named("icon_vip_arrow"), button.titleColorForState(ui::ControlStateNormal)));
  mx_horizontalCenterTitleAndImage(button, 4);
}
