#include "TOPUP/VW/OVBankCardIssureSelectView.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVBankCardIssureSelectView> OVBankCardIssureSelectView::showIssureSelectView(
    std::vector<std::shared_ptr<OVBankCardIssureModel>> issuers, ui::ViewControllerPtr onController,
    SelectBlock onSelectBlock) {
  auto popup = OVBasePopup::create<OVBankCardIssureSelectView>();
  popup->dataSourceArray = std::move(issuers);
  popup->selectBlock = std::move(onSelectBlock);
  auto self = std::static_pointer_cast<OVBankCardIssureSelectView>(popup);
  popup->pickerView->setDataSource(std::shared_ptr<ui::PickerViewDataSource>(self, self.get()));
  popup->pickerView->setDelegate(std::shared_ptr<ui::PickerViewDelegate>(self, self.get()));
  popup->pickerView->reloadAllComponents();
  if (!popup->dataSourceArray.empty()) popup->pickerView->selectRow(0, 0, false);
  popup->ov_showAlertPopupOn(std::move(onController));
  return popup;
}

void OVBankCardIssureSelectView::setupViews() {
  OVBasePopup::setupViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(6);
  setClipsToBounds(true);
  const double width = frame().width();

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText(OVLocalizedString("Card_Issure_AlertTitle"));
  nameLabel->setFont(ui::Font::systemFont(14));
  nameLabel->setTextColor(theme.titleColor);
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFrame({{0, 10}, {width, 20}});
  addSubview(nameLabel);

  pickerView = std::make_shared<ui::PickerView>(ui::Rect{{width * 0.1, 45}, {width * 0.8, 100}});
  addSubview(pickerView);

  auto weak = foundation::weakSelf(this);
  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.titleColor, ui::Font::systemFont(16),
                                         [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_onConfirmAction();
                                         });
  const double buttonWidth = std::max(80.0, confirmButton->sizeThatFits({width, 36}).width + 20);
  confirmButton->setFrame({{(width - buttonWidth) / 2, 160}, {buttonWidth, 36}});
  addSubview(confirmButton);
  ui::Rect f = frame();
  f.size.height = 206;
  setFrame(f);
}

std::string OVBankCardIssureSelectView::titleForRow(ui::PickerView&, int row, int) {
  return row >= 0 && size_t(row) < dataSourceArray.size() && dataSourceArray[size_t(row)] ? dataSourceArray[size_t(row)]->value
                                                                                          : std::string();
}

void OVBankCardIssureSelectView::p_onConfirmAction() {
  const int row = pickerView->selectedRowInComponent(0);
  if (selectBlock && row >= 0 && size_t(row) < dataSourceArray.size()) selectBlock(dataSourceArray[size_t(row)]);
  ov_dismissPopup();
}
