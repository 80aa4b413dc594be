#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationBankListModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/ML/OVWithdrawPayeeDocument.h"
#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"
#include "WITHDRAW/VC/OVApplicationOldTopupAuthSelectBankController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"
#include "WITHDRAW/VC/OVWithdrawAuthInputCheck.h"
#include "WITHDRAW/VC/OVWithdrawPayeeScreenFrame.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputGenderCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPairCells.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPhoneCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputSectionViews.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

#include <algorithm>
#include <cstdio>

namespace {

using A = ui::LayoutAttribute;
using Info = OVApplicationWithdrawInfoModel;

// The payee field a plain text or choice row writes.
std::string Info::* fieldOfRow(uint64_t rowType) {
  switch (rowType) {
    case OVWithdrawAuthRowTypeIdType: return &Info::idType;
    case OVWithdrawAuthRowTypeIdNumber: return &Info::idNumber;
    case OVWithdrawAuthRowTypeCpf: return &Info::cpf;
    case OVWithdrawAuthRowTypeMiddleName: return &Info::middlename;
    case OVWithdrawAuthRowTypeBankName: return &Info::cardBank;
    case OVWithdrawAuthRowTypeAccountNumber: return &Info::cardNumber;
    case OVWithdrawAuthRowTypeAccountType: return &Info::accountTypeDesc;
    case OVWithdrawAuthRowTypeBranchName: return &Info::branchName;
    case OVWithdrawAuthRowTypeBranchCode: return &Info::branchCode;
    case OVWithdrawAuthRowTypeEmail: return &Info::email;
    case OVWithdrawAuthRowTypeState: return &Info::state;
    case OVWithdrawAuthRowTypeAddress: return &Info::address;
    case OVWithdrawAuthRowTypePostcode: return &Info::postcode;
    case OVWithdrawAuthRowTypeCity: return &Info::city;
    case OVWithdrawAuthRowTypeBirthday: return &Info::birthdayDate;
    default: return nullptr;
  }
}

constexpr double kTipFontSize = 10;

double tipRowHeight() {
  const ui::Size screen = ui::Screen::mainScreen().bounds().size;
  const double pad = OVApplicationThemeManager::sharedManager().xPadding;
  const double width = std::min(screen.width, screen.height) - 30 - 20 - 2 * pad;
  return boundingRectWithfont(OVLocalizedString("Withdraw_Auth_Basic_User_Tip"), ui::Font::systemFont(kTipFontSize),
                              {width, 1e6})
             .height +
         17;
}

// The explanatory tip: a tinted, rounded box spanning the row.
ui::TableViewCellPtr makeTipCell(const std::string& identifier) {
  auto cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(ui::Color::whiteColor());
  cell->contentView()->setBackgroundColor(ui::Color::whiteColor());
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = std::make_shared<OVEdgeLabel>();
  label->setNumberOfLines(0);
  label->setBackgroundColor(theme.mainColor.withAlpha(0.08));
  label->setCornerRadius(6);
  label->setClipsToBounds(true);
  label->setU_edgeInset({8, 10, 8, 10});
  label->setText(OVLocalizedString("Withdraw_Auth_Basic_User_Tip"));
  label->setFont(ui::Font::systemFont(kTipFontSize));
  label->setTextColor(OVApplicationThemeManager::textToneOn(ui::Color::hexOr("808080", theme.subTitleColor), theme.mainColor.withAlpha(0.08)));
  cell->contentView()->addSubview(label);
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(theme.xPadding);
    m.right().equalTo(-theme.xPadding);
    m.top().equalTo(0);
    m.bottom().equalTo(0);
  });
  return cell;
}

}  // namespace

OVApplicationWithdrawAuthInputViewController::OVApplicationWithdrawAuthInputViewController()
    : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

void OVApplicationWithdrawAuthInputViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  documentTypes.clear();
  p_setupViews();
  p_request();
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawAuthInputViewController::confirmButton() { return confirmButton_; }

