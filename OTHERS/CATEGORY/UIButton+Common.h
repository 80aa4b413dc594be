#pragma once
// Buttons with a block instead of a target (one block per button, shared by every event set it
// was added for), a text-button factory and the full-width primary button. The button owns its
// block. Main thread only.

#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/Button.h"

#include <functional>
#include <memory>
#include <string>

using OVButtonBlock = std::function<void(ui::Button&)>;

// Keeps `block` as the button's block (replacing an earlier one) and runs it on `events`.
void ov_addEvent(ui::Button& button, uint32_t events, OVButtonBlock block);
// Runs the button's block, when it has one.
void invoke(ui::Button& button);

// A plain instance of T with the title, colour and font; the block (when given) on touch-up-inside.
template <class T = ui::Button>
std::shared_ptr<T> ov_buttonInitWithTitle(const std::string& title, const ui::Color& color, const ui::Font& font,
                                          OVButtonBlock block = nullptr) {
  auto button = std::make_shared<T>();
  button->setTitle(title);
  button->setTitleColor(color);
  button->titleLabel()->setFont(font);
  if (block) ov_addEvent(*button, ui::ControlEventTouchUpInside, std::move(block));
  return button;
}

// A link-like button ends in a small chevron in its title's colour, after the title, in place of
// a typed ">>" or ">". Call once the title and its colour are set.
void ov_addTrailingChevron(ui::Button& button);

// The primary button: mainColor background ("DBDCE0" when disabled), medium 16-point title in
// titleColor, corner radius 4.
std::shared_ptr<ui::Button> plainStyle(const std::string& title);
// The small need-help button of the sign-in pages: headset icon and "Btn_NeedHelp" on a pale
// pill 26 points high and 36 wider than its content; a tap opens customer service from the top
// screen.
std::shared_ptr<ui::Button> questionStyle();

// Disabled-spinner look ---
// On: while disabled the button shows only a grey spinner over its background (the disabled
// title, image and background image become empty or clear when the spinner is first made).
void ov_setShowLoadingWhenDisabled(ui::Button& button, bool show);
bool ov_isShowLoadingWhenDisabled(const ui::Button& button);
// The spinner of the look, once made.
std::shared_ptr<ui::ActivityIndicatorView> ov_loadingSpinner(const ui::Button& button);
// Installs the enable hook for every button, once (the kit's load step).
void UIButton_Common_load();
