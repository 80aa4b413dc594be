#include "FOLLOW/VW/OVMasterHistoryCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

OV_REGISTER_TABLE_CELL(OVMasterHistoryCell);

void OVMasterHistoryCell::qrn_onInitViews() {
  OVMasterOrderRowCell::qrn_onInitViews();
  typeL = std::make_shared<ui::Label>();
  typeL->setFont(ui::Font::boldSystemFont(14));
  typeL->setTextAlignment(ui::TextAlignment::Center);
  typeL->setCornerRadius(3);
  typeL->setClipsToBounds(true);
  ui::makeConstraints(*typeL, [](ui::ConstraintMaker& m) { m.size().equalTo(ui::Size{50, 20}); });
  // The panel hangs under the symbol here: no Follow button on a closed order.
  p_setupSymbolAndPanel(typeL, nullptr, 14);
  // Open and close time side by side outgrow the room beside the tag: smaller, but whole.
  timeL->setAdjustsFontSizeToFitWidth(true);
  timeL->setMinimumScaleFactor(0.6);
  sltpL = p_addSecondLineColumn("Position_SLTP", 0).value;
  followsL = p_addSecondLineColumn("Home_Follows_Number", 1).value;
  bonusL = p_addSecondLineColumn("Genius_Bonus_Amount", 2).value;
}

void OVMasterHistoryCell::setModel(const std::shared_ptr<OVMasterFollowListModel>& order) {
  model = order;
  if (!model) return;
  p_fillShared(*model);
  timeL->setText(OVMasterOrderTexts::openTimeText(model->openTime) + " - " +
                 OVMasterOrderTexts::openTimeText(model->lastCloseTime));
  profitL->setText(OVMasterOrderTexts::signedMoney(model->totalCloseProfit));
  bonusL->setText(OVMasterOrderTexts::signedMoney(model->totalBonusProfit));
}