void OVApplicationWithdrawAuthInputViewController::p_setupViews() {
  auto weak = foundation::weakSelf(this);
  auto frame = ov_buildWithdrawPayeeScreenFrame(*this, OVLocalizedString("WithDraw_Auth_Title"), 15, [weak] {
    if (auto self = weak.lock()) self->p_onConfirmAction();
  });
  navigationBar_ = frame.navigationBar;
  confirmButton_ = frame.confirmButton;
  auto clear = std::make_shared<ui::Button>();
  clear->setImage(ui::Image::named("zud_draw_clear_icon_light"), ui::ControlStateNormal);
  clear->setAccessibilityLabel(OVLocalizedString("Btn_Clear"));
  ov_addEvent(*clear, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onClearAction();
  });
  navigationBar_->setRightButton(clear);

  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(55);
}

// Loading -------------------------------------------------------------------------------------------

void OVApplicationWithdrawAuthInputViewController::p_request() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  group->enter();
  OVCustomerNetService::getDocumentTypeWithModelClass(OVModelClass::of<OVTradeDocumentTypeModel>(),
                                                      [weak, group](const OVResponse& response) {
                                                        if (auto self = weak.lock(); self && response.responseCode == 200) {
                                                          self->documentTypes.clear();
                                                          for (const auto& t : response.models<OVTradeDocumentTypeModel>())
                                                            if (t) self->documentTypes.push_back(*t);
                                                        }
                                                        group->leave();
                                                      });
  const auto region = ov_currentWithdrawPayeeRegion();
  if (region == OVWithdrawPayeeRegion::BR || region == OVWithdrawPayeeRegion::AR) {
    group->enter();
    OVApplicationWithdrawNetService::getEpayCardAccountTypeWithModelClass(
        OVModelClass::of<OVApplicationWithdrawZotaAccountTypeModel>(), [weak, group](const OVResponse& response) {
          if (auto self = weak.lock(); self && response.responseCode == 200)
            self->accountTypes = response.models<OVApplicationWithdrawZotaAccountTypeModel>();
          group->leave();
        });
  }
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissPageLoadingView(self->view());
    self->p_handleInfoModel();
  });
}

std::string OVApplicationWithdrawAuthInputViewController::idTypeForDocumentType(const std::string& code) const {
  return ov_documentTypeName(documentTypes, code);
}

void OVApplicationWithdrawAuthInputViewController::p_handleInfoModel() {
  if (!drawInfoModel) {
    drawInfoModel = std::make_shared<OVApplicationWithdrawInfoModel>();
    if (const auto& open = OVTradeAccountManager::shardManager().openInfo) {
      ov_fillPayeeDocument(*drawInfoModel, *open, documentTypes);
      drawInfoModel->email = open->email;
    }
    // No gender is chosen for the user: the check asks for one.
  }
  p_handleDataSource();
}

OVApplicationWithdrawAuthInputViewController::RowModel OVApplicationWithdrawAuthInputViewController::makeRow(
    uint64_t rowType, const std::string& placeholder, int64_t keyboardType, bool enabled) {
  std::string Info::*field = fieldOfRow(rowType);
  if (!field) {
    auto row = std::make_shared<OVApplicationWithdrawAuthInputCellModel>();
    row->setRowType(rowType);
    return row;
  }
  auto row = std::make_shared<OVApplicationWithdrawAuthInputCellModel>((*drawInfoModel).*field, placeholder, rowType,
                                                                       keyboardType, enabled, nullptr);
  std::weak_ptr<OVApplicationWithdrawAuthInputCellModel> weakRow = row;
  auto weak = foundation::weakSelf(this);
  row->block = [weak, weakRow, field](const std::string& text) {
    auto self = weak.lock();
    if (self && self->drawInfoModel) (*self->drawInfoModel).*field = text;
    if (auto r = weakRow.lock()) r->content = text;
  };
  return row;
}

void OVApplicationWithdrawAuthInputViewController::p_handleDataSource() {
  sections_.clear();
  for (const auto& section : ov_withdrawAuthInputSections(ov_currentWithdrawPayeeRegion())) {
    std::vector<RowModel> rows;
    for (const auto& spec : section) {
      std::string title = spec.literalLabel ? spec.label : OVLocalizedString(spec.label);
      if (spec.rowType == OVWithdrawAuthRowTypeMiddleName)
        title += OVLocalizedString("WithDraw_Auth_Basic_MiddleName_Optional");
      if (spec.rowType == OVWithdrawAuthRowTypeUserTip) title.clear();
      rows.push_back(makeRow(spec.rowType, title, spec.keyboardType, spec.enabled));
    }
    sections_.push_back(std::move(rows));
  }
  tableView()->reloadData();
}

