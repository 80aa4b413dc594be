#include "MARKETS/VW/OVPresetLotButtons.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+SpringAnimation.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

namespace {
constexpr int64_t kFirstTag = 1000;

ui::Color presetChosenGround() { return OVApplicationThemeManager::sharedManager().mainColor.withAlpha(0.18); }
}  // namespace

std::vector<std::shared_ptr<ui::Button>> ovMakePresetLotButtons(const ui::ViewPtr& container, const ui::ViewPtr& above,
                                                                double topGap, double bottomGap,
                                                                std::function<void(ui::Button&)> action) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  std::vector<std::shared_ptr<ui::Button>> buttons;
  for (int i = 0; i < 4; ++i) {
    auto button = std::make_shared<ui::Button>();
    button->setTag(kFirstTag + i);
    button->titleLabel()->setFont(ui::Font::systemFont(16));
    button->setTitleColor(theme.subTitleColor);
    button->setTitleColor(ui::Color::white(2.0 / 3), ui::ControlStateDisabled);
    button->setTitleColor(theme.mainTextColorOn(presetChosenGround()), ui::ControlStateSelected);
    button->setCornerRadius(4);
    button->setTitle(std::string());
    mx_addTouchUpSpringAnimation(*button);
    ov_addEvent(*button, ui::ControlEventTouchUpInside, action);
    container->addSubview(button);
    buttons.push_back(button);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    ui::makeConstraints(*buttons[i], [&](ui::ConstraintMaker& make) {
      if (i == 0) {
        make.left().equalTo(container).offset(10);
      } else {
        make.left().equalTo(ui::anchor(buttons[i - 1], ui::LayoutAttribute::Right)).offset(10);
        make.width().equalTo(buttons[i - 1]);
      }
      if (i + 1 == buttons.size()) make.right().equalTo(container).offset(-10);
      make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(topGap);
      make.height().equalTo(20);
      make.bottom().equalTo(container).offset(-bottomGap);
    });
  }
  return buttons;
}

void ovTitlePresetLotButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons,
                             const std::vector<std::string>& options) {
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setTitle(i < options.size() ? options[i] : std::string());
}

void ovMarkPresetLotButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons,
                            const std::vector<std::string>& options, const std::string& lots) {
  const bool known = !lots.empty();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool chosen = known && i < options.size() && !options[i].empty() &&
                        foundation::Decimal::compare(mx_decimalOperand(options[i]), mx_decimalOperand(lots)) == 0;
    auto& button = *buttons[i];
    button.setSelected(chosen);
    button.titleLabel()->setFont(ui::Font::systemFont(16, chosen ? ui::FontWeight::Medium : ui::FontWeight::Regular));
    button.setBackgroundColor(chosen ? presetChosenGround() : ui::Color::clear());
  }
}

std::optional<std::string> ovPresetLotOfButton(const ui::Button& button, const std::vector<std::string>& options) {
  const int64_t index = button.tag() - kFirstTag;
  if (index < 0 || size_t(index) >= options.size()) return std::nullopt;
  return options[size_t(index)];
}
