#include "FOLLOW/VW/OVMasterTranscationDataNewCell.h"

#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Percent.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <cstdlib>

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMasterTranscationDataNewCell);

namespace {

// The leading number of a text; none or no number reads as 0.
bool isAboveZero(const std::string& text) { return std::strtod(text.c_str(), nullptr) > 0; }

std::string fmt(const char* key, const std::string& value) {
  return ov_stringWithFormat(OVLocalizedString(key), {value});
}

void fill(OVMasterTranscationDataNewCellView& box, const char* title, const std::string& value, bool stillNeeded,
          const std::string& needed) {
  box.titleL->setText(OVLocalizedString(title));
  box.descL0->setText(value);
  box.descL1->setText(stillNeeded ? needed : OVLocalizedString("Deposit_H5_Complete"));
  box.descL1->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr(stillNeeded ? "9296B9" : "FF902A", ui::Color::black()),
                                                                  ui::Color::white(1)));
}

}  // namespace

void OVMasterTranscationDataNewCell::qrn_onInitViews() {
  OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
  auto card = bgView;
  ui::ViewPtr above;
  for (auto* box : {&closeCountView, &lotsView, &profitView, &rateView}) {
    *box = OVMasterTranscationDataNewCellView::init();
    card->addSubview(*box);
    ui::makeConstraints(**box, [&](ui::ConstraintMaker& m) {
      if (above)
        m.top().equalTo(ui::anchor(above, A::Bottom));
      else
        m.top().equalTo(card).offset(8);
      m.left().right().equalTo(card);
      m.height().equalTo(OVMasterTranscationDataNewCellView::kHeight);
    });
    above = *box;
  }
  rateView->setDashHidden(true);
}

void OVMasterTranscationDataNewCell::handleModel(std::shared_ptr<OVMasterRecordModel> record, bool month) {
  model = std::move(record);
  isMonth = month;
  if (!model) return;
  const auto& r = *model;
  fill(*closeCountView, "Genius_Close_Number", OVLocalizedPlural("Statistics_Count", static_cast<int64_t>(r.closeCount)),
       r.surplusCloseCount > 0, fmt("Genius_Close_Number_Remain_Text", ov_countText(r.surplusCloseCount)));
  fill(*lotsView, "Genius_Lots_Number", ov_lotsWithUnitText(r.volume),
       isAboveZero(r.surplusVolume), fmt("Genius_Lots_Number_Remain_Text", ov_lotsText(r.surplusVolume)));
  fill(*rateView, "Genius_Profit_Rate", ov_percentText(r.profitRate), isAboveZero(r.surplusProfitRate),
       fmt("Genius_Profit_Rate_Remain_Text", ov_percentText(r.surplusProfitRate)));
  fill(*profitView, "Position_Profit", OVMarketsUtil::currencyString(r.profitLoss), isAboveZero(r.surplusProfitLoss),
       fmt("Genius_Profit_Rate_Remain_Text", OVMarketsUtil::currencyString(r.surplusProfitLoss)));
}