// Lookups -------------------------------------------------------------------------------------------

OVApplicationWithdrawAuthInputViewController::RowModel OVApplicationWithdrawAuthInputViewController::p_getModelFromDataSource(
    uint64_t rowType) const {
  for (const auto& section : sections_)
    for (const auto& row : section)
      if (row->rowType() == rowType) return row;
  return nullptr;
}

ui::IndexPath OVApplicationWithdrawAuthInputViewController::p_getIndexWithType(uint64_t rowType) const {
  for (size_t s = 0; s < sections_.size(); ++s)
    for (size_t r = 0; r < sections_[s].size(); ++r)
      if (sections_[s][r]->rowType() == rowType) return ui::IndexPath::forRow(int64_t(r), int64_t(s));
  return ui::IndexPath::forRow(0, 0);
}

ui::TableViewCellPtr OVApplicationWithdrawAuthInputViewController::p_getCellWithType(uint64_t rowType) {
  if (!p_getModelFromDataSource(rowType)) return nullptr;
  return tableView()->cellForRowAtIndexPath(p_getIndexWithType(rowType));
}

void OVApplicationWithdrawAuthInputViewController::p_scrollToIndexPathWithType(uint64_t rowType) {
  auto table = tableView();
  table->scrollToRowAtIndexPath(p_getIndexWithType(rowType), ui::TableViewScrollPosition::Top, false);
  table->layoutIfNeeded();
}

std::string OVApplicationWithdrawAuthInputViewController::p_cellID(const std::string& cellID,
                                                                   const ui::IndexPath& indexPath) const {
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, "_SECTION_%ld_ROW_%ld", long(indexPath.section), long(indexPath.row));
  return cellID + suffix;
}

// Table ---------------------------------------------------------------------------------------------

int64_t OVApplicationWithdrawAuthInputViewController::numberOfSectionsInTableView(ui::TableView&) {
  return int64_t(sections_.size());
}

int64_t OVApplicationWithdrawAuthInputViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && size_t(section) < sections_.size() ? int64_t(sections_[size_t(section)].size()) : 0;
}

ui::TableViewCellPtr OVApplicationWithdrawAuthInputViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                        const ui::IndexPath& indexPath) {
  const RowModel row = sections_.at(size_t(indexPath.section)).at(size_t(indexPath.row));
  const auto style = ui::TableViewCellStyle::Default;
  std::string identifier;
  std::function<ui::TableViewCellPtr(const std::string&)> make;
  switch (row->cellType) {
    case OVWithdrawAuthCellTypeNormal:
      identifier = OVApplicationWithdrawAuthInputNormalCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputNormalCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeBottomText:
      identifier = OVApplicationWithdrawAuthInputBottomTextCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputBottomTextCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeArrow:
      identifier = OVApplicationWithdrawAuthInputArrowCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputArrowCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeDate:
      identifier = OVApplicationWithdrawAuthInputDateCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputDateCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeName:
      identifier = OVApplicationWithdrawAuthInputNameCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputNameCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypePhone:
      identifier = OVApplicationWithdrawAuthInputPhoneCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputPhoneCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeGender:
      identifier = OVApplicationWithdrawAuthInputGenderCell::cellID();
      make = [style](const std::string& id) { return ui::ReusableView::create<OVApplicationWithdrawAuthInputGenderCell>(style, id); };
      break;
    case OVWithdrawAuthCellTypeTip:
      identifier = "OVWithdrawAuthTipCell";
      make = makeTipCell;
      break;
    case OVWithdrawAuthCellTypeCode:
      identifier = OVApplicationWithdrawZotaFillCodeTableViewCell::cellID();
      make = [style](const std::string& id) {
        return ui::ReusableView::create<OVApplicationWithdrawZotaFillCodeTableViewCell>(style, id);
      };
      break;
    default:
      identifier = "OVWithdrawAuthEmptyCell";
      make = [style](const std::string& id) { return ui::ReusableView::create<ui::TableViewCell>(style, id); };
  }
  identifier = p_cellID(identifier, indexPath);
  auto cell = table.dequeueReusableCellWithIdentifier(identifier);
  if (!cell) {
    cell = make(identifier);
    if (row->cellType == OVWithdrawAuthCellTypeCode) {
      codeCell = std::dynamic_pointer_cast<OVApplicationWithdrawZotaFillCodeTableViewCell>(cell);
      // The code is read from the row at submission.
      if (codeCell) codeCell->valueChangedBlock = [] {};
    }
  }
  configure(cell, row);
  return cell;
}

