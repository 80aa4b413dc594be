#include "SETTING/VC/OVApplicationWriteOffInfoViewController.h"

#include "ACCOUNT/VC/OVIdentityPickers.h"
#include "SETTING/VW/OVSettingTitleHeader.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+Alpha_Resize_RoundedCorner.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/LOGIN/VW/INPUT/OVFormInputCell.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"

namespace {

using A = ui::LayoutAttribute;
constexpr std::uint64_t kIdentityUploadType = 3;  // "USER_IDENTITY"

const char* placeholderOf(int64_t kind) {
  switch (kind) {
    case OVApplicationWriteOffInfoViewController::kNameRow: return "Open_Real_Name_PlaceHolder";
    case OVApplicationWriteOffInfoViewController::kBirthRow: return "WithDraw_Auth_Other_BirthDay";
    case OVApplicationWriteOffInfoViewController::kCertificateRow: return "Open_Real_Certificate_PlaceHolder";
    default: return "Open_Real_DocumentId";
  }
}

}  // namespace

void OVApplicationWriteOffInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_requestDocumentTypes();
}

void OVApplicationWriteOffInfoViewController::p_setupViews() {
  rows_ = {kNameRow, kBirthRow, kCertificateRow, kCardRow};
  auto weak = foundation::weakSelf(this);
  submitButton = ov_transferRoundButton(OVLocalizedString("Btn_Submit"), 16, [weak] {
    if (auto self = weak.lock()) self->p_onSubmitAction();
  });
  submitButton->setAccessibilityIdentifier("submit deletion");
  auto table = tableView();
  ov_pinBottomButton(*view(), *table, submitButton, 10, 10, 0);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(60);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  ov_registeAllWith(*table, {OVApplicationWithdrawZotaFillCodeTableViewCell::cellID()});
  p_buildHeadView();
  p_buildFootView();
  table->setTableHeaderView(headView);
  table->reloadData();
}

void OVApplicationWriteOffInfoViewController::p_buildHeadView() {
  headView = ov_settingTitleHeader(view()->bounds().width(), OVLocalizedString("Open_Real_Title"),
                                   OVLocalizedString("Open_Real_SubTitle"));
}

void OVApplicationWriteOffInfoViewController::p_buildFootView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = view()->bounds().width();
  auto foot = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
  selfieButton = std::make_shared<ui::Button>(ui::Rect{0, 0, OVBasePopup::shorterScreenSide() - 30, kSelfieHeight});
  selfieButton->setTitle(OVLocalizedString("Setting_Write_Off_Selfie_Tip"), ui::ControlStateNormal);
  selfieButton->setTitle(std::string(), ui::ControlStateSelected);
  selfieButton->setTitleColor(theme.subTitleColor, ui::ControlStateNormal);
  selfieButton->setTitleColor(ui::Color::white(2.0 / 3), ui::ControlStateSelected);
  selfieButton->titleLabel()->setFont(ui::Font::systemFont(12));
  selfieButton->titleLabel()->setNumberOfLines(0);
  selfieButton->titleLabel()->setTextAlignment(ui::TextAlignment::Center);
  selfieButton->setCornerRadius(10);
  selfieButton->setClipsToBounds(true);
  selfieButton->setAccessibilityIdentifier("selfie photo");
  selfieButton->setAccessibilityLabel(OVLocalizedString("Setting_Write_Off_Selfie_Tip"));
  makeDashBorder(*selfieButton, ui::Color::black().withAlpha(0.5), ui::Color::clear(), 10, 1, {4, 2});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*selfieButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSelfieButtonAction();
  });
  foot->addSubview(selfieButton);
  ui::makeConstraints(*selfieButton, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(20);
    m.bottom().equalTo(-20);
    m.height().equalTo(kSelfieHeight);
  });
  foot->setFrame({0, 0, width, ui::fittingHeight(*foot, width).value_or(kSelfieHeight + 40)});
  footView = foot;
}

void OVApplicationWriteOffInfoViewController::p_requestDocumentTypes() {
  ov_showHUDLoading(view());
  OVCustomerNetService::getDocumentTypeWithModelClass(
      OVModelClass::of<OVTradeDocumentTypeModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& response) {
        if (response.responseCode != 200) return;
        self->documentTypes.clear();
        for (const auto& t : response.models<OVTradeDocumentTypeModel>())
          if (t) self->documentTypes.push_back(*t);
      }));
}

// Table ---

int64_t OVApplicationWriteOffInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section == 0 ? static_cast<int64_t>(rows_.size()) : 1;
}

ui::TableViewCellPtr OVApplicationWriteOffInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  if (indexPath.section == 1) {
    if (codeCell) return codeCell;
    codeCell = std::dynamic_pointer_cast<OVApplicationWithdrawZotaFillCodeTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawZotaFillCodeTableViewCell::cellID(), indexPath));
    auto weak = foundation::weakSelf(this);
    codeCell->valueChangedBlock = [weak] {
      if (auto self = weak.lock(); self && self->codeCell) self->code = self->codeCell->code();
    };
    return codeCell;
  }
  return p_inputCell(table, indexPath, rows_.at(indexPath.row));
}

