#include "MARKETS/VW/OVMarketsSubmitConfirmView.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

std::shared_ptr<OVMarketsSubmitConfirmView> OVMarketsSubmitConfirmView::showSubmitConfirm(
    const std::shared_ptr<OVMarketsSubmitModel>& model, const ui::ViewControllerPtr& controller,
    std::function<void()> onConfirmBlock) {
  auto sheet = OVBasePopup::create<OVMarketsSubmitConfirmView>();
  sheet->submitModel = model;
  sheet->p_updateInfoLabel();
  sheet->confirmBlock = std::move(onConfirmBlock);
  sheet->ov_showSheetPopupOn(controller);
  mx_addRoundedCorners(*sheet, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  return sheet;
}

void OVMarketsSubmitConfirmView::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVMarketsSubmitConfirmView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  p_makeSheetParts(OVLocalizedString("Deal_Confirm_ConfrimOpen"), true);

  confirmButton = std::make_shared<TransitionButton>();
  confirmButton->setBackgroundColor(theme.mainColor);
  confirmButton->setCornerRadius(20);
  confirmButton->setClipsToBounds(true);
  confirmButton->setTitle(OVLocalizedString("Deal_Confirm_ConfrimOpen"));
  confirmButton->setTitleColor(theme.themeTextColor);
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onConfirmAction();
  });

  tableView->setDataSource(self);
  tableView->setDelegate(self);

  infoLabel = std::make_shared<ui::Label>();
  p_styleInfoLabel(*infoLabel);

  addSubview(titleLable);
  addSubview(closeButton);
  addSubview(confirmButton);
  addSubview(tableView);
  addSubview(infoLabel);

  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(15);
  p_pinSheetHead();
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(titleLable, ui::LayoutAttribute::Bottom));
    make.height().equalTo(35);
  });
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(infoLabel, ui::LayoutAttribute::Bottom));
    make.height().equalTo(rowHeight * rows);
    make.bottom().equalTo(ui::anchor(confirmButton, ui::LayoutAttribute::Top)).offset(-10);
  });
  p_pinConfirmButton(*confirmButton, 40, bottom);
  ui::Rect f = frame();
  f.size.height = 45 + 35 + rowHeight * rows + 10 + 40 + bottom;
  setFrame(f);

  OVMarketsSocket::sharedInstance().addDelegate(self);
}

void OVMarketsSubmitConfirmView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (!submitModel || model.s != submitModel->symbolCode) return;
  if (submitModel->side == 0) submitModel->price = model.a;
  else if (submitModel->side == 1) submitModel->price = model.b;
  p_updateInfoLabel();
}

void OVMarketsSubmitConfirmView::p_updateInfoLabel() {
  if (!submitModel) return;
  infoLabel->setText(ov_stringWithFormat(OVLocalizedString("Deal_Confirm_OrderLine"),
                                         {OVMarketsUtil::sideStringWithSide(submitModel->side), submitModel->symbolCode,
                                          submitModel->price}));
}

void OVMarketsSubmitConfirmView::p_onConfirmAction() {
  // The popup base keeps the sheet alive until its dismissal has run this.
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak] {
    auto self = weak.lock();
    if (self && self->confirmBlock) self->confirmBlock();
  });
}

void OVMarketsSubmitConfirmView::onSwitchValueChange(ui::Switch& sender) {
  const bool wanted = sender.isOn();
  std::weak_ptr<ui::Switch> weakSwitch = std::static_pointer_cast<ui::Switch>(sender.shared_from_this());
  // The switch goes back to the stored state when the server refuses the change.
  OVApplicationConfigSetting::updateQuickOpen(wanted, [weakSwitch](bool ok) {
    if (ok) return;
    if (auto s = weakSwitch.lock()) s->setOn(OVApplicationConfigSetting::enableQuickOpen());
  });
}

ui::TableViewCellPtr OVMarketsSubmitConfirmView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const std::string identifier = "identifer-" + std::to_string(path.row);
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (!cell) {
    cell = p_makeRow(identifier);
    if (path.row == 1) {
      auto weak = foundation::weakSelf(this);
      quickOpenSwitch = p_addRowSwitch(*cell, OVApplicationConfigSetting::enableQuickOpen(), [weak](ui::Switch& s) {
        if (auto self = weak.lock()) self->onSwitchValueChange(s);
      });
    }
  }
  if (path.row == 0) {
    cell->textLabel()->setText(OVLocalizedString("Deal_Lot"));
    cell->detailTextLabel()->setText(submitModel ? submitModel->lots : "");
  } else {
    cell->textLabel()->setText(OVLocalizedString("Deal_Confirm_QuickOpen"));
    cell->detailTextLabel()->setText("");
  }
  return cell;
}
