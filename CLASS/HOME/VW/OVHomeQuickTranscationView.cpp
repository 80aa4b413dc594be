#include "HOME/VW/OVHomeQuickTranscationView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsHungPriceCell.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVMarketsVolumeCell.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char* const kCollapsed = "OVMarketsSLCell";
const char* const kExpanded = "OVMarketsStopLossExpandTableViewCell";
const ui::Color kRowBackground = ui::Color::hexOr("F4F7FF", ui::Color::whiteColor());

const OVMarketsSymbolInfoModel& noContract() {
  static const OVMarketsSymbolInfoModel empty;
  return empty;
}

double readDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string orDashes(const std::string& price) { return price.empty() ? "--" : price; }

// A stop switched on starts 1.5 stops levels away, in whole ticks.
int64_t defaultStopDistance(int64_t limitLevel) { return int64_t(std::trunc(double(limitLevel) * 1.5)); }

ui::ViewPtr roundedEdge(uint8_t corners) {
  const double width = std::min(ui::Screen::mainScreen().size().width, ui::Screen::mainScreen().size().height) - 30;
  auto view = std::make_shared<ui::View>(ui::Rect{0, 0, width, 12});
  view->setBackgroundColor(kRowBackground);
  view->setCornerRadius(6);
  view->setMaskedCorners(corners);
  return view;
}

}  // namespace

int& OVHomeQuickTranscationView::contractFailureCount() {
  static int failures = 0;
  return failures;
}

std::shared_ptr<OVHomeQuickTranscationView> OVHomeQuickTranscationView::viewWithSymbol(
    std::shared_ptr<OVMarketsSymbolModel> symbol, int64_t side, std::string lots,
    std::optional<std::string> takeProfit, std::optional<std::string> stopLoss, bool pending, std::string version) {
  auto view = std::make_shared<OVHomeQuickTranscationView>();
  view->p_start(std::move(symbol), side, std::move(lots), std::move(takeProfit), std::move(stopLoss), pending,
                std::move(version));
  return view;
}

void OVHomeQuickTranscationView::p_start(std::shared_ptr<OVMarketsSymbolModel> symbol, int64_t side, std::string lots,
                                         std::optional<std::string> takeProfit, std::optional<std::string> stopLoss,
                                         bool pending, std::string version) {
  auto view = this;
  view->symbolModel = symbol ? std::move(symbol) : std::make_shared<OVMarketsSymbolModel>();
  view->submitModel = view->getSubmitModelWithPending(pending, side);
  view->submitModel->lots = std::move(lots);
  view->version = std::move(version);
  auto& rows = view->dataSource();
  if (takeProfit) {
    view->submitModel->takeProfit = std::move(takeProfit);
    view->submitModel->enableTakeProfit = true;
    rows[2]->cellClassName = kExpanded;
    rows[2]->setReuseIdentifer(kExpanded);
  }
  if (stopLoss) {
    view->submitModel->stopLoss = std::move(stopLoss);
    view->submitModel->enableStopLoss = true;
    rows[1]->cellClassName = kExpanded;
    rows[1]->setReuseIdentifer(kExpanded);
  }
  if (view->submitModel->isPending)
    rows.insert(rows.begin(), std::make_shared<OVRowItem>(kPendingRow, "OVMarketsHungPriceCell"));
  view->initWithFrame({});
  view->p_request();
  OVMarketsSocket::sharedInstance().addDelegate(p_self());
}

std::shared_ptr<OVHomeQuickTranscationView> OVHomeQuickTranscationView::p_self() {
  return std::static_pointer_cast<OVHomeQuickTranscationView>(shared_from_this());
}

std::vector<std::shared_ptr<OVRowItem>>& OVHomeQuickTranscationView::dataSource() {
  if (!dataSourceMade_) {
    dataSourceMade_ = true;
    dataSource_ = {std::make_shared<OVRowItem>(kLotsRow, "OVMarketsVolumeCell"),
                   std::make_shared<OVRowItem>(kStopLossRow, kCollapsed),
                   std::make_shared<OVRowItem>(kTakeProfitRow, kCollapsed)};
  }
  return dataSource_;
}

