#include "TRADE/VW/OVTradePositionSettingView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "TRADE/VW/OVTradePositionSettingPriceCell.h"
#include "TRADE/VW/OVTradePositionSettingVolumeCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <cmath>

namespace {

constexpr const char* kSettingFolded = "OVMarketsSLCell";
constexpr const char* kSettingUnfolded = "OVMarketsStopLossExpandTableViewCell";

bool settingLevelSet(const std::string& level) { return OVMarketsUtil::compare(level.empty() ? "0" : level, "0") > 0; }

}  // namespace

std::shared_ptr<OVTradePositionSettingView> OVTradePositionSettingView::showPositionEdit(
    const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& controller,
    Completion completion) {
  auto sheet = OVBasePopup::create<OVTradePositionSettingView>();
  sheet->isPending = false;
  sheet->confirmBlock = std::move(completion);
  sheet->ov_showSheetPopupOn(controller);
  sheet->updatePositionModel(position);
  mx_addRoundedCorners(*sheet, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  return sheet;
}

std::vector<std::shared_ptr<OVRowItem>>& OVTradePositionSettingView::dataSourceArray() {
  if (dataSourceArray_.empty()) {
    dataSourceArray_ = {std::make_shared<OVRowItem>(kPriceRow, "OVTradePositionSettingPriceCell"),
                        std::make_shared<OVRowItem>(kVolumeRow, "OVTradePositionSettingVolumeCell"),
                        std::make_shared<OVRowItem>(kStopLossRow, kSettingFolded),
                        std::make_shared<OVRowItem>(kTakeProfitRow, kSettingFolded)};
  }
  return dataSourceArray_;
}

void OVTradePositionSettingView::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVTradePositionSettingView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);

  titleLable = std::make_shared<ui::Label>();
  titleLable->setTextAlignment(ui::TextAlignment::Center);
  titleLable->setFont(ui::Font::boldSystemFont(16));
  titleLable->setTextColor(theme.titleColor);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_onCloseButtonAction();
  });

  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.titleColor, ui::Font::systemFont(16),
                                         [weak](ui::Button&) {
                                           if (auto s = weak.lock()) s->p_onConfirmAction();
                                         });
  confirmButton->setBackgroundColor(theme.mainColor);
  confirmButton->setCornerRadius(4);
  confirmButton->setClipsToBounds(true);

  tableView = std::make_shared<ui::TableView>();
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  tableView->setSeparatorColor(theme.separatorColor);
  tableView->setBackgroundColor(theme.backgroundColor);
  tableView->setScrollEnabled(false);
  tableView->setEstimatedRowHeight(60);
  tableView->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView->setTableFooterView(std::make_shared<ui::View>());
  tableView->setDataSource(self);
  tableView->setDelegate(self);

  addSubview(titleLable);
  addSubview(closeButton);
  addSubview(confirmButton);
  addSubview(tableView);

  bottom_ = QDLDeviceInfo::safeAreaBottomAdapter(10);
  ui::makeConstraints(*titleLable, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(self);
    make.height().equalTo(45);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self).offset(-theme.xPadding);
    make.centerY().equalTo(titleLable);
  });
  ui::makeConstraints(*tableView, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(self);
    make.top().equalTo(ui::anchor(titleLable, ui::LayoutAttribute::Bottom));
    make.height().equalTo(listHeight_);
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(self).multipliedBy(0.8);
    make.height().equalTo(36);
    make.centerX().equalTo(self);
    make.bottom().equalTo(self).offset(-bottom_);
  });
  ui::Rect f = frame();
  f.size.height = 45 + listHeight_ + 10 + 36 + bottom_;
  setFrame(f);

  OVTradeAccountManager::shardManager().addDelegate(self);
}

void OVTradePositionSettingView::layoutSubviews() {
  OVBasePopup::layoutSubviews();
  p_fitHeight();
}

