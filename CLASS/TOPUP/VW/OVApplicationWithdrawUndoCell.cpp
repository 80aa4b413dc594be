#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawUndoCell);

void OVApplicationWithdrawUndoCell::qrn_onInitViews() {
  OVTopupHistoryTableViewCell::qrn_onInitViews();
  const double x = OVApplicationThemeManager::sharedManager().xPadding;
  contentView()->addSubview(undoButton());
  ui::remakeConstraints(*statusLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(x);
    m.bottom().equalTo(-15);
  });
  ui::makeConstraints(*undoButton_, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-x);
    // Wide enough for its word in every language ("Zurückziehen"), never narrower than 68.
    const double title = std::ceil(undoButton_->titleLabel()->sizeThatFits({0, 0}).width);
    m.size().equalTo(ui::Size{std::max(68.0, title + 20), 25});
    m.centerY().equalTo(ui::anchor(statusLabel, A::CenterY));
  });
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawUndoCell::undoButton() {
  if (undoButton_) return undoButton_;
  auto weak = foundation::weakSelf(this);
  undoButton_ = ov_buttonInitWithTitle(OVLocalizedString("Withdrawal_History_Undo"), OVApplicationThemeManager::sharedManager().themeTextColor,
                                       ui::Font::systemFont(13), [weak](ui::Button&) {
                                         auto self = weak.lock();
                                         if (self && self->undoBlock) self->undoBlock();
                                       });
  undoButton_->setBackgroundColor(OVApplicationThemeManager::sharedManager().mainColor);
  undoButton_->setCornerRadius(6);
  undoButton_->setClipsToBounds(true);
  return undoButton_;
}