ui::TableViewCellPtr OVApplicationWriteOffInfoViewController::p_inputCell(ui::TableView&, const ui::IndexPath& indexPath,
                                                                         int64_t kind) {
  if (auto it = cells_.find(kind); it != cells_.end()) return it->second;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto row = OVApplicationNomalInputView::create();
  row->setTag(1000);
  auto& field = row->textField();
  field->setRightView(nullptr, ui::TextFieldViewMode::Never);
  field->setSecureTextEntry(false);
  field->setPlaceholder(OVLocalizedString(placeholderOf(kind)));
  field->setPlaceholderColor(theme.subTitleColor);
  field->setAccessibilityLabel(OVLocalizedString(placeholderOf(kind)));
  auto weak = foundation::weakSelf(this);
  auto triangle = [&] {
    field->setEnabled(false);
    field->setRightView(std::make_shared<ui::ImageView>(ui::Image::named("zud_region_triangle")),
                        ui::TextFieldViewMode::Always);
  };
  switch (kind) {
    case kNameRow:
      field->setText(name);
      row->textLengthLimit = kNameLimit;
      row->valueChangedBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->name = text;
      };
      nameInputView = row;
      break;
    case kBirthRow:
      field->setText(birth);
      triangle();
      birthInputView = row;
      break;
    case kCertificateRow:
      field->setText(certificate);
      triangle();
      certificateInputView = row;
      break;
    default:
      field->setText(cardNumber);
      row->valueChangedBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->cardNumber = text;
      };
      cardInputView = row;
      break;
  }
  auto cell = ov_formInputCell(indexPath, row, 60);
  cells_[kind] = cell;
  return cell;
}

std::optional<double> OVApplicationWriteOffInfoViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return section == 0 && footView ? footView->bounds().height() : 0;
}

ui::ViewPtr OVApplicationWriteOffInfoViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  return section == 0 ? footView : nullptr;
}

void OVApplicationWriteOffInfoViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows_.size())) return;
  if (rows_[indexPath.row] == kBirthRow) return p_showBirthdayPickerView();
  if (rows_[indexPath.row] == kCertificateRow) return p_showDocumentTypeSheet();
}

// Pickers ---

void OVApplicationWriteOffInfoViewController::p_showBirthdayPickerView() {
  auto weak = foundation::weakSelf(this);
  ov_showBirthdayPicker(*this, birth, foundation::Date::now(), foundation::Date::now(), [weak](const std::string& text) {
    auto self = weak.lock();
    if (!self) return;
    self->birth = text;
    ov_showPickInRow(self->birthInputView.get(), self->tableView().get(), text);
  });
}

void OVApplicationWriteOffInfoViewController::p_showDocumentTypeSheet() {
  auto weak = foundation::weakSelf(this);
  ov_showDocumentTypeSheet(*this, documentTypes, certificateType, [weak](const OVTradeDocumentTypeModel& type) {
    auto self = weak.lock();
    if (!self) return;
    self->certificate = type.name;
    self->certificateType = type.type;
    ov_showPickInRow(self->certificateInputView.get(), self->tableView().get(), type.name);
  });
}

// Selfie ---

void OVApplicationWriteOffInfoViewController::p_onSelfieButtonAction() {
  auto self = std::static_pointer_cast<OVApplicationWriteOffInfoViewController>(shared_from_this());
  OVUploadImageHelper::selectAndUploadImageWithType(
      kIdentityUploadType, self,
      [self](const ui::ImagePtr&) {
        self->selfieButton->setBackgroundImage(nullptr, ui::ControlStateNormal);
        self->selfieButton->setSelected(false);
      },
      [self](const ui::ImagePtr& image, const std::optional<std::string>& url, const std::optional<std::string>& message) {
        if (url) {
          self->selfieButton->setSelected(true);
          self->selfieImageUrl = url;
          self->selfieButton->setBackgroundImage(mx_aspectFillImage(image, self->selfieButton->bounds().size),
                                                 ui::ControlStateNormal);
          return;
        }
        // A failed upload forgets an earlier one: the form must not send a picture the user replaced.
        self->selfieImageUrl.reset();
        if (message) ov_showHUDMessage(self->view(), *message);
      });
}

// Sending ---

void OVApplicationWriteOffInfoViewController::p_onSubmitAction() {
  if (name.empty()) return nameInputView ? nameInputView->showRedErrorLineAndShake() : void();
  if (birth.empty()) return birthInputView ? birthInputView->showRedErrorLineAndShake() : void();
  if (certificateType.empty()) return certificateInputView ? certificateInputView->showRedErrorLineAndShake() : void();
  if (cardNumber.empty()) return cardInputView ? cardInputView->showRedErrorLineAndShake() : void();
  if (!selfieImageUrl || selfieImageUrl->empty()) return ui::shake(*selfieButton);
  if (code.empty()) return codeCell ? codeCell->shakeAndShowBottomRedLine() : void();
  auto self = std::static_pointer_cast<OVApplicationWriteOffInfoViewController>(shared_from_this());
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Setting_Write_Off_Final_Tip"),
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
                          ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [self] { self->p_writeOff(); })})
      ->ov_showAlertPopupOn(self);
}

void OVApplicationWriteOffInfoViewController::p_writeOff() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::destructionWithServerType(
      "LIVE", code, certificateType, cardNumber, selfieImageUrl, name,
      ov_hudAnswer(this, [weak](const auto& self, const OVResponse& response) {
        if (response.responseCode == 200) {
          OVTradeAccountManager::showOpenLiveReviewSheet([weak] {
            auto self = weak.lock();
            if (self && self->navigationController()) self->navigationController()->popToRootViewController(true);
          });
          return;
        }
        // Every other answer leaves the values for another try, with its reason.
        ov_showHUDMessage(self->view(), response.responseCode == 551 ? OVLocalizedString("Setting_Write_Off_In_Review")
                                                                     : response.responseMessage);
      }));
}
