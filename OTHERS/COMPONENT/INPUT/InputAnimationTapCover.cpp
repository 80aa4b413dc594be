#include "COMPONENT/INPUT/InputAnimationTapCover.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/INPUT/InputAnimationView.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"

std::shared_ptr<ui::Button> ov_addTapCover(InputAnimationView& input, std::function<void()> tap) {
  input.textField()->setEnabled(false);
  auto cover = std::make_shared<ui::Button>();
  cover->setAccessibilityLabel(input.placeHolder());
  ov_addEvent(*cover, ui::ControlEventTouchUpInside, [tap = std::move(tap)](ui::Button&) {
    if (tap) tap();
  });
  input.addSubview(cover);
  ui::makeConstraints(*cover, [](ui::ConstraintMaker& make) { make.edges().equalTo(0); });
  return cover;
}