void OVApplicationWithdrawAuthInputViewController::configure(const ui::TableViewCellPtr& cell, const RowModel& row) {
  auto weak = foundation::weakSelf(this);
  const auto info = drawInfoModel;
  switch (row->cellType) {
    case OVWithdrawAuthCellTypeNormal:
    case OVWithdrawAuthCellTypeBottomText:
    case OVWithdrawAuthCellTypeArrow: {
      auto text = std::static_pointer_cast<OVApplicationWithdrawAuthInputNormalCell>(cell);
      text->setModel(row);
      if (auto tip = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputBottomTextCell>(cell))
        tip->setBottomText(row->bottomText());
      if (auto choice = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputArrowCell>(cell)) {
        const uint64_t type = row->rowType();
        choice->setTapBlock([weak, type] {
          auto self = weak.lock();
          if (!self) return;
          if (type == OVWithdrawAuthRowTypeBankName) {
            self->view()->endEditing(true);
            self->p_getBankList();
          } else if (type == OVWithdrawAuthRowTypeAccountType) {
            self->p_showBankAccountType();
          } else if (type == OVWithdrawAuthRowTypeBirthday) {
            self->p_showBirthdayPickerView();
          }
        });
      }
      break;
    }
    case OVWithdrawAuthCellTypeDate: {
      auto dates = std::static_pointer_cast<OVApplicationWithdrawAuthInputDateCell>(cell);
      dates->updateIssureDate(info->issueDate, info->expireDate);
      dates->setIssureDateChangedBlock([weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->issueDate = text;
      });
      dates->setExpiredChangedBlock([weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->expireDate = text;
      });
      break;
    }
    case OVWithdrawAuthCellTypeName: {
      auto names = std::static_pointer_cast<OVApplicationWithdrawAuthInputNameCell>(cell);
      names->updateFirstName(info->firstname, info->lastname);
      names->firstNameChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->firstname = text;
      };
      names->lastNameChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->lastname = text;
      };
      break;
    }
    case OVWithdrawAuthCellTypePhone: {
      auto phone = std::static_pointer_cast<OVApplicationWithdrawAuthInputPhoneCell>(cell);
      phone->setPhoneChangeBlock(nullptr);
      if (!info->phone.empty()) phone->phoneInputView->setRegionPhone(info->phone);
      if (auto* navigation = navigationController())
        phone->phoneInputView->setWeakNaigationController(
            std::static_pointer_cast<ui::NavigationController>(navigation->shared_from_this()));
      phone->setPhoneChangeBlock([weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->phone = text;
      });
      break;
    }
    case OVWithdrawAuthCellTypeGender: {
      auto gender = std::static_pointer_cast<OVApplicationWithdrawAuthInputGenderCell>(cell);
      gender->genderChangedBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->drawInfoModel->gender = text;
      };
      gender->setGender(info->gender);
      break;
    }
    default:
      break;
  }
}

std::optional<double> OVApplicationWithdrawAuthInputViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                          const ui::IndexPath& indexPath) {
  const RowModel& row = sections_.at(size_t(indexPath.section)).at(size_t(indexPath.row));
  switch (row->cellType) {
    case OVWithdrawAuthCellTypeBottomText:
      return OVApplicationWithdrawAuthInputBottomTextCell::calculateRowHeightWithBottomText(row->bottomText());
    case OVWithdrawAuthCellTypePhone: return OVApplicationWithdrawAuthInputPhoneCell::rowHeight();
    case OVWithdrawAuthCellTypeGender: return OVApplicationWithdrawAuthInputGenderCell::rowHeight();
    case OVWithdrawAuthCellTypeTip: return tipRowHeight();
    case OVWithdrawAuthCellTypeCode: return std::nullopt;  // the row sizes itself
    default: return OVApplicationWithdrawAuthInputNormalCell::rowHeight();
  }
}

