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
  // Over the field's band only, as the field itself would take touches: the title band above it
  // is shared with the input above, whose touch area reaches into it.
  ui::makeConstraints(*cover, [](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(0);
    make.top().equalTo(InputAnimationView::kLableHeight);
  });
  return cover;
}