std::shared_ptr<OVMarketsSubmitModel> OVHomeQuickTranscationView::getSubmitModelWithPending(bool pending, int64_t side) {
  for (const auto& model : submitModelArray)
    if (model->isPending == pending && model->side == side) return model;
  std::string lots = submitModel && !submitModel->lots.empty() ? submitModel->lots
                     : symbolInfo                               ? symbolInfo->minVolume
                                                                : std::string();
  if (lots.empty()) lots = "0.01";
  auto model = OVMarketsSubmitModel::initWithSymbolCode(symbolModel ? symbolModel->symbolCode : "", side, "",
                                                        std::move(lots), std::nullopt, std::nullopt, false, false);
  model->isPending = pending;
  submitModelArray.push_back(model);
  return model;
}

// Views ---

void OVHomeQuickTranscationView::setupViews() {
  OVBasePopup::setupViews();
  p_setupViews();
}

void OVHomeQuickTranscationView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = p_self();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(ui::Color::whiteColor());

  scrollView = std::make_shared<ui::ScrollView>();
  scrollView->setBackgroundColor(ui::Color::whiteColor());
  scrollView->setShowsVerticalScrollIndicator(false);
  contentView = std::make_shared<ui::View>();
  addSubview(scrollView);
  scrollView->addSubview(contentView);

  p_makeSharedViews(theme.backgroundColor);
  auto sideButton = [&](const char* title, int64_t side) {
    auto button = std::make_shared<ui::Button>();
    button->setTitle(OVLocalizedString(title));
    button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
    const ui::Color chip = ui::Color::hexOr("EEF1FA", theme.backgroundColor);
    button->setTitleColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr("A9B6D8", theme.subTitleColor), chip));
    button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateSelected);
    button->setBackgroundImage(mx_imageWithPureColor(chip));
    button->setBackgroundImage(mx_imageWithPureColor(OVApplicationThemeManager::fillUnderWhiteText(OVMarketsUtil::colorForSide(side))),
                               ui::ControlStateSelected);
    button->setCornerRadius(4);
    button->setClipsToBounds(true);
    ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak, side](ui::Button&) {
      if (auto s = weak.lock()) s->p_onSideAction(side);
    });
    return button;
  };
  bidB = sideButton("Deal_Sell", 1);
  askB = sideButton("Deal_Buy", 0);

  for (const auto& v : std::vector<ui::ViewPtr>{symbolL, typeL, priceL, closeB, bidB, askB, table})
    contentView->addSubview(v);

  bottomBar = std::make_shared<ui::View>();
  bottomBar->setBackgroundColor(ui::Color::whiteColor());
  auto hairline = std::make_shared<ui::View>();
  hairline->setBackgroundColor(theme.separatorColor);
  marginL = std::make_shared<ui::Label>();
  marginL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  marginL->setTextColor(theme.titleColor);
  freeMarginL = std::make_shared<ui::Label>();
  freeMarginL->setFont(ui::Font::systemFont(10, ui::FontWeight::Medium));
  freeMarginL->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", theme.subTitleColor), ui::Color::whiteColor()));
  for (const auto& l : {marginL, freeMarginL}) {
    l->setAdjustsFontSizeToFitWidth(true);
    l->setMinimumScaleFactor(0.75);
  }
  addSubview(bottomBar);
  bottomBar->addSubview(hairline);
  bottomBar->addSubview(marginL);
  bottomBar->addSubview(freeMarginL);
  bottomBar->addSubview(actionB);

  const double B = QDLDeviceInfo::safeAreaBottomAdapter(0);
  const auto& content = contentView;
  ui::makeConstraints(*closeB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{44, 44});
    make.right().equalTo(content);
    make.top().equalTo(content).offset(20);
  });
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.height().equalTo(24);
    make.centerY().equalTo(closeB);
  });
  // The side tag is 50 points wide, wider for a longer word ("Verkaufen"), never under the close button.
  ui::makeConstraints(*typeL, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(20);
    make.width().greaterThanOrEqualTo(50);
    make.left().equalTo(ui::anchor(symbolL, ui::LayoutAttribute::Right)).offset(15);
    make.right().lessThanOrEqualTo(ui::anchor(closeB, ui::LayoutAttribute::Left)).offset(-5);
    make.centerY().equalTo(closeB);
  });
  ui::makeConstraints(*priceL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.height().equalTo(18);
    make.top().equalTo(ui::anchor(symbolL, ui::LayoutAttribute::Bottom)).offset(8);
  });
  ui::makeConstraints(*bidB, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(ui::anchor(priceL, ui::LayoutAttribute::Bottom)).offset(12);
    make.right().equalTo(ui::anchor(content, ui::LayoutAttribute::CenterX)).offset(-7.5);
    make.height().equalTo(38);
  });
  ui::makeConstraints(*askB, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.left().equalTo(ui::anchor(bidB, ui::LayoutAttribute::Right)).offset(15);
    make.top().equalTo(bidB);
    make.height().equalTo(bidB);
  });
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(bidB, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.height().equalTo(submitModel->isPending ? 440 : 344);
    make.bottom().equalTo(content).offset(-(80 + B));
  });
  ui::makeConstraints(*bottomBar, [&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(self).offset(-B);
    make.left().right().equalTo(self);
    make.height().equalTo(60);
  });
  ui::makeConstraints(*hairline, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(bottomBar);
    make.height().equalTo(1 / ui::Screen::mainScreen().scale());
  });
  ui::makeConstraints(*actionB, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(bottomBar).offset(-15);
    make.height().equalTo(44);
    make.centerY().equalTo(bottomBar);
    make.width().equalTo(160);
  });
  // The margin pair may reach close to the button, then shrinks ("Freie Margin $2,0…" at 320 points).
  ui::makeConstraints(*marginL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(bottomBar).offset(15);
    make.top().equalTo(bottomBar).offset(15);
    make.height().equalTo(18);
    make.right().lessThanOrEqualTo(ui::anchor(actionB, ui::LayoutAttribute::Left)).offset(-10);
  });
  ui::makeConstraints(*freeMarginL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(marginL);
    make.right().lessThanOrEqualTo(ui::anchor(actionB, ui::LayoutAttribute::Left)).offset(-10);
    make.height().equalTo(14);
    make.top().equalTo(ui::anchor(marginL, ui::LayoutAttribute::Bottom));
  });
  ui::makeConstraints(*scrollView, [&](ui::ConstraintMaker& make) { make.edges().equalTo(self); });
  p_layoutSheet();
}

