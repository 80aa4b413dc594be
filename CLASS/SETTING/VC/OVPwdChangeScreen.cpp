#include "SETTING/VC/OVPwdChangeScreen.h"

#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VW/OVApplicationPwdInputCell.h"
#include "SETTING/VW/OVPwdEditParts.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

constexpr const char* kAccessibility[] = {"current password", "new password", "confirm password"};

}  // namespace

void OVPwdChangeScreen::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  for (int64_t row = 0; row < 3; ++row) table->registerClass<OVApplicationPwdInputCell>(reuseidentiferWithIndex(row));
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(60);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setTableHeaderView(headView());
  auto& save = nextButton();
  view()->addSubview(save);
  ui::makeConstraints(*save, [](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(30));
  });
  table->reloadData();
}

const ui::ViewPtr& OVPwdChangeScreen::headView() {
  if (!headView_) headView_ = OVPwdEditHeadView(titleKey_, ruleKey_, view()->bounds().width());
  return headView_;
}

const std::shared_ptr<TransitionButton>& OVPwdChangeScreen::nextButton() {
  if (!nextButton_) {
    auto weak = foundation::weakSelf(this);
    nextButton_ = OVPwdEditSaveButton([weak] {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

ui::TableViewCellPtr OVPwdChangeScreen::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const int64_t row = std::clamp<int64_t>(indexPath.row, 0, 2);
  auto cell = std::dynamic_pointer_cast<OVApplicationPwdInputCell>(
      table.dequeueReusableCellWithIdentifier(reuseidentiferWithIndex(row), indexPath));
  auto input = cell->pwdInputView();
  const Row setup = rowAt(row);
  input->textLengthLimit = setup.limit;
  input->nameLabel()->setText(OVLocalizedString(setup.titleKey));
  input->textField()->setPlaceholder(setup.placeholder);
  input->textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  input->textField()->setAccessibilityLabel(kAccessibility[row]);
  (row == 0 ? originInputView : row == 1 ? pwdNewInputView : confirmInputView) = input;
  return cell;
}

bool OVPwdChangeScreen::p_confirmationMatches(const std::string& fresh) {
  const std::string again = confirmInputView->textField()->text();
  if (again.empty()) {
    confirmInputView->showWarnMessage(OVLocalizedString("Login_Msg_Pwd_Null"));
    return false;
  }
  if (again != fresh) {
    confirmInputView->showWarnMessage(OVLocalizedString("Pwd_Msg_NotSame"));
    return false;
  }
  return true;
}

void OVPwdChangeScreen::p_showRefusal(int64_t code, std::function<void()> show) {
  if (code == 500) {
    nextButton()->stopFailedActionAnimationWithCompletion(std::move(show));
    return;
  }
  (code == 604 ? originInputView : pwdNewInputView)->showRedErrorLineAndShake();
  nextButton()->stopSuccessActionAnimationWithCompletion(std::move(show));
}