std::optional<double> OVApplicationWithdrawAuthInputViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVApplicationWithdrawAuthInputHeaderView::viewHeight();
}

ui::ViewPtr OVApplicationWithdrawAuthInputViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  static const std::pair<const char*, const char*> kTexts[] = {
      {"WithDraw_Auth_Basic_Title", "WithDraw_Auth_Basic_SubTitle"},
      {"WithDraw_Auth_Other_Title", "WithDraw_Auth_Other_SubTitle"},
      {"Withdrawal_Phone_Verification_Code_Title", "User_Agent_Exchange_Description"}};
  auto header = ui::ReusableView::create<OVApplicationWithdrawAuthInputHeaderView>(
      OVApplicationWithdrawAuthInputHeaderView::viewID());
  if (section >= 0 && section < 3)
    header->setTitle(OVLocalizedString(kTexts[section].first), OVLocalizedString(kTexts[section].second));
  return header;
}

std::optional<double> OVApplicationWithdrawAuthInputViewController::heightForFooterInSection(ui::TableView&, int64_t) {
  return OVApplicationWithdrawAuthInputFooterView::viewHeight();
}

ui::ViewPtr OVApplicationWithdrawAuthInputViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  return ui::ReusableView::create<OVApplicationWithdrawAuthInputFooterView>(OVApplicationWithdrawAuthInputFooterView::viewID());
}

// Row actions ---------------------------------------------------------------------------------------

void OVApplicationWithdrawAuthInputViewController::p_showChoiceText(uint64_t rowType, const std::string& text) {
  if (auto row = p_getModelFromDataSource(rowType)) {
    row->content = text;
    if (row->block) row->block(text);
  }
  if (auto choice = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputArrowCell>(p_getCellWithType(rowType)))
    choice->animationView->updateTextFildText(text);
}

void OVApplicationWithdrawAuthInputViewController::p_getBankList() {
  auto picker = std::make_shared<OVApplicationOldTopupAuthSelectBankController>();
  auto weak = foundation::weakSelf(this);
  picker->setSelectBankBlock([weak](const std::shared_ptr<OVApplicationBankListModel>& bank) {
    auto self = weak.lock();
    if (!self || !bank) return;
    self->drawInfoModel->bankId = bank->bankId;
    self->drawInfoModel->locationId = bank->locationId;
    self->p_showChoiceText(OVWithdrawAuthRowTypeBankName, bank->bankName);
  });
  if (auto* navigation = navigationController()) navigation->pushViewController(picker, true);
}

void OVApplicationWithdrawAuthInputViewController::p_showBankAccountType() {
  if (!accountTypes || accountTypes->empty()) return;
  auto weak = foundation::weakSelf(this);
  OVBottomSheetPopup::Items items;
  for (const auto& type : *accountTypes) {
    if (!type) continue;
    items.push_back(OVBottomSheetPopupModel::modelWithTitle(type->accountTypeDesc, [weak, type] {
      auto self = weak.lock();
      if (!self) return;
      self->drawInfoModel->accountType = type->accountType;
      self->p_showChoiceText(OVWithdrawAuthRowTypeAccountType, type->accountTypeDesc);
    }));
  }
  auto sheet = OVBottomSheetPopup::viewWithTitle(OVLocalizedString("Withdrawal_Bank_Account_Type_Title"), items);
  sheet->showTextCancelButton();
  sheet->ov_showSheetPopupOn(shared_from_this());
}

void OVApplicationWithdrawAuthInputViewController::p_showBirthdayPickerView() {
  view()->endEditing(true);
  auto picker = ov_withdrawAuthDatePicker(ov_withdrawAuthDate(drawInfoModel->birthdayDate));
  auto weak = foundation::weakSelf(this);
  picker->resultBlock = [weak](foundation::Date, const std::string& text) {
    if (auto self = weak.lock()) self->p_showChoiceText(OVWithdrawAuthRowTypeBirthday, text);
  };
  picker->show();
}

void OVApplicationWithdrawAuthInputViewController::p_onClearAction() {
  auto weak = foundation::weakSelf(this);
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->drawInfoModel.reset();
    self->p_handleInfoModel();
  });
  auto popup = OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("WithDraw_Auth_Clear_Alert_Content"),
                                      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr), confirm});
  popup->ov_showAlertPopupOn(shared_from_this());
}