void OVHomeQuickTranscationView::p_makeSharedViews(const ui::Color& tableBackground) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = p_self();
  auto weak = foundation::weakSelf(this);
  symbolL = std::make_shared<ui::Label>();
  symbolL->setFont(ui::Font::boldSystemFont(20));
  symbolL->setTextColor(theme.titleColor);
  typeL = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, OVLocalizedString("Deal_Buy"),
                                              OVApplicationThemeManager::textToneOn(theme.increasePriceColor, theme.increasePriceColor.withAlpha(0.1)),
                                              ui::Font::systemFont(14, ui::FontWeight::Medium), ui::TextAlignment::Center);
  typeL->setBackgroundColor(theme.increasePriceColor.withAlpha(0.1));
  typeL->setCornerRadius(3);
  typeL->setClipsToBounds(true);
  priceL = std::make_shared<ui::Label>();
  priceL->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  priceL->setTextColor(theme.increasePriceTextColor);
  closeB = std::make_shared<ui::Button>();
  closeB->setImage(ui::Image::named("icon_close"));
  closeB->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  table->setBackgroundColor(tableBackground);
  table->setSeparatorColor(theme.separatorColor);
  table->setEstimatedRowHeight(60);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setScrollEnabled(false);
  ov_registeCellsWith(*table, {"OVMarketsStopLossExpandTableViewCell", "OVMarketsSLCell", "OVMarketsVolumeCell"});
  table->setDataSource(self);
  table->setDelegate(self);

  actionB = ov_buttonInitWithTitle(OVLocalizedString("Deal_Buy"), ui::Color::whiteColor(),
                                   ui::Font::systemFont(17, ui::FontWeight::Medium), [weak](ui::Button&) {
                                     if (auto s = weak.lock()) s->p_onSubmitAction();
                                   });
  actionB->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(theme.increasePriceColor));
  actionB->setCornerRadius(4);
  actionB->setClipsToBounds(true);
  // A long side with a five-digit price ("Verkaufen 67110.24") shrinks inside the button.
  actionB->setContentEdgeInsets({0, 8, 0, 8});
  actionB->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  actionB->titleLabel()->setMinimumScaleFactor(0.7);
  actionB->setAlpha(0.5);
  actionB->setEnabled(false);
}

