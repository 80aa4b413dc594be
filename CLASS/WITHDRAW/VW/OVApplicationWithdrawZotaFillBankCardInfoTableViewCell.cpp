#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillBankCardInfoTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"

OV_REGISTER_TABLE_CELL(OVApplicationWithdrawZotaFillBankCardInfoTableViewCell);

namespace {

using A = ui::LayoutAttribute;
using Row = std::shared_ptr<OVApplicationWithdrawZotaTextFieldView>;

Row inputRow(const char* title, const char* placeholder, const std::string& text = std::string()) {
  return OVApplicationWithdrawZotaTextFieldView::viewWithTitle(OVLocalizedString(title), OVLocalizedString(placeholder),
                                                              text);
}

void fill(const Row& row, const std::string& text) {
  if (row) row->setFieldText(text);
}

}  // namespace

void OVApplicationWithdrawZotaFillBankCardInfoTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  // The rows belong to the region of the moment the row is built, for its whole life.
  const bool japan = OVApplicationRunInfo::isJP();
  const bool india = OVApplicationRunInfo::isIn();
  const auto user = OVCustomerManager::sharedManager().user();

  nameView = inputRow("Open_Data_RealName", "Open_Real_Name_PlaceHolder", user ? user->name : std::string());
  nameView->disabled();
  descriptionLabel = std::make_shared<ui::Label>();
  descriptionLabel->setText(OVLocalizedString("Withdrawal_Add_Bank_Card_Name_Tip"));
  descriptionLabel->setFont(ui::Font::systemFont(11));
  descriptionLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  descriptionLabel->setTextAlignment(ui::TextAlignment::Left);
  descriptionLabel->setNumberOfLines(0);
  if (japan) {
    jpKanakataView = inputRow("Withdrawal_Zota_Katakana", "Withdrawal_Zota_Katakana_Placeholder");
    jpBankAccountTypeView = inputRow("Withdrawal_Bank_Account_Type_Title", "Withdrawal_Bank_Account_Type_Desc");
  }
  bankView = inputRow("WithDraw_Auth_Basic_BankName", "WithDraw_Audit_BankSelect_AlertTitle");
  if (japan) jpBranchView = inputRow("WithDraw_Auth_Basic_BranchName", "Withdrawal_Branch_Name_Desc");
  bankAccountNumberView = inputRow("WithDraw_Bank_Card_Number", "Withdrawal_Add_Bank_Card_Fill_CardNumber");
  if (india) inIFSCCodeView = inputRow("WithDraw_Auth_Basic_IFSCCode", "Withdrawal_IFSC_Code_Desc");

  stacked_ = {nameView, descriptionLabel};
  for (const Row& row : {jpKanakataView, jpBankAccountTypeView, bankView, jpBranchView, bankAccountNumberView, inIFSCCodeView})
    if (row) stacked_.push_back(row);

  const auto& content = contentView();
  for (const auto& view : stacked_) content->addSubview(view);
  const ui::Size rowSize = nameView->frame().size;
  auto keepSize = [&](ui::ConstraintMaker& make) {
    make.width().equalTo(rowSize.width);
    make.height().equalTo(rowSize.height);
    make.left().equalTo(0);
  };
  ui::makeConstraints(*nameView, [&](ui::ConstraintMaker& make) {
    keepSize(make);
    make.top().equalTo(8);
  });
  ui::makeConstraints(*descriptionLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(nameView, A::Left)).offset(15);
    make.right().equalTo(ui::anchor(nameView, A::Right)).offset(-15);
    make.top().equalTo(ui::anchor(nameView, A::Bottom));
  });
  for (size_t i = 2; i < stacked_.size(); ++i) {
    const bool last = i + 1 == stacked_.size();
    ui::makeConstraints(*stacked_[i], [&](ui::ConstraintMaker& make) {
      keepSize(make);
      make.top().equalTo(ui::anchor(stacked_[i - 1], A::Bottom)).offset(i == 2 ? 4 : 0);
      if (last) make.bottom().equalTo(-8).priority(900);
    });
  }
}

void OVApplicationWithdrawZotaFillBankCardInfoTableViewCell::setInfoModel(
    std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model) {
  infoModel_ = std::move(model);
  const OVApplicationWithdrawZotaInfoModel none;
  const auto& m = infoModel_ ? *infoModel_ : none;
  fill(bankView, m.bankName);
  fill(bankAccountNumberView, m.bankAccountNumber);
  fill(jpBankAccountTypeView, m.bankAccountTypeDesc);
  fill(jpBranchView, m.bankBranch);
  fill(jpKanakataView, m.nameInKatakana);
  fill(inIFSCCodeView, m.bankRoutingNumber);
}