void OVTradePositionSettingView::p_fitHeight() {
  if (fitting_) return;
  fitting_ = true;
  tableView->layoutIfNeeded();
  const double content = tableView->contentSize().height;
  if (content > listHeight_) {
    listHeight_ = content;
    ui::updateConstraints(*tableView, [&](ui::ConstraintMaker& make) { make.height().equalTo(listHeight_); });
    ui::Rect f = frame();
    const double height = 45 + listHeight_ + 10 + 36 + bottom_;
    // A sheet grows upwards: its bottom stays on the screen's bottom edge.
    f.origin.y -= height - f.size.height;
    f.size.height = height;
    setFrame(f);
    layoutIfNeeded();
    // The corner mask was cut for the old height; a taller sheet would be clipped by it.
    mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
  }
  fitting_ = false;
}

void OVTradePositionSettingView::updatePositionModel(const std::shared_ptr<OVTradePositionModel>& position) {
  positionModel = position;
  if (!positionModel) return;
  const auto& p = *positionModel;
  titleLable->setText(OVMarketsUtil::sideStringWithDirection(p.direction) + " " + p.symbol);
  updateSLTPRowItem(kTakeProfitRow, settingLevelSet(p.tp));
  updateSLTPRowItem(kStopLossRow, settingLevelSet(p.sl));
  sl = p.sl.empty() ? std::nullopt : std::optional<std::string>(p.sl);
  tp = p.tp.empty() ? std::nullopt : std::optional<std::string>(p.tp);
  tableView->reloadData();
  setNeedsLayout();
}

void OVTradePositionSettingView::updateSLTPRowItem(int64_t type, bool expand) {
  if (type != kStopLossRow && type != kTakeProfitRow) return;
  for (const auto& item : dataSourceArray()) {
    if (item->type != type) continue;
    item->cellClassName = expand ? kSettingUnfolded : kSettingFolded;
    item->setReuseIdentifer(item->cellClassName + "-" + std::to_string(type));
  }
}

bool OVTradePositionSettingView::p_expanded(int64_t type) {
  for (const auto& item : dataSourceArray())
    if (item->type == type) return item->cellClassName == kSettingUnfolded;
  return false;
}

ui::TableViewCellPtr OVTradePositionSettingView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto& items = dataSourceArray();
  const auto item = items[size_t(std::clamp<int64_t>(path.row, 0, int64_t(items.size()) - 1))];
  auto cell = item->reuseCellInTableView(table);
  auto weak = foundation::weakSelf(this);
  switch (item->type) {
    case kPriceRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingPriceCell>(cell)) {
        if (positionModel) row->updateOpenPrice(positionModel->openPrice, positionModel->currentPrice);
        priceCell = row;
      }
      break;
    case kVolumeRow:
      if (auto row = std::dynamic_pointer_cast<OVTradePositionSettingVolumeCell>(cell))
        row->lotsLabel->setText(positionModel ? positionModel->volume : "");
      break;
    case kStopLossRow:
    case kTakeProfitRow:
      if (auto row = std::dynamic_pointer_cast<OVMarketsSLCell>(cell)) {
        const bool takeProfit = item->type == kTakeProfitRow;
        row->nameLabel->setText(OVLocalizedString(takeProfit ? "Deal_TakeProfit" : "Deal_StopLoss"));
        (takeProfit ? tpCell : slCell) = row;
        row->mySwitch->setOn(bool(std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(row)));
        row->setOnSwitchChangeBlock([weak, takeProfit](bool on) {
          if (auto s = weak.lock()) s->p_onSwitchChanged(takeProfit, on);
        });
        row->setOnValueChangeBlock([weak, takeProfit](const std::string& text) {
          auto s = weak.lock();
          if (!s) return;
          (takeProfit ? s->tp : s->sl) = text;
          s->p_updateStopCell(takeProfit);
        });
        p_updateStopCell(takeProfit);
      }
      break;
    default:
      break;
  }
  return cell;
}

void OVTradePositionSettingView::p_updateStopLossCell() { p_updateStopCell(false); }
void OVTradePositionSettingView::p_updateTakeProfitCell() { p_updateStopCell(true); }

