#include "FOLLOW/VW/OVMasterOrderRowCell.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Lots.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

using A = ui::LayoutAttribute;

void OVMasterOrderRowCell::p_setupSymbolAndPanel(const ui::ViewPtr& sideTag, const ui::ViewPtr& panelTop,
                                                 double panelTopOffset) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto card = bgView;
  symbolL = std::make_shared<ui::Label>();
  symbolL->setFont(ui::Font::boldSystemFont(18));
  symbolL->setTextColor(theme.titleColor);
  card->addSubview(symbolL);
  ui::makeConstraints(*symbolL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(card).offset(13);
    m.top().equalTo(card).offset(13);
    m.height().equalTo(22);
  });
  auto symbol = symbolL;
  card->addSubview(sideTag);
  ui::makeConstraints(*sideTag, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(symbol, A::Right)).offset(10);
    m.centerY().equalTo(symbol);
  });
  timeL = p_rightLabel();
  card->addSubview(timeL);
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(card).offset(-13);
    m.left().greaterThanOrEqualTo(ui::anchor(sideTag, A::Right)).offset(15);
    m.centerY().equalTo(symbol);
  });

  panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(ui::Color::hexOr("F4F7FF", theme.backgroundColor_new));
  panel->setCornerRadius(6);
  card->addSubview(panel);
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(panelTop ? panelTop : symbol, A::Bottom)).offset(panelTopOffset);
    m.left().equalTo(card).offset(13);
    m.right().equalTo(card).offset(-13);
    m.height().equalTo(65);
  });
  auto top = ui::anchor(panel, A::Top);
  openPriceL = p_column("Deal_Success_OpenPrice", panel, top, 10, 0, 10).value;
  lotsL = p_column("Deal_Lot", panel, top, 10, 1, 10).value;
  profitL = p_column("Position_Profit", panel, top, 10, 2, 10).value;
}

std::shared_ptr<ui::Label> OVMasterOrderRowCell::p_rightLabel() const {
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  label->setTextColor(OVApplicationThemeManager::textToneOn(
      ui::Color::hexOr("9296B9", OVApplicationThemeManager::sharedManager().subTitleColor), ui::Color::whiteColor()));
  label->setTextAlignment(ui::TextAlignment::Right);
  return label;
}

OVMasterFigureColumn OVMasterOrderRowCell::p_addSecondLineColumn(const std::string& captionKey, int index) {
  return p_column(captionKey, bgView, ui::anchor(panel, A::Bottom), 12, index, 23);
}

OVMasterFigureColumn OVMasterOrderRowCell::p_column(const std::string& captionKey, const ui::ViewPtr& holder,
                                                    const ui::Anchor& top, double topOffset, int index,
                                                    double edgeInset) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const OVMasterFigureStyle style{ui::Font::boldSystemFont(16), theme.titleColor, 20,
                                  ui::Font::systemFont(12, ui::FontWeight::Medium), theme.subTitleColor, 16, 6};
  auto column = OVMasterFigureColumn::make(captionKey, style, (OVBasePopup::shorterScreenSide() - 92) / 3);
  holder->addSubview(column.box);
  ui::makeConstraints(*column.box, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(top).offset(topOffset);
    if (index == 0) m.left().equalTo(holder).offset(edgeInset);
    if (index == 1) m.centerX().equalTo(holder);
    if (index == 2) m.right().equalTo(holder).offset(-edgeInset);
  });
  return column;
}

void OVMasterOrderRowCell::p_fillShared(const OVMasterFollowListModel& order) {
  symbolL->setText(order.symbol);
  const ui::Color side = OVMasterOrderTexts::sideColor(order);
  typeL->setText(OVMasterOrderTexts::sideText(order));
  typeL->setTextColor(OVApplicationThemeManager::textToneOn(side, side.withAlpha(0.1)));
  typeL->setBackgroundColor(side.withAlpha(0.1));
  openPriceL->setText(OVMasterOrderTexts::priceText(order, order.openPrice));
  lotsL->setText(ov_lotsText(order.volume()));
  sltpL->setText(OVMasterOrderTexts::sltpText(order));
  followsL->setText(ov_countText(order.followPeopleCount));
}
