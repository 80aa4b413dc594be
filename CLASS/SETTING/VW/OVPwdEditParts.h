#pragma once
// The parts the password-change screens share: the table header with a centred title and the rule
// beneath it, and the rounded save button. The calling screen owns what they return. Main thread.

#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class TransitionButton;

// `width` wide and as high as the two texts need: title 20 from the top, rule 5 below it, 50 after.
ui::ViewPtr OVPwdEditHeadView(const char* titleKey, const char* ruleKey, double width);
// "Btn_Save" in the theme's colours, 18 round, calling `action` on a tap.
std::shared_ptr<TransitionButton> OVPwdEditSaveButton(std::function<void()> action);
