#include "MARKETS/VW/OVMarketsTrackingUpDownListCell.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+WireNumber.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVMarketsTrackingUpDownListCell);
OV_REGISTER_TABLE_CELL(OVMarketsTrackingTradeVolumeListCell);
OV_REGISTER_TABLE_CELL(OVMarketsTrackingContinueListCell);

namespace {

using A = ui::LayoutAttribute;
// The mini line's column, shared with the header's centre title: 65 wide, ending 103 from the right.
constexpr double kRankingLineColumn = 65;
constexpr double kRankingLineColumnRight = 103;

size_t decimalsOf(std::string_view number) {
  const size_t point = number.find('.');
  return point == std::string_view::npos ? 0 : number.size() - point - 1;
}

// A number text at `places` decimals, grouped in thousands when `grouped`; other text unchanged.
std::string numberAt(const std::string& text, size_t places, bool grouped) {
  const auto number = mx_wireNumber(text);
  if (!number) return text;
  std::optional<std::string> pattern;
  if (grouped) pattern = "#,##0" + (places > 0 ? "." + std::string(places, '0') : std::string());
  return mx_decimalWithType(0, *number, "0", int64_t(places), 0, pattern).value_or(text);
}

ui::Color rankingColour(const OVMarketsTrackingListModel& m) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  // Text on the white row: the direction colour's text tone.
  return m.u_direction ? theme.increasePriceTextColor : theme.decreasePriceTextColor;
}

}  // namespace

OVMarketsTrackingUpDownListCell::~OVMarketsTrackingUpDownListCell() = default;

void OVMarketsTrackingUpDownListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  if (!listening_) {
    // The socket holds listeners weakly and drops them when they go.
    OVMarketsSocket::sharedInstance().addDelegate(
        std::dynamic_pointer_cast<OVMarketsWebSocketDelegate>(shared_from_this()));
    listening_ = true;
  }
  auto weak = foundation::weakSelf(this);
  addLongPressToShowQuickTranscationWithBlock(*this, [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self || !self->model_) return std::nullopt;
    return OVSymbolDirectionModel::modelWithSymbol(self->model_->symbol, self->model_->u_direction ? 0 : 1);
  });

  symbolLabel = std::make_shared<ui::Label>();
  symbolLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  symbolLabel->setTextColor(theme.titleColor_new);
  priceLabel = std::make_shared<ui::Label>();
  priceLabel->setFont(ui::Font::systemFont(13));
  priceLabel->setTextColor(theme.subTitleColor_new);
  priceLabel->setNumberOfLines(0);
  lineView = OVMarketsLineView::initWithFrame({0, 0, kRankingLineColumn - 5, 30});
  chgLabel = std::make_shared<ui::Label>();
  chgLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  chgLabel->setTextAlignment(ui::TextAlignment::Right);
  chgLabel->setNumberOfLines(0);
  for (const ui::ViewPtr& v : {ui::ViewPtr(symbolLabel), ui::ViewPtr(priceLabel), ui::ViewPtr(lineView),
                               ui::ViewPtr(chgLabel)})
    content->addSubview(v);

  const ui::Size lineSize = lineView->frame().size;
  ui::makeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(content);
    m.centerX().equalTo(ui::anchor(content, A::Right)).offset(-kRankingLineColumnRight - kRankingLineColumn / 2);
    m.size().equalTo(lineSize);
  });
  auto line = lineView;
  ui::makeConstraints(*symbolLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.top().equalTo(content).offset(8);
    m.right().lessThanOrEqualTo(ui::anchor(line, A::Left)).offset(-10);
  });
  auto symbol = symbolLabel;
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(symbol);
    m.top().equalTo(ui::anchor(symbol, A::Bottom)).offset(6);
    m.right().lessThanOrEqualTo(ui::anchor(line, A::Left)).offset(-10);
  });
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-20);
    m.centerY().equalTo(content);
    m.left().greaterThanOrEqualTo(ui::anchor(line, A::Right)).offset(5);
  });
}

void OVMarketsTrackingUpDownListCell::p_showQuotes(const std::string& bid, const std::string& ask) {
  quoteDecimals_ = std::max({quoteDecimals_, decimalsOf(bid), decimalsOf(ask)});
  priceLabel->setText(ov_stringWithFormat("%@: %@ / %@: %@",
                                          {OVLocalizedString("Market_Bid"), numberAt(bid, quoteDecimals_, false),
                                           OVLocalizedString("Market_Ask"), numberAt(ask, quoteDecimals_, false)}));
}