void OVHomeQuickTranscationView::p_layoutSheet() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double W = std::min(screen.width, screen.height);
  const double H = std::max(screen.width, screen.height);
  const double B = QDLDeviceInfo::safeAreaBottomAdapter(0);
  // The content's compressed height, once: above 0.8 of the screen the content scrolls.
  const double C = ui::fittingHeight(*contentView, W).value_or(0);
  contentView->setFrame({0, 0, W, C});
  scrollView->setContentSize({W, C});
  setFrame({frame().origin, {W, std::min(C, 0.8 * H) + B}});
}

void OVHomeQuickTranscationView::layoutSubviews() {
  OVBasePopup::layoutSubviews();
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {15, 15});
}

ui::ViewPtr OVHomeQuickTranscationView::viewForHeaderInSection(ui::TableView&, int64_t) {
  return roundedEdge(ui::CornerTopLeft | ui::CornerTopRight);
}

ui::ViewPtr OVHomeQuickTranscationView::viewForFooterInSection(ui::TableView&, int64_t) {
  return roundedEdge(ui::CornerBottomLeft | ui::CornerBottomRight);
}

// Rows ---

ui::TableViewCellPtr OVHomeQuickTranscationView::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath& path) {
  auto& rows = dataSource();
  if (path.row < 0 || size_t(path.row) >= rows.size()) {
    auto plain = tableView.dequeueReusableCellWithIdentifier("UITableViewCell");
    return plain ? plain : ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Default, "UITableViewCell");
  }
  const auto item = rows[size_t(path.row)];
  auto cell = item->reuseCellInTableView(tableView);
  cell->setBackgroundColor(kRowBackground);
  cell->contentView()->setBackgroundColor(kRowBackground);
  auto weak = foundation::weakSelf(this);
  switch (item->type) {
    case kPendingRow:
      if (auto row = std::dynamic_pointer_cast<OVMarketsHungPriceCell>(cell)) {
        pendingPriceCell = row;
        row->setOnValueChangeBlock([weak](const std::string& text) {
          auto s = weak.lock();
          if (!s) return;
          s->submitModel->pendingPrice = text;
          s->p_updateStopLossCell();
          s->p_updateTakProfitCell();
        });
        p_updatePendingCell();
      }
      break;
    case kLotsRow:
      if (auto row = std::dynamic_pointer_cast<OVMarketsVolumeCell>(cell)) {
        lotsCell = row;
        p_updateLotsCell();
        row->setOnLotChangedBlock([weak](const std::string& text) {
          if (auto s = weak.lock()) s->p_onLotsEdited(text);
        });
      }
      break;
    case kStopLossRow:
    case kTakeProfitRow:
      if (auto row = std::dynamic_pointer_cast<OVMarketsSLCell>(cell)) {
        const bool takeProfit = item->type == kTakeProfitRow;
        (takeProfit ? takeProfitCell : stopLossCell) = row;
        p_updateSLTPCell();
        row->setOnSwitchChangeBlock([weak, item, takeProfit](bool on) {
          if (auto s = weak.lock()) s->p_onStopSwitchChanged(item, takeProfit, on);
        });
        if (std::dynamic_pointer_cast<OVMarketsStopLossExpandTableViewCell>(row)) {
          row->setOnValueChangeBlock([weak, takeProfit](const std::string& text) {
            auto s = weak.lock();
            if (!s) return;
            if (takeProfit) {
              s->submitModel->takeProfit = text;
              s->p_updateTakProfitCell();
            } else {
              s->submitModel->stopLoss = text;
              s->p_updateStopLossCell();
            }
          });
        } else {
          row->setOnValueChangeBlock(nullptr);
        }
        if (!takeProfit) row->nameLabel->setText(OVLocalizedString("Deal_StopLoss"));
      }
      break;
    default:
      break;
  }
  return cell;
}

// Loading ---

void OVHomeQuickTranscationView::p_request() {
  ov_displayPageLoading(shared_from_this(), PageLoadConfig::loadingConfig());
  getMTSymbolInfo();
  getMTLatestPrice();
}