void OVTradePositionSettingView::p_updateStopCell(bool takeProfit) {
  const auto& row = takeProfit ? tpCell : slCell;
  if (!row || !positionModel) return;
  const auto& p = *positionModel;
  const bool buy = p.direction == "BUY";
  OVMarketsSLUpdate u;
  u.ask = buy ? p.openPrice : p.currentPrice;
  u.bid = buy ? p.currentPrice : p.openPrice;
  u.side = buy ? 0 : 1;
  u.isTakProfit = takeProfit;
  u.isPending = isPending;
  u.settingValue = (takeProfit ? tp : sl).value_or("");
  u.limitLevel = p.u_limitLevelPrice;
  u.step = p.tickSize;
  u.priceScale = uint64_t(std::max<int64_t>(0, p.priceScale));
  u.lots = p.volume;
  u.contractSize = p.contractSize;
  u.rate = takeProfit ? p.profitBidExchangeRate : p.profitAskExchangeRate;
  row->updateAsk(u);
}

void OVTradePositionSettingView::onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position || !positionModel || position->orderId != positionModel->orderId) return;
  if (position != positionModel) positionModel->syncPosition(*position);
  if (priceCell) priceCell->updateOpenPrice(positionModel->openPrice, positionModel->currentPrice);
  p_updateTakeProfitCell();
  p_updateStopLossCell();
}

void OVTradePositionSettingView::p_onSwitchChanged(bool takeProfit, bool on) {
  if (!positionModel) return;
  const auto& p = *positionModel;
  std::optional<std::string> level;
  if (on) {
    const std::string& stored = takeProfit ? p.tp : p.sl;
    if (!stored.empty()) {
      level = stored;
    } else {
      // A fresh level starts one and a half stop distances away, in whole ticks.
      const auto ticks = int64_t(std::trunc(double(p.limitLevel) * 1.5));
      level = OVMarketsUtil::sltpWithCurrenPrice(p.currentPrice, OVMarketsUtil::sideWithDirection(p.direction), ticks,
                                                 p.tickSize, takeProfit, uint64_t(std::max<int64_t>(0, p.priceScale)));
    }
  }
  (takeProfit ? tp : sl) = level;
  updateSLTPRowItem(takeProfit ? kTakeProfitRow : kStopLossRow, on);
  tableView->reloadData();
  setNeedsLayout();
}

void OVTradePositionSettingView::p_onConfirmAction() { p_updatePosition(positionModel); }

void OVTradePositionSettingView::p_updatePosition(const std::shared_ptr<OVTradePositionModel>& position) {
  if (!position) return;
  struct Level {
    int64_t type;
    std::shared_ptr<OVMarketsSLCell> row;
    std::optional<std::string>* value;
    const char* refusal;
  };
  for (const Level& l : {Level{kTakeProfitRow, tpCell, &tp, "Deal_InvalidTakeProfit"},
                         Level{kStopLossRow, slCell, &sl, "Deal_InvalidStopLoss"}}) {
    if (!p_expanded(l.type)) {
      *l.value = std::nullopt;
      continue;
    }
    if (!l.row || !l.row->limitView || !l.row->limitView->isLegalValue()) {
      if (l.row) ui::shake(*l.row);
      ov_showHUDMessage(shared_from_this(), OVLocalizedString(l.refusal));
      return;
    }
  }
  ov_showHUDLoading(shared_from_this());
  auto weak = foundation::weakSelf(this);
  OVTradeNetwork::updateOrderWithOrderID(
      boost::json::value(std::to_string(position->orderId)), sl, tp, std::nullopt, [weak, position](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->shared_from_this());
        if (r.responseCode != 200) {
          ov_showHUDMessage(self->shared_from_this(), r.responseMessage);
          return;
        }
        position->sl = self->sl.value_or("");
        position->tp = self->tp.value_or("");
        OVApplicationAnalytics::ov_logEvent(
            "edit_sltp", boost::json::object{{"symboldId", position->symbol}, {"symbolName", position->symbolDesc}});
        if (self->confirmBlock) self->confirmBlock(position);
        self->p_onCloseButtonAction();
        OVTradeAccountManager::shardManager().updatePosition(position->orderId, position->volume, position->sl,
                                                             position->tp);
      });
}

void OVTradePositionSettingView::p_onCloseButtonAction() { ov_dismissPopup([] {}); }