void OVMarketsTrackingUpDownListCell::setModel(const std::shared_ptr<OVMarketsTrackingListModel>& model) {
  if (!model) return;
  model_ = model;
  symbolLabel->setText(model->symbol);
  std::vector<std::string> closes;
  closes.reserve(model->u_diagramList.size());
  quoteDecimals_ = 0;
  for (const auto& point : model->u_diagramList) {
    closes.push_back(point.c);
    quoteDecimals_ = std::max(quoteDecimals_, decimalsOf(point.c));
  }
  p_showQuotes(model->bidPrice, model->askPrice);
  lineView->setValues(std::move(closes));
  p_handleChg(*model);
}

void OVMarketsTrackingUpDownListCell::p_handleChg(const OVMarketsTrackingListModel& model) {
  chgLabel->setText(OVMarketsTrackingPercentText(model.volatilityPercent));
  chgLabel->setTextColor(rankingColour(model));
}

void OVMarketsTrackingUpDownListCell::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  // Every row hears every symbol's quotes; only its own may cost anything.
  if (!model_ || quote.s != model_->symbol) return;
  model_->bidPrice = quote.b;
  model_->askPrice = quote.a;
  p_showQuotes(quote.b, quote.a);
}

// Volume ----------------------------------------------------------------------------------------

void OVMarketsTrackingTradeVolumeListCell::qrn_onInitViews() {
  OVMarketsTrackingUpDownListCell::qrn_onInitViews();
  lineView->setHidden(true);
  ui::remakeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(contentView());
    m.right().equalTo(contentView()).offset(-kRankingLineColumnRight);
    m.size().equalTo(ui::Size{0, 0});
  });
  chgLabel->setTextColor(OVApplicationThemeManager::sharedManager().mainTextColor);
}

void OVMarketsTrackingTradeVolumeListCell::p_handleChg(const OVMarketsTrackingListModel& model) {
  chgLabel->setText(numberAt(model.totalVolume, decimalsOf(model.totalVolume), true));
}

// Consecutive -----------------------------------------------------------------------------------

void OVMarketsTrackingContinueListCell::qrn_onInitViews() {
  OVMarketsTrackingUpDownListCell::qrn_onInitViews();
  auto content = contentView();
  lineView->setHidden(true);
  ui::remakeConstraints(*lineView, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(content);
    m.right().equalTo(content).offset(-kRankingLineColumnRight);
    m.size().equalTo(ui::Size{0, 0});
  });
  auto symbol = symbolLabel;
  auto line = lineView;
  ui::remakeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-20);
    m.centerY().equalTo(symbol);
    m.left().greaterThanOrEqualTo(ui::anchor(line, A::Right)).offset(5);
  });
  daysLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 20, 0, 5}, "", ui::Color::black(),
                                                  ui::Font::systemFont(11, ui::FontWeight::Medium),
                                                  ui::TextAlignment::Center);
  daysLabel->setCornerRadius(2);
  daysLabel->setClipsToBounds(true);
  content->addSubview(daysLabel);
  arrowImageView = std::make_shared<ui::ImageView>();
  daysLabel->addSubview(arrowImageView);
  auto chg = chgLabel;
  ui::makeConstraints(*daysLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(chg);
    m.top().equalTo(ui::anchor(chg, A::Bottom)).offset(8);
    m.height().equalTo(14);
  });
  auto badge = daysLabel;
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(badge).offset(4);
    m.centerY().equalTo(badge);
    m.size().equalTo(ui::Size{10, 10});
  });
}

void OVMarketsTrackingContinueListCell::p_handleChg(const OVMarketsTrackingListModel& model) {
  OVMarketsTrackingUpDownListCell::p_handleChg(model);
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color colour = rankingColour(model);
  daysLabel->setText(OVLocalizedPlural("Days_Count", model.continueDays));
  daysLabel->setTextColor(colour);
  daysLabel->setBackgroundColor(colour.withAlpha(0.1));
  auto arrow = ui::Image::named(model.u_direction ? "icon_tracking_up" : "icon_tracking_down");
  arrowImageView->setImage(arrow ? arrow->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate) : nullptr);
  arrowImageView->setTintColor(model.u_direction ? theme.increasePriceColor : theme.decreasePriceColor);
  daysLabel->setNeedsLayout();
}
