#include "CATEGORY/UIButton+Common.h"

#include "CATEGORY/UIImage+PureColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"

namespace {
const char kBlockKey = 0;

struct BlockHolder {
  OVButtonBlock block;
};
}  // namespace

void ov_addEvent(ui::Button& button, uint32_t events, OVButtonBlock block) {
  auto holder = std::static_pointer_cast<BlockHolder>(button.associatedObject(&kBlockKey));
  if (!holder) {
    holder = std::make_shared<BlockHolder>();
    button.setAssociatedObject(&kBlockKey, holder);
  }
  holder->block = std::move(block);
  std::weak_ptr<BlockHolder> weak = holder;
  button.addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (weak.lock()) invoke(static_cast<ui::Button&>(control));
      },
      events);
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
