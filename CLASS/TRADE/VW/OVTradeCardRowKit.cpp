#include "TRADE/VW/OVTradeCardRowKit.h"

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace tradecard {

std::shared_ptr<ui::View> addCard(OVApplicationBaseTableViewCell& cell) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  cell.setBackgroundColor(theme.backgroundColor_new);
  cell.contentView()->setBackgroundColor(theme.backgroundColor_new);
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  card->setCornerRadius(8);
  cell.contentView()->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(6);
    make.bottom().equalTo(-6);
    make.left().equalTo(theme.xPadding);
    make.right().equalTo(-theme.xPadding);
  });
  return card;
}


std::shared_ptr<OVEdgeLabel> sideTag() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto tag = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, "", theme.increasePriceColor,
                                                 ui::Font::systemFont(11, ui::FontWeight::Medium),
                                                 ui::TextAlignment::Center);
  tag->setBorderWidth(theme.separatorHeight);
  tag->setCornerRadius(2);
  tag->setClipsToBounds(true);
  return tag;
}


}  // namespace tradecard