void OVHomeQuickTranscationView::getMTSymbolInfo() {
  if (!symbolModel || symbolModel->symbolCode.empty()) return;
  if (contractFailureCount() == 0) ov_displayPageLoading(shared_from_this(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVTradeNetwork::getMTSymbolInfo(symbolModel->symbolCode, OVModelClass::of<OVMarketsSymbolInfoModel>(),
                                  [weak](const OVResponse& r) {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    auto info = r.model<OVMarketsSymbolInfoModel>();
                                    if (r.responseCode == 200 && info) {
                                      ov_dismissPageLoadingView(self);
                                      self->symbolInfo = info;
                                      contractFailureCount() = 0;
                                      self->onSymbolInfoChanged();
                                      return;
                                    }
                                    if (contractFailureCount() > 2) {
                                      ov_displayPageLoading(self, PageLoadConfig::netErrorConfig());
                                      return;
                                    }
                                    self->getMTSymbolInfo();
                                    ++contractFailureCount();
                                    self->onSymbolInfoChanged();
                                  });
}

void OVHomeQuickTranscationView::getMTLatestPrice() {
  if (!symbolModel || symbolModel->symbolCode.empty()) return;
  auto self = p_self();
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      std::vector<std::string>{symbolModel->symbolCode}, OVModelClass::of<OVMarketsSymbolModel>(),
      [self](const OVResponse& r) {
        if (r.responseCode != 200) {
          ov_showHUDMessage(r.responseMessage);
          return;
        }
        for (const auto& quote : r.models<OVMarketsSymbolModel>()) {
          if (quote && quote->symbolCode == self->symbolModel->symbolCode) {
            self->symbolModel->syncAsk(quote->ask.text(), quote->bid.text(), quote->tradeOpen);
            break;
          }
        }
        self->onSymbolAskBidDidChanged();
      });
}

void OVHomeQuickTranscationView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) {
  if (!symbolModel || model.s != symbolModel->symbolCode) return;
  symbolModel->syncAsk(model.a, model.b);
  onSymbolAskBidDidChanged();
}

// Refreshes ---

void OVHomeQuickTranscationView::onSymbolAskBidDidChanged() {
  handleData();
  p_updateSLTPCell();
  p_updateLotsCell();
  p_updatePendingCell();
}

void OVHomeQuickTranscationView::onSymbolInfoChanged() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  // Without a contract there is nothing to check an order against: submit waits for it.
  actionB->setAlpha(symbolInfo ? 1 : 0.5);
  actionB->setEnabled(bool(symbolInfo));
  handleData();
  p_updateSLTPCell();
  p_updateLotsCell();
  if (symbolInfo && symbolInfo->tradeOpen)
    actionB->setBackgroundColor(submitModel->side == 1 ? theme.decreasePriceColor : theme.increasePriceColor);
  else
    actionB->setBackgroundColor(theme.titleColor.withAlpha(0.2));
  table->reloadData();
}

void OVHomeQuickTranscationView::handleData() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  symbolL->setText(symbolModel->symbolCode);
  bidB->setSelected(submitModel->side == 1);
  askB->setSelected(submitModel->side == 0);
  ui::AttributedString price;
  ui::TextAttributes sell, buy;
  sell.foregroundColor = theme.decreasePriceTextColor;
  buy.foregroundColor = theme.increasePriceTextColor;
  price.append(OVLocalizedString("Market_Bid") + ": " + orDashes(symbolModel->bid.text()), sell);
  price.append("  " + OVLocalizedString("Market_Ask") + ": " + orDashes(symbolModel->ask.text()), buy);
  priceL->setAttributedText(price);
  const bool buying = submitModel->side == 0;
  const ui::Color sideColor = buying ? theme.increasePriceColor : theme.decreasePriceColor;
  typeL->setText(OVLocalizedString(buying ? "Deal_Buy" : "Deal_Sell"));
  typeL->setTextColor(OVApplicationThemeManager::textToneOn(sideColor, sideColor.withAlpha(0.1)));
  typeL->setBackgroundColor(sideColor.withAlpha(0.1));
  actionB->setTitle(OVLocalizedString(buying ? "Deal_Buy" : "Deal_Sell") + " " +
                    orDashes(buying ? symbolModel->ask.text() : symbolModel->bid.text()));
  actionB->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(sideColor));
  if (!symbolInfo || !symbolInfo->tradeOpen) actionB->setBackgroundColor(theme.titleColor.withAlpha(0.2));
}

