#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

#include <algorithm>

void OVApplicationWithdrawChannelListViewController::setDataSourceArray(
    std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels) {
  channels_ = std::move(channels);
}

void OVApplicationWithdrawChannelListViewController::setSelectChannel(
    std::shared_ptr<OVApplicationWithdrawChannelModel> channel) {
  selectChannel_ = std::move(channel);
  if (nextButton_) nextButton_->setEnabled(selectChannel_ != nullptr);
}

const std::shared_ptr<OVApplicationWithdrawViewController>& OVApplicationWithdrawChannelListViewController::drawViewController() {
  if (!drawViewController_) drawViewController_ = std::make_shared<OVApplicationWithdrawViewController>();
  return drawViewController_;
}

void OVApplicationWithdrawChannelListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setTitle(OVLocalizedString("Withdraw_Options"));
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_deposit_history"), OVLocalizedString("Trade_History"), [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/history") + "?type=withdraw");
  });
  auto table = tableView();
  ov_registeAllWith(*table, {OVApplicationDepositChannelListCell::cellID()});
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(120);

  nextButton_ = plainStyle(OVLocalizedString("Btn_Confirm"));
  ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onNextButtonAction();
  });
  view()->addSubview(nextButton_);
  ui::makeConstraints(*nextButton_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(25);
    m.right().equalTo(-25);
    m.height().equalTo(44);
    m.bottom().equalTo(-34);
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(0);
    m.bottom().equalTo(ui::anchor(nextButton_, ui::LayoutAttribute::Top)).offset(-5);
  });
  ov_addFundsTableBottomLine(*view(), table);
  nextButton_->setEnabled(false);
  nextButton_->setHidden(true);
  p_getChannelList();
}

void OVApplicationWithdrawChannelListViewController::p_getChannelList() {
  nextButton_->setHidden(false);
  nextButton_->setEnabled(selectChannel_ != nullptr);
}

void OVApplicationWithdrawChannelListViewController::p_onNextButtonAction() {
  if (!selectChannel_) return;
  auto* navigation = navigationController();
  if (!navigation) return;
  const auto& form = drawViewController();
  // A quick second tap, or one while the form still stands above: never the same form twice.
  const auto& stack = navigation->viewControllers();
  if (std::find(stack.begin(), stack.end(), form) != stack.end()) return;
  form->setChannelModel(selectChannel_);
  form->setChannels(channels_);
  form->setCanExchange(true);
  form->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(form, true);
}

ui::TableViewCellPtr OVApplicationWithdrawChannelListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationDepositChannelListCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationDepositChannelListCell::cellID(), indexPath));
  const size_t row = size_t(indexPath.row);
  cell->setDrawChannelModel(row < channels_.size() ? channels_[row] : nullptr);
  return cell;
}

void OVApplicationWithdrawChannelListViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                                           const ui::IndexPath& indexPath) {
  const size_t row = size_t(indexPath.row);
  if (row < channels_.size()) setSelectChannel(channels_[row]);
}
