#include "MARKETS/VW/OVMarketsSubmitOrderSuccessView.h"

#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VC/OVTradeController.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMarketsSubmitOrderSuccessView> OVMarketsSubmitOrderSuccessView::showSubmitSuccess(
    const std::shared_ptr<OVMarketsSubmitModel>& model, bool canPublish, bool autoFollow,
    const ui::ViewControllerPtr& controller, std::function<void()> onViewRecordBlock) {
  return showSubmitSuccess(model, false, canPublish, autoFollow, controller, std::move(onViewRecordBlock), [] {});
}

std::shared_ptr<OVMarketsSubmitOrderSuccessView> OVMarketsSubmitOrderSuccessView::showSubmitSuccess(
    const std::shared_ptr<OVMarketsSubmitModel>& model, bool isFollow, bool canPublish, bool autoFollow,
    const ui::ViewControllerPtr& controller, std::function<void()> onViewRecordBlock,
    std::function<void()> onPublishOrderBlock) {
  auto view = OVBasePopup::create<OVMarketsSubmitOrderSuccessView>();
  view->submitModel = model;
  view->onViewRecordBlock = std::move(onViewRecordBlock);
  view->onPublishOrderBlock = std::move(onPublishOrderBlock);
  view->p_build(model && !isFollow && !model->isPending && canPublish && !autoFollow);
  view->ov_showAlertPopupOn(controller);
  return view;
}

void OVMarketsSubmitOrderSuccessView::p_build(bool showPublish) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVMarketsSubmitOrderSuccessView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(6);
  setClipsToBounds(true);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Msg_Successful"));
  titleLabel->setFont(ui::Font::systemFont(14));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  tableView = std::make_shared<ui::TableView>();
  tableView->setScrollEnabled(false);
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  tableView->setBackgroundColor(theme.backgroundColor);
  tableView->setDataSource(self);
  tableView->setDelegate(self);
  recordButton = ov_buttonInitWithTitle(OVLocalizedString("Deal_Success_Alert_ViewRecord"), theme.titleColor,
                                        ui::Font::systemFont(16), [weak](ui::Button&) {
                                          if (auto s = weak.lock()) s->p_onViewRecordAction();
                                        });
  for (const auto& v : std::vector<ui::ViewPtr>{titleLabel, closeButton, tableView, recordButton}) addSubview(v);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(self);
    make.height().equalTo(50);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self).offset(-theme.xPadding);
    make.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom));
    make.height().equalTo(rows * cellHeight);
  });
  const double width = frame().width();
  if (showPublish) {
    publishButton = ov_buttonInitWithTitle(OVLocalizedString("Genius_Order_Publish"), theme.titleColor,
                                           ui::Font::systemFont(16), [weak](ui::Button&) {
                                             auto s = weak.lock();
                                             if (s && s->onPublishOrderBlock) s->onPublishOrderBlock();
                                           });
    publishButton->setTitle(OVLocalizedString("Genius_Order_Published"), ui::ControlStateDisabled);
    publishButton->setTitleColor(ui::Color::hexOr("999999", theme.subTitleColor), ui::ControlStateDisabled);
    auto line = std::make_shared<ui::View>();
    line->setBackgroundColor(theme.separatorColor);
    addSubview(publishButton);
    addSubview(line);
    ui::makeConstraints(*recordButton, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(self);
      make.width().equalTo(width / 2);
      make.top().equalTo(ui::anchor(tableView, ui::LayoutAttribute::Bottom)).offset(5);
      make.height().equalTo(40);
    });
    ui::makeConstraints(*publishButton, [&](ui::ConstraintMaker& make) {
      make.right().equalTo(self);
      make.width().equalTo(width / 2);
      make.top().height().equalTo(recordButton);
    });
    ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(self);
      make.centerY().equalTo(recordButton);
      make.size().equalTo(ui::Size{1 / 3.0, 25});
    });
  } else {
    ui::makeConstraints(*recordButton, [&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(self);
      make.top().equalTo(ui::anchor(tableView, ui::LayoutAttribute::Bottom)).offset(5);
      make.height().equalTo(40);
    });
  }
  setFrame({frame().origin, {width, 50 + rows * cellHeight + 5 + 40}});
}

void OVMarketsSubmitOrderSuccessView::publishCompleted() {
  if (publishButton) publishButton->setEnabled(false);
}

std::pair<std::string, std::string> OVMarketsSubmitOrderSuccessView::rowTexts(int64_t row) const {
  const auto& m = *submitModel;
  const std::string notSet = OVLocalizedString("Deal_Success_NotSet");
  switch (row) {
    case 0: return {OVLocalizedString("Symbol"), m.symbolCode};
    case 1: return {OVLocalizedString("Deal_Success_Type"), m.side == 1 ? "SELL" : "BUY"};
    case 2:
      return m.isPending ? std::pair{OVLocalizedString("Pending_PendingPrice"), m.pendingPrice.value_or("")}
                         : std::pair{OVLocalizedString("Deal_Success_OpenPrice"), m.price};
    case 3: return {OVLocalizedString("Deal_Lot"), ov_lotsText(m.lots)};
    case 4: return {OVLocalizedString("Deal_StopLoss"), m.enableStopLoss ? m.stopLoss.value_or("") : notSet};
    default: return {OVLocalizedString("Deal_TakeProfit"), m.enableTakeProfit ? m.takeProfit.value_or("") : notSet};
  }
}

ui::TableViewCellPtr OVMarketsSubmitOrderSuccessView::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& path) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier("OVSubmitSuccessRow");
  if (!cell) {
    cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, "OVSubmitSuccessRow");
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(theme.backgroundColor);
    cell->textLabel()->setFont(ui::Font::systemFont(12));
    cell->textLabel()->setTextColor(theme.titleColor);
    cell->detailTextLabel()->setFont(ui::Font::systemFont(12));
    cell->detailTextLabel()->setTextColor(theme.subTitleColor);
  }
  const auto [title, value] = rowTexts(path.row);
  cell->textLabel()->setText(title);
  cell->detailTextLabel()->setText(value);
  return cell;
}

void OVMarketsSubmitOrderSuccessView::p_onViewRecordAction() {
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak] {
    auto s = weak.lock();
    if (!s) return;
    if (s->onViewRecordBlock) s->onViewRecordBlock();
    auto* window = ui::Application::sharedApplication().keyWindow();
    auto root = window ? std::dynamic_pointer_cast<OVApplicationRootViewController>(window->rootViewController()) : nullptr;
    if (!root) return;
    root->selectWithTabItemTag(101);
    auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController());
    if (!nav || nav->viewControllers().empty()) return;
    if (auto trade = std::dynamic_pointer_cast<OVTradeController>(nav->viewControllers().front()))
      trade->selectTab(s->submitModel && s->submitModel->isPending ? 1 : 0);
  });
}
