#include "FOLLOW/VW/OVMasterTranscationCell.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMasterTranscationCell);

void OVMasterTranscationCell::qrn_onInitViews() {
  OVMasterOrderRowCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  typeL = OVEdgeLabel::ov_createEdgeLabelWith({0, 5, 0, 5}, "", theme.increasePriceColor,
                                              ui::Font::systemFont(14, ui::FontWeight::Medium),
                                              ui::TextAlignment::Center);
  typeL->setCornerRadius(3);
  typeL->setClipsToBounds(true);
  ui::makeConstraints(*typeL, [](ui::ConstraintMaker& m) { m.height().equalTo(20); });

  std::weak_ptr<OVMasterTranscationCell> weak = std::static_pointer_cast<OVMasterTranscationCell>(shared_from_this());
  const std::string title = OVLocalizedString("Transcation_Message_Follow");
  const ui::Font font = ui::Font::systemFont(15, ui::FontWeight::Medium);
  followB = ov_buttonInitWithTitle<ui::Button>(title, theme.themeTextColor, font, [weak](ui::Button&) {
    if (auto self = weak.lock(); self && self->followBlock) self->followBlock();
  });
  followB->setAccessibilityIdentifier("Follow");
  followB->setBackgroundColor(theme.mainColor);
  followB->setCornerRadius(3);
  followB->setClipsToBounds(true);
  auto card = bgView;
  card->addSubview(followB);
  const double width = std::max(mx_sizeWithFont(title, font).width + 20, 74.5);
  ui::makeConstraints(*followB, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(card).offset(-13);
    m.top().equalTo(card).offset(9);
    m.size().equalTo(ui::Size{width, 30});
  });
  // The panel keeps its place under the button when the button is hidden.
  p_setupSymbolAndPanel(typeL, followB, 10);
  openTimeL = p_addSecondLineColumn("Position_OpenTime", 0).value;
  sltpL = p_addSecondLineColumn("Position_SLTP", 1).value;
  followsL = p_addSecondLineColumn("Home_Follows_Number", 2).value;
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVMasterTranscationCell>(shared_from_this()));
}

void OVMasterTranscationCell::setModel(const std::shared_ptr<OVMasterFollowListModel>& order) {
  model = order;
  if (!model) return;
  const bool own = OVMasterOrderTexts::isOwnOrder(*model);
  followB->setHidden(own);
  timeL->setHidden(!own);
  timeL->setText(timeString(model->openTime));
  p_fillShared(*model);
  p_showProfit();
  openTimeL->setText(OVMasterOrderTexts::openTimeText(model->openTime));
}

void OVMasterTranscationCell::p_showProfit() {
  profitL->setText(OVMasterOrderTexts::signedMoney(model->alreadyCloseAll ? model->totalCloseProfit : model->profit));
}

void OVMasterTranscationCell::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (OVMasterOrderTexts::takeQuote(model.get(), quote, true)) p_showProfit();
}

void OVMasterTranscationCell::socket_onReceivedLatestRate(const OVLatestRateModel& rate) {
  if (OVMasterOrderTexts::takeRate(model.get(), rate, true)) p_showProfit();
}
