#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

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
    m.size().equalTo(ui::Size{68, 25});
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
