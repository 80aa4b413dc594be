#include "TRADE/VW/OVTradeDetailScreenKit.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/Label.h"


namespace tradedetail {

namespace {
const char* const kDetailRowCell = "OVApplicationBaseTableViewCell";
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

std::shared_ptr<OVTradePositionDetailProfitCell> profitCell(ui::TableView& table) {
  if (auto cell = std::dynamic_pointer_cast<OVTradePositionDetailProfitCell>(
          table.dequeueReusableCellWithIdentifier(OVTradePositionDetailProfitCell::cellID())))
    return cell;
  return ui::ReusableView::create<OVTradePositionDetailProfitCell>(ui::TableViewCellStyle::Default,
                                                                  OVTradePositionDetailProfitCell::cellID());
}

}  // namespace tradedetail