void OVHomeQuickTranscationView::p_updateLotsCell() {
  const auto& info = symbolInfo ? *symbolInfo : noContract();
  const std::string margin = p_currentMargin();
  const auto& capital = OVTradeAccountManager::shardManager().capitalModel;
  const std::string freeMargin = capital ? capital->freeMargin : std::string();
  if (lotsCell) {
    lotsCell->updateLots(submitModel->lots, info.volumeSize, uint64_t(std::max<int64_t>(0, info.volumeScale)),
                         info.minVolume, info.maxVolume, info.volumeIntervalValues());
    lotsCell->updateMargin(margin, freeMargin);
  }
  if (marginL) marginL->setText(OVLocalizedString("Capital_Margin") + " " + OVMarketsUtil::currencyString(margin));
  if (freeMarginL)
    freeMarginL->setText(OVLocalizedString("Capital_FreeMargin") + " " + OVMarketsUtil::currencyString(freeMargin));
}

void OVHomeQuickTranscationView::p_updateSLTPCell() {
  p_updateStopLossCell();
  p_updateTakProfitCell();
}

namespace {

OVMarketsSLUpdate stopUpdate(const OVMarketsSymbolModel& symbol, const OVMarketsSymbolInfoModel& info,
                             const OVMarketsSubmitModel& order, bool takeProfit) {
  OVMarketsSLUpdate u;
  u.ask = symbol.ask.text();
  u.bid = symbol.bid.text();
  u.pendingPrice = order.pendingPrice.value_or("");
  u.side = order.side;
  u.isTakProfit = takeProfit;
  u.isPending = order.isPending;
  u.settingValue = (takeProfit ? order.takeProfit : order.stopLoss).value_or("");
  u.limitLevel = info.u_limitLevelPrice;
  u.step = info.tickSize;
  u.priceScale = uint64_t(std::max<int64_t>(0, info.priceScale));
  u.lots = order.lots;
  u.contractSize = info.contractSize;
  u.rate = takeProfit ? info.profitBidExchangeRate : info.profitAskExchangeRate;
  return u;
}

}  // namespace

void OVHomeQuickTranscationView::p_updateStopLossCell() {
  if (!stopLossCell) return;
  stopLossCell->mySwitch->setOn(submitModel->enableStopLoss);
  stopLossCell->updateAsk(stopUpdate(*symbolModel, symbolInfo ? *symbolInfo : noContract(), *submitModel, false));
}

void OVHomeQuickTranscationView::p_updateTakProfitCell() {
  if (!takeProfitCell) return;
  takeProfitCell->mySwitch->setOn(submitModel->enableTakeProfit);
  takeProfitCell->updateAsk(stopUpdate(*symbolModel, symbolInfo ? *symbolInfo : noContract(), *submitModel, true));
}

void OVHomeQuickTranscationView::p_updatePendingCell() {
  if (!submitModel->isPending || !pendingPriceCell) return;
  const auto& info = symbolInfo ? *symbolInfo : noContract();
  pendingPriceCell->limitView->updateLatest(p_CurrentSidePrice(), info.tickSize, info.u_limitLevelPrice,
                                            uint64_t(std::max<int64_t>(0, info.priceScale)));
  pendingPriceCell->limitView->textField->setText(submitModel->pendingPrice.value_or(""));
}

std::string OVHomeQuickTranscationView::p_CurrentSidePrice() const {
  return submitModel->side != 0 ? symbolModel->bid.text() : symbolModel->ask.text();
}

std::string OVHomeQuickTranscationView::p_currentMargin() const {
  const std::string price = p_CurrentSidePrice();
  // No margin from an absent contract or an absent price.
  if (!symbolInfo || price.empty()) return "";
  const auto& info = *symbolInfo;
  return OVMarketsUtil::marginWithPrice(price, submitModel->lots, info.contractSize, info.initialMarginRate,
                                        info.leverage,
                                        submitModel->side == 0 ? info.marginAskExchangeRate : info.marginBidExchangeRate,
                                        info.type);
}

// Editing ---

void OVHomeQuickTranscationView::p_onLotsEdited(const std::string& lots) {
  submitModel->lots = lots;
  p_updateLotsCell();
  p_updateSLTPCell();
}

void OVHomeQuickTranscationView::p_onSideAction(int64_t side) {
  if (submitModel->side == side) return;
  submitModel->side = side;
  onSymbolAskBidDidChanged();
}

