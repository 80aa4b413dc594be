#include "MARKETS/VW/OVMarketsVolumeCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/VW/OVPresetLotButtons.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVMarketsVolumeCell);

const std::shared_ptr<OVNumberEditView>& OVMarketsVolumeCell::digigtalView() {
  if (!digigtalView_) {
    digigtalView_ = OVNumberEditView::create();
    digigtalView_->updateDefault("0.01", "0.1", 2, "0.01", "40");
    auto weak = foundation::weakSelf(this);
    digigtalView_->setValueChangeBlock([weak](const std::string& text) {
      auto self = weak.lock();
      if (!self) return;
      ovMarkPresetLotButtons(self->valuesBtnArray, self->optionsArray, text);
      if (self->onLotChangedBlock) self->onLotChangedBlock(text);
    });
  }
  return digigtalView_;
}

void OVMarketsVolumeCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& content = contentView();
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText(OVLocalizedString("Deal_Lot"));
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.subTitleColor);
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setTextAlignment(ui::TextAlignment::Center);
  infoLabel->setFont(ui::Font::systemFont(10));
  // The sheets lay these rows on a blue-grey tint (F4F7FF), darker than the theme's own grounds.
  infoLabel->setTextColor(ui::darkenedToContrast(theme.subTitleColor, ui::Color::hexOr("F4F7FF", theme.backgroundColor),
                                                 ui::kTextContrast));
  infoLabel->setNumberOfLines(0);
  content->addSubview(nameLabel);
  content->addSubview(digigtalView());
  content->addSubview(infoLabel);

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.height().equalTo(20);
    make.left().equalTo(content).offset(20);
    make.right().equalTo(content).offset(-20);
  });
  ui::makeConstraints(*digigtalView_, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.width().equalTo(content).multipliedBy(0.8);
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(5);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.width().equalTo(content).multipliedBy(0.8);
    make.top().equalTo(ui::anchor(digigtalView_, ui::LayoutAttribute::Bottom));
  });

  auto weak = foundation::weakSelf(this);
  valuesBtnArray = ovMakePresetLotButtons(content, infoLabel, 5, 10, [weak](ui::Button& sender) {
    if (auto self = weak.lock()) self->p_onValueButtonAction(sender);
  });
}

void OVMarketsVolumeCell::updateLots(const std::string& lots, const std::string& step, uint64_t places,
                                     const std::string& min, const std::string& max,
                                     const std::vector<std::string>& options) {
  digigtalView()->updateDefault(lots, step, places, min, max);
  digigtalView_->updateTextFiled(lots);
  setOptionsArray(options);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, lots);
}

void OVMarketsVolumeCell::setOptionsArray(std::vector<std::string> options) {
  optionsArray = std::move(options);
  ovTitlePresetLotButtons(valuesBtnArray, optionsArray);
}

void OVMarketsVolumeCell::updateMargin(const std::string& margin, const std::string& freeMargin) {
  infoLabel->setText(OVLocalizedString("Deal_Margin") + ": " + OVMarketsUtil::currencyString(margin) + "\n" +
                     OVLocalizedString("Capital_FreeMargin") + ": " + OVMarketsUtil::currencyString(freeMargin));
}

void OVMarketsVolumeCell::p_onValueButtonAction(ui::Button& sender) {
  const auto lots = ovPresetLotOfButton(sender, optionsArray);
  if (!lots) return;
  digigtalView()->updateTextFiled(*lots);
  ovMarkPresetLotButtons(valuesBtnArray, optionsArray, *lots);
  if (onLotChangedBlock) onLotChangedBlock(*lots);
}
