#include "ACCOUNT/VC/OVIdentityPickers.h"

#include "CATEGORY/OVDateFormatter.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVBottomSheetPopupModel.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/TextField.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void ov_showBirthdayPicker(ui::ViewController& screen, const std::string& birth,
                           std::optional<foundation::Date> opening, std::optional<foundation::Date> latest,
                           std::function<void(const std::string&)> picked) {
  if (auto* window = screen.view()->window()) window->endEditing(true);
  OVDateFormatter formatter("yyyy-MM-dd");
  if (!birth.empty())
    if (auto chosen = formatter.dateFromString(birth)) opening = chosen;
  auto picker = OVDatePicker::birthdayPicker(opening, latest);
  picker->resultBlock = [picked = std::move(picked)](foundation::Date, const std::string& text) { picked(text); };
  picker->show();
}

void ov_showDocumentTypeSheet(ui::ViewController& screen, const std::vector<OVTradeDocumentTypeModel>& types,
                              const std::string& chosen, std::function<void(const OVTradeDocumentTypeModel&)> picked) {
  OVBottomSheetPopup::Items items;
  for (const auto& type : types)
    items.push_back(OVApplicationBottomSheetSelectModel::modelWithTitle(type.name, !chosen.empty() && type.type == chosen,
                                                                        [picked, type] { picked(type); }));
  auto sheet = OVBottomSheetPopup::viewWithTitle(OVLocalizedString("Open_Real_Certificate_PlaceHolder"), items);
  sheet->showTextCancelButton();
  sheet->ov_showSheetPopupOn(screen.shared_from_this());
}

void ov_showPickInRow(OVApplicationNomalInputView* row, ui::TableView* table, const std::string& text) {
  if (row) row->textField()->setText(text);
  if (table) table->reloadData();
}