void OVHomeQuickTranscationView::p_onStopSwitchChanged(const std::shared_ptr<OVRowItem>& item, bool takeProfit,
                                                       bool on) {
  item->cellClassName = on ? kExpanded : kCollapsed;
  item->setReuseIdentifer(item->cellClassName);
  (takeProfit ? submitModel->enableTakeProfit : submitModel->enableStopLoss) = on;
  std::optional<std::string> value;
  if (on) {
    const auto& info = symbolInfo ? *symbolInfo : noContract();
    std::string base = submitModel->side == 0 ? symbolModel->bid.text() : symbolModel->ask.text();
    const std::string pending = submitModel->pendingPrice.value_or("");
    if (submitModel->isPending && readDouble(pending) > 0) base = pending;
    value = OVMarketsUtil::sltpWithCurrenPrice(base, submitModel->side, defaultStopDistance(info.limitLevel),
                                               info.tickSize, takeProfit, uint64_t(std::max<int64_t>(0, info.priceScale)));
  }
  (takeProfit ? submitModel->takeProfit : submitModel->stopLoss) = value;
  table->reloadData();
}

// Submitting ---

void OVHomeQuickTranscationView::p_refuse(const std::shared_ptr<ui::View>& row, const std::string& messageKey) {
  if (row) ui::shake(*row);
  ov_showHUDMessage(shared_from_this(), OVLocalizedString(messageKey));
}

bool OVHomeQuickTranscationView::p_checkOrderValues() {
  submitModel->price = p_CurrentSidePrice();
  if (!submitModel->isPending && submitModel->price.empty()) {
    // No quote yet: an order without a price would pass the margin check with nothing.
    ov_showHUDMessage(shared_from_this(), OVLocalizedString("Deal_Price_Waiting"));
    return false;
  }
  const std::string& lots = submitModel->lots;
  if (readDouble(lots) <= 0 || !OVMarketsUtil::isValidStepValue(lots, symbolInfo->volumeSize)) {
    p_refuse(lotsCell, "Deal_InvalidLots");
    return false;
  }
  auto illegal = [](const std::shared_ptr<OVMarketsSLCell>& row) { return !row || !row->limitView || !row->limitView->isLegalValue(); };
  if (submitModel->takeProfit && !submitModel->takeProfit->empty() && illegal(takeProfitCell)) {
    p_refuse(takeProfitCell, "Deal_InvalidTakeProfit");
    return false;
  }
  if (submitModel->stopLoss && !submitModel->stopLoss->empty() && illegal(stopLossCell)) {
    p_refuse(stopLossCell, "Deal_InvalidStopLoss");
    return false;
  }
  if (submitModel->isPending && (!pendingPriceCell || !pendingPriceCell->limitView->isLegalValue())) {
    p_refuse(pendingPriceCell, "Deal_InvalidPendingPrice");
    return false;
  }
  return true;
}

void OVHomeQuickTranscationView::p_onSubmitAction() {
  if (!symbolInfo) {
    // The contract never came: say so and keep the ticket.
    ov_showHUDMessage(shared_from_this(), OVLocalizedString("Net_Error"));
    return;
  }
  auto weak = foundation::weakSelf(this);
  if (!symbolInfo->tradeOpen) {
    const double nextOpenTime = double(symbolInfo->nextOpenTime);
    ov_dismissPopup([weak, nextOpenTime] {
      if (auto s = weak.lock()) OVMarketsUtil::showNextOpenTimeAlert(nextOpenTime, s->weakSuperVC());
    });
    return;
  }
  if (!p_checkOrderValues()) return;
  bool autoFollow = false;
  OVApplicationConfigSetting::enableQuickFollow([&autoFollow](bool on) { autoFollow = on; });
  OVMarketsSocket::sharedInstance().removeDelegate(p_self());
  ov_dismissPopup([weak, autoFollow] {
    auto s = weak.lock();
    if (!s) return;
    auto controller = s->weakSuperVC();
    std::weak_ptr<ui::ViewController> weakController = controller;
    OVTradeAccountManager::shardManager().submit(
        s->submitModel, s->p_currentMargin(), autoFollow, s->version, controller, [](const OVResponse&) {},
        [weakController] {
          auto c = weakController.lock();
          if (c && c->navigationController()) c->navigationController()->popToRootViewController(false);
        });
  });
}
