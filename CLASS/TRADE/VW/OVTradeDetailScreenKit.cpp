#include "TRADE/VW/OVTradeDetailScreenKit.h"

#include "CATEGORY/UIViewController+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <boost/json.hpp>

namespace tradedetail {

namespace {
const char* const kDetailRowCell = "OVApplicationBaseTableViewCell";
}

void configTitleView(ui::ViewController& screen, const std::string& direction, const std::string& symbol,
                     const std::string& symbolDesc) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = std::make_shared<ui::Label>();
  label->setNumberOfLines(2);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setTextColor(theme.titleColor);
  label->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  ui::TextAttributes first;
  first.font = label->font();
  first.foregroundColor = theme.titleColor;
  ui::TextAttributes second;
  second.font = ui::Font::systemFont(12);
  second.foregroundColor = theme.subTitleColor;
  ui::AttributedString text(OVMarketsUtil::sideStringWithDirection(direction) + " " + symbol, first);
  text.append(ui::AttributedString("\n" + symbolDesc, second));
  label->setAttributedText(text);
  label->sizeToFit();
  screen.navigationItem()->setTitleView(label);
  ov_addRightNormalButtonWithText(screen, OVLocalizedString("Tab_Markets"), [symbol, symbolDesc](ui::Button&) {
    OVMarketsUtil::pushQuotationDetailWithParams(boost::json::object{{"symbolCode", symbol}, {"desc", symbolDesc}});
  });
}

ui::TableViewCellPtr valueCell(ui::TableView& table) {
  if (auto cell = table.dequeueReusableCellWithIdentifier(kDetailRowCell)) return cell;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, kDetailRowCell);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  cell->textLabel()->setFont(ui::Font::systemFont(13));
  cell->textLabel()->setTextColor(theme.subTitleColor);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(13));
  cell->detailTextLabel()->setTextColor(theme.titleColor);
  return cell;
}

std::string orDashes(const std::string& text) { return text.empty() ? "--" : text; }

std::shared_ptr<OVTradePositionDetailProfitCell> profitCell(ui::TableView& table) {
  if (auto cell = std::dynamic_pointer_cast<OVTradePositionDetailProfitCell>(
          table.dequeueReusableCellWithIdentifier(OVTradePositionDetailProfitCell::cellID())))
    return cell;
  return ui::ReusableView::create<OVTradePositionDetailProfitCell>(ui::TableViewCellStyle::Default,
                                                                  OVTradePositionDetailProfitCell::cellID());
}

}  // namespace tradedetail
