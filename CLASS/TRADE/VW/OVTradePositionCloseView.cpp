#include "TRADE/VW/OVTradePositionCloseView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeImages.h"
#include "UIKit/Animation/Shake.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
constexpr const char* kCloseMinimumLots = "0.01";
}  // namespace

std::shared_ptr<OVTradePositionCloseView> OVTradePositionCloseView::showPositionClose(
    const std::shared_ptr<OVTradePositionModel>& position, bool showQuickClose,
    const std::shared_ptr<ui::ViewController>& controller, std::function<void(const std::string&)> completion) {
  auto sheet = OVBasePopup::create<OVTradePositionCloseView>();
  sheet->positionModel = position;
  sheet->confirmBlock = std::move(completion);
  sheet->showQuickClose = showQuickClose;
  sheet->tableView->setTableFooterView(std::make_shared<ui::View>());
  sheet->ov_showSheetPopupOn(controller);
  sheet->p_updateInfoLabel();
  mx_addRoundedCorners(*sheet, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  return sheet;
}

void OVTradePositionCloseView::setupViews() {
  OVBasePopup::setupViews();
  auto self = std::static_pointer_cast<OVTradePositionCloseView>(shared_from_this());
  p_makeSheetParts(OVLocalizedString("Position_Close_Title"), true);
  confirmButton = p_makeConfirmButton();

  infoLabel = std::make_shared<ui::Label>(ui::Rect{0, 0, 0, infoHeight});
  p_styleInfoLabel(*infoLabel);
  tableView->setTableHeaderView(infoLabel);
  tableView->setDataSource(self);
  tableView->setDelegate(self);

  lotsEditView = OVNumberEditView::create(ui::Rect{0, 0, 120, 30});
  lotsEditView->textField->setFont(ui::Font::systemFont(13));
  lotsEditView->textField->setPlaceholder(kCloseMinimumLots);
  lotsEditView->minValue = kCloseMinimumLots;

  addSubview(titleLable);
  addSubview(closeButton);
  addSubview(confirmButton);
  addSubview(tableView);

  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(10);
  const double listHeight = infoHeight + rowHeight * rows;
  p_pinSheetHead();
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(titleLable, ui::LayoutAttribute::Bottom));
    make.height().equalTo(listHeight);
    make.bottom().equalTo(ui::anchor(confirmButton, ui::LayoutAttribute::Top)).offset(-10);
  });
  p_pinConfirmButton(*confirmButton, 36, bottom);
  ui::Rect f = frame();
  f.size.height = 45 + listHeight + 10 + 36 + bottom;
  setFrame(f);

  OVTradeAccountManager::shardManager().addDelegate(self);
}

void OVTradePositionCloseView::onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position || !positionModel || position->orderId != positionModel->orderId) return;
  positionModel = position;
  p_updateInfoLabel();
}

void OVTradePositionCloseView::p_updateInfoLabel() {
  if (!positionModel) return;
  const auto& p = *positionModel;
  ui::AttributedString line(OVMarketsUtil::oppositeSideStringWithDirection(p.direction) + " " + p.symbol + " " +
                            p.openPrice + " ");
  line.append(tradePriceArrow());
  line.append(" " + p.currentPrice);
  infoLabel->setAttributedText(line);
  if (profitCell) {
    profitCell->detailTextLabel()->setText(OVMarketsUtil::currencyString(p.profit.text()));
    profitCell->detailTextLabel()->setTextColor(OVMarketsUtil::currencyColor(p.profit.text(), OVMarketsUtil::priceTextColors()));
  }
}

bool OVTradePositionCloseView::p_lotsClosable() const {
  // Only a legal step counts: an emptied field must never stand for the whole position.
  if (!lotsEditView->isLegalValue()) return false;
  return OVMarketsUtil::compare(lotsEditView->textField->text(), positionModel->volume) <= 0;
}

void OVTradePositionCloseView::p_setClosing(bool closing) {
  closing_ = closing;
  confirmButton->setEnabled(!closing);
  if (closing) ov_showHUDLoading(shared_from_this());
  else ov_dismissHUDLoading(shared_from_this());
}

void OVTradePositionCloseView::p_onConfirmAction() {
  if (!positionModel || closing_) return;
  if (!p_lotsClosable()) {
    ui::shake(*lotsEditView);
    return;
  }
  const std::string lots = lotsEditView->textField->text();
  // Logged out the manager opens the log-in screen and never answers: no HUD would ever go.
  if (OVCustomerManager::sharedManager().isLogin()) p_setClosing(true);
  auto weak = foundation::weakSelf(this);
  OVTradeAccountManager::shardManager().close(positionModel, lots, nullptr, [weak, lots](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    self->p_setClosing(false);
    if (r.responseCode != 200) {
      ov_showHUDMessage(self->shared_from_this(), r.responseMessage);
      return;
    }
    self->ov_dismissPopup([weak, lots] {
      auto s = weak.lock();
      if (s && s->confirmBlock) s->confirmBlock(lots);
    });
  });
}

void OVTradePositionCloseView::onSwitchValueChange(ui::Switch& sender) {
  const bool wanted = sender.isOn();
  std::weak_ptr<ui::Switch> weakSwitch = std::static_pointer_cast<ui::Switch>(sender.shared_from_this());
  OVApplicationConfigSetting::updateQuickClose(wanted, [weakSwitch](bool ok) {
    if (ok) return;
    if (auto s = weakSwitch.lock()) s->setOn(OVApplicationConfigSetting::enableQuickClose());
  });
}

ui::TableViewCellPtr OVTradePositionCloseView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const std::string identifier = "identifer-" + std::to_string(path.row);
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (cell) return cell;
  cell = p_makeRow(identifier);
  const auto& content = cell->contentView();
  auto weak = foundation::weakSelf(this);
  if (path.row == 0) {
    cell->textLabel()->setText(OVLocalizedString("Position_Profit"));
    cell->detailTextLabel()->setFont(ui::Font::boldSystemFont(12));
    profitCell = cell;
    p_updateInfoLabel();
  } else if (path.row == 1) {
    cell->textLabel()->setText(OVLocalizedString("Deal_Lot"));
    cell->detailTextLabel()->setText("");
    if (positionModel) {
      const auto& p = *positionModel;
      lotsEditView->updateDefault(p.volume, p.volumeSize, uint64_t(std::max<int64_t>(0, p.volumeScale)),
                                  kCloseMinimumLots, p.volume);
      lotsEditView->updateTextFiled(p.volume);
    }
    content->addSubview(lotsEditView);
    auto stepper = lotsEditView;
    content->setLayoutSubviewsCallback([stepper](ui::View& v) {
      const auto size = v.bounds().size;
      // The stepper's parts are 30 high: centred in the row.
      stepper->setFrame({size.width - 13 - 120, (size.height - 30) / 2, 120, 30});
    });
  } else {
    cell->textLabel()->setText(OVLocalizedString("Position_Close_QuickClose"));
    cell->detailTextLabel()->setText("");
    quickCloseSwitch = p_addRowSwitch(*cell, OVApplicationConfigSetting::enableQuickClose(), [weak](ui::Switch& s) {
      if (auto self = weak.lock()) self->onSwitchValueChange(s);
    });
  }
  return cell;
}