// Check and submission ------------------------------------------------------------------------------

void OVApplicationWithdrawAuthInputViewController::markFailure(const OVWithdrawAuthCheckFailure& failure) {
  // Scrolling creates the row when it was never displayed, so it can be marked.
  p_scrollToIndexPathWithType(failure.rowType);
  auto cell = p_getCellWithType(failure.rowType);
  if (failure.redMiddleNameTip)
    if (auto tip = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputBottomTextCell>(
            p_getCellWithType(OVWithdrawAuthRowTypeMiddleName)))
      tip->showRedText();
  if (!cell) return;
  switch (failure.mark) {
    case OVWithdrawAuthMark::Field:
      if (auto text = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputNormalCell>(cell))
        text->animationView->shakeAndShowBottomRedLine();
      if (auto tip = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputBottomTextCell>(cell); tip && failure.redTip)
        tip->showRedText();
      break;
    case OVWithdrawAuthMark::FirstName:
    case OVWithdrawAuthMark::LastName:
      if (auto names = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputNameCell>(cell))
        (failure.mark == OVWithdrawAuthMark::FirstName ? names->firstNameView : names->lastNameView)->shakeAndShowBottomRedLine();
      break;
    case OVWithdrawAuthMark::IssueDate:
    case OVWithdrawAuthMark::ExpireDate:
      if (auto dates = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputDateCell>(cell))
        (failure.mark == OVWithdrawAuthMark::IssueDate ? dates->issureDateView : dates->expireDateView)
            ->shakeAndShowBottomRedLine();
      break;
    case OVWithdrawAuthMark::Phone:
      if (auto phone = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputPhoneCell>(cell))
        phone->phoneInputView->showRedErrorLineAndShake();
      break;
    case OVWithdrawAuthMark::Gender:
      if (auto gender = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputGenderCell>(cell)) gender->shakeAndShowRedTitle();
      break;
    case OVWithdrawAuthMark::Code:
      if (auto code = std::dynamic_pointer_cast<OVApplicationWithdrawZotaFillCodeTableViewCell>(cell))
        code->shakeAndShowBottomRedLine();
      break;
  }
}

bool OVApplicationWithdrawAuthInputViewController::p_checkInputValid() {
  if (!drawInfoModel) return false;
  const std::optional<std::string> code = codeCell ? std::optional<std::string>(codeCell->code()) : std::nullopt;
  const auto failure = ov_firstFailingWithdrawAuthCheck(*drawInfoModel, ov_currentWithdrawPayeeRegion(), code);
  if (!failure) return true;
  markFailure(*failure);
  return false;
}

void OVApplicationWithdrawAuthInputViewController::p_onConfirmAction() {
  // One request at a time: a second tap would save the details twice.
  if (saving_ || !p_checkInputValid()) return;
  saving_ = true;
  confirmButton()->setEnabled(false);
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVApplicationWithdrawNetService::addOrUpdateDrawAccount(
      *drawInfoModel, codeCell->code(), isUpdate, std::nullopt, [weak](const OVResponse& response) {
        if (auto self = weak.lock()) self->p_handleSaveAnswer(response.responseCode, response.responseMessage);
      });
}

void OVApplicationWithdrawAuthInputViewController::p_handleSaveAnswer(int64_t code, const std::string& message) {
  saving_ = false;
  ov_dismissHUDLoading(view());
  confirmButton()->setEnabled(true);
  auto* navigation = navigationController();
  if (code != 200) {
    ov_showHUDMessage(view(), message);
    return;
  }
  if (!navigation) return;
  auto stack = navigation->viewControllers();
  for (const auto& screen : stack) {
    if (auto summary = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInfoViewController>(screen)) {
      summary->updateInfoModel(drawInfoModel);
      navigation->popToViewController(*summary, true);
      return;
    }
  }
  auto summary = OVApplicationWithdrawAuthInfoViewController::initDrawModel(drawInfoModel, amount, channelModel);
  summary->setHidesBottomBarWhenPushed(true);
  auto self = shared_from_this();
  navigation->pushViewController(summary, true);
  auto after = navigation->viewControllers();
  after.erase(std::remove(after.begin(), after.end(), self), after.end());
  navigation->setViewControllers(after, false);
}
