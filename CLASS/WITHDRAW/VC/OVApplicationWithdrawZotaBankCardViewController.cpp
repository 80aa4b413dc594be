#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthSelectBankViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaInfoViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputSectionViews.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeSheetView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillBankCardInfoTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"

#include <algorithm>
#include <optional>

using A = ui::LayoutAttribute;

namespace {
constexpr double kSummaryDelay = 0.5;
const ui::Color kSubmitOff = ui::Color::rgba(0, 0, 0, 0.2);

const std::string& textOf(const std::shared_ptr<OVApplicationWithdrawZotaTextFieldView>& field) {
  static const std::string none;
  return field ? field->fieldText() : none;
}
}  // namespace

OVApplicationWithdrawZotaBankCardViewController::OVApplicationWithdrawZotaBankCardViewController()
    : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

void OVApplicationWithdrawZotaBankCardViewController::setInfoModel(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model) {
  infoModel = std::move(model);
  bankModel = std::make_shared<OVApplicationWithdrawZotaBankModel>();
  bankModel->id = std::to_string(infoModel ? infoModel->bankId : 0);
  if (infoModel) bankModel->name = infoModel->bankName;
}

void OVApplicationWithdrawZotaBankCardViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  isJapan = OVApplicationRunInfo::isJP();
  isIndia = OVApplicationRunInfo::isIn();
  if (infoModel) accountType = infoModel->bankAccountType;
  if (!bankModel) setInfoModel(infoModel);
  p_setupViews();
  p_requestAccountType();
}

void OVApplicationWithdrawZotaBankCardViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const std::string title = OVLocalizedString("Capital_Withdrawal");
  setTitle(title);
  auto root = view();
  root->setBackgroundColor(theme.darkBackgroundColor);
  auto band = std::make_shared<ui::ImageView>(ui::Image::named("zud_me_header_bg"));
  root->insertSubview(band, 0);
  ui::makeConstraints(*band, [](ui::ConstraintMaker& m) { m.left().right().top().equalTo(0); });

  auto bar = OVNavigationBar::create();
  bar->setBackgroundColor(ui::Color::clear());
  bar->titleLabel()->setText(title);
  bar->titleLabel()->setTextColor(ui::Color::whiteColor());
  bar->onBackActionBlock = [weak] {
    auto self = weak.lock();
    if (auto* navigation = self ? self->navigationController() : nullptr) navigation->popViewController(true);
  };
  setVq_navgationBar(*this, bar);
  ui::makeConstraints(*bar, [](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(24));
    m.height().equalTo(40);
  });

  auto table = tableView();
  table->setBackgroundColor(ui::Color::clear());
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  table->setEstimatedRowHeight(150);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  root->bringSubviewToFront(*table);
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    // The list begins below the back button's touch square, which reaches past the 40-point bar.
    m.top().equalTo(ui::anchor(bar, A::Bottom)).offset(OVNavigationBar::backButtonReachBelow(40));
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.bottom().equalTo(0);
  });
  ov_registeAllWith(*table, {OVApplicationWithdrawZotaFillBankCardInfoTableViewCell::cellID(),
                             OVApplicationWithdrawZotaFillCodeTableViewCell::cellID()});

  const auto screen = ui::Screen::mainScreen().bounds().size;
  const double width = std::min(screen.width, screen.height) - 30;
  // The button ends above the home indicator's band, so scrolled to the end it shows whole.
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, QDLDeviceInfo::safeAreaBottomAdapter(90)}});
  submitButton = std::make_shared<TransitionButton>(ui::Rect{{0, 30}, {width, 40}});
  submitButton->setTitle(OVLocalizedString("Btn_Submit"));
  submitButton->setTitleColor(OVApplicationThemeManager::sharedManager().themeTextColor);
  submitButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  submitButton->setCornerRadius(20);
  submitButton->setClipsToBounds(true);
  submitButton->setAccessibilityLabel(OVLocalizedString("Btn_Submit"));
  ov_addEvent(*submitButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_submitAction();
  });
  footer->addSubview(submitButton);
  table->setTableFooterView(footer);
  p_handleSubmitButton(false);
}

void OVApplicationWithdrawZotaBankCardViewController::p_requestAccountType() {
  ov_showHUDLoading(view());
  OVApplicationWithdrawNetService::getZotaCardAccountTypeWithModelClass(
      OVModelClass::of<OVApplicationWithdrawZotaAccountTypeModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        auto types = r.models<OVApplicationWithdrawZotaAccountTypeModel>();
        if (r.responseCode == 200 && !types.empty()) self->accoutTypes = std::move(types);
      }));
}

bool OVApplicationWithdrawZotaBankCardViewController::p_submitStatus() const {
  if (!infoCell || !codeCell) return false;
  const auto& c = *infoCell;
  std::vector<const std::string*> required{&textOf(c.nameView), &textOf(c.bankView), &textOf(c.bankAccountNumberView),
                                           &codeCell->code()};
  if (isJapan) {
    required.push_back(&textOf(c.jpKanakataView));
    required.push_back(&textOf(c.jpBankAccountTypeView));
    required.push_back(&textOf(c.jpBranchView));
  }
  if (isIndia) required.push_back(&textOf(c.inIFSCCodeView));
  return std::none_of(required.begin(), required.end(), [](const std::string* text) { return text->empty(); });
}

void OVApplicationWithdrawZotaBankCardViewController::p_handleSubmitStatus() { p_handleSubmitButton(p_submitStatus()); }

void OVApplicationWithdrawZotaBankCardViewController::p_handleSubmitButton(bool enabled) {
  if (!submitButton) return;
  submitButton->setEnabled(enabled);
  submitButton->setBackgroundColor(enabled ? OVApplicationThemeManager::sharedManager().mainColor : kSubmitOff);
}

void OVApplicationWithdrawZotaBankCardViewController::p_submitAction() {
  if (!infoCell || !codeCell || !bankModel) return;
  submitButton->startBtnAnimation();
  const auto& c = *infoCell;
  // Fields of another region are left out of the request, not sent empty.
  using Text = std::optional<std::string>;
  const Text type = isJapan ? Text(accountType) : std::nullopt;
  const Text branch = isJapan ? Text(textOf(c.jpBranchView)) : std::nullopt;
  const Text routing = isIndia ? Text(textOf(c.inIFSCCodeView)) : std::nullopt;
  const Text katakana = isJapan ? Text(textOf(c.jpKanakataView)) : std::nullopt;
  auto weak = foundation::weakSelf(this);
  auto done = [weak](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    if (r.responseCode == 200) {
      self->submitButton->stopSuccessActionAnimationWithCompletion([weak] {
        dispatch::main().after(kSummaryDelay, [weak] {
          if (auto s = weak.lock()) s->p_showSummary();
        });
      });
      return;
    }
    // The fields stay as typed, so another press tries again.
    self->submitButton->stopFailedActionAnimationWithCompletion([weak, message = r.responseMessage] {
      if (auto s = weak.lock()) ov_showHUDMessage(s->view(), message);
    });
  };
  if (infoModel)
    OVApplicationWithdrawNetService::updateZotaWithdrawalBankCardWithId(
        bankModel->id, textOf(c.bankAccountNumberView), codeCell->code(), type, branch, routing, katakana, done);
  else
    OVApplicationWithdrawNetService::addZotaWithdrawalBankCardWithId(
        bankModel->id, textOf(c.bankAccountNumberView), codeCell->code(), type, branch, routing, katakana, done);
}

void OVApplicationWithdrawZotaBankCardViewController::p_showSummary() {
  auto* navigation = navigationController();
  if (!navigation) return;
  // Without an account given, the summary fetches the one just saved.
  auto summary = std::make_shared<OVApplicationWithdrawZotaInfoViewController>();
  summary->amount = amount;
  summary->channelModel = channelModel;
  summary->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(summary, true);
}

void OVApplicationWithdrawZotaBankCardViewController::p_chooseBank() {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto picker = std::make_shared<OVApplicationWithdrawAuthSelectBankViewController>();
  auto weak = foundation::weakSelf(this);
  picker->setSelectBankBlock([weak](const std::shared_ptr<OVApplicationWithdrawZotaBankModel>& bank) {
    auto self = weak.lock();
    if (!self || !bank) return;
    self->bankModel = bank;
    if (self->infoCell) self->infoCell->bankView->setFieldText(bank->name);
    self->p_handleSubmitStatus();
  });
  navigation->pushViewController(picker, true);
}

void OVApplicationWithdrawZotaBankCardViewController::p_chooseAccountType() {
  // The list may still be on its way: ask again and let the next tap open it.
  if (accoutTypes.empty()) return p_requestAccountType();
  auto sheet = OVApplicationWithdrawZotaAccountTypeSheetView::init();
  sheet->handle(accoutTypes, accountType);
  auto weak = foundation::weakSelf(this);
  sheet->accountTypeBlock = [weak](const std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>& type) {
    auto self = weak.lock();
    if (!self || !type) return;
    self->accountType = type->accountType;
    if (self->infoCell) self->infoCell->jpBankAccountTypeView->setFieldText(type->accountTypeDesc);
    self->p_handleSubmitStatus();
  };
  sheet->ov_showSheetPopupOn(shared_from_this());
}

void OVApplicationWithdrawZotaBankCardViewController::setInfoCell(
    std::shared_ptr<OVApplicationWithdrawZotaFillBankCardInfoTableViewCell> cell) {
  infoCell = std::move(cell);
  if (!infoCell) return;
  auto& c = *infoCell;
  if (infoModel) {
    c.setInfoModel(infoModel);
    // An account on file never brings its number back into the form: it is typed again.
    c.bankAccountNumberView->setFieldText("");
  }
  auto weak = foundation::weakSelf(this);
  for (const auto& field : {c.nameView, c.jpKanakataView, c.jpBankAccountTypeView, c.bankView, c.jpBranchView,
                            c.bankAccountNumberView, c.inIFSCCodeView}) {
    if (!field) continue;
    field->valueChangeBlock = [weak] {
      if (auto self = weak.lock()) self->p_handleSubmitStatus();
    };
  }
  c.bankView->disabledAndSetTapBlock([weak] {
    if (auto self = weak.lock()) self->p_chooseBank();
  });
  if (isJapan && c.jpBankAccountTypeView)
    c.jpBankAccountTypeView->disabledAndSetTapBlock([weak] {
      if (auto self = weak.lock()) self->p_chooseAccountType();
    });
}

void OVApplicationWithdrawZotaBankCardViewController::setCodeCell(
    std::shared_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> cell) {
  codeCell = std::move(cell);
  if (!codeCell) return;
  auto weak = foundation::weakSelf(this);
  codeCell->valueChangedBlock = [weak] {
    if (auto self = weak.lock()) self->p_handleSubmitStatus();
  };
}

ui::TableViewCellPtr OVApplicationWithdrawZotaBankCardViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                          const ui::IndexPath& indexPath) {
  // One row each; the form keeps both, so what was typed survives scrolling.
  if (indexPath.section == 0) {
    if (!infoCell)
      setInfoCell(std::dynamic_pointer_cast<OVApplicationWithdrawZotaFillBankCardInfoTableViewCell>(
          table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawZotaFillBankCardInfoTableViewCell::cellID(), indexPath)));
    return infoCell;
  }
  if (!codeCell)
    setCodeCell(std::dynamic_pointer_cast<OVApplicationWithdrawZotaFillCodeTableViewCell>(
        table.dequeueReusableCellWithIdentifier(OVApplicationWithdrawZotaFillCodeTableViewCell::cellID(), indexPath)));
  return codeCell;
}

std::optional<double> OVApplicationWithdrawZotaBankCardViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVApplicationWithdrawAuthInputHeaderView::viewHeight();
}

ui::ViewPtr OVApplicationWithdrawZotaBankCardViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  auto header = ui::ReusableView::create<OVApplicationWithdrawAuthInputHeaderView>(
      OVApplicationWithdrawAuthInputHeaderView::viewID());
  if (section == 0)
    header->setTitle(OVLocalizedString("Withdrawal_Add_Bank_Card"), OVLocalizedString("Withdrawal_Add_Bank_Card_Tip"));
  else
    header->setTitle(OVLocalizedString("Withdrawal_Phone_Verification_Code_Title"),
                     OVLocalizedString("Withdrawal_Phone_Verification_Code_Desc"));
  return header;
}

std::optional<double> OVApplicationWithdrawZotaBankCardViewController::heightForFooterInSection(ui::TableView&, int64_t) {
  return OVApplicationWithdrawAuthInputFooterView::viewHeight();
}

ui::ViewPtr OVApplicationWithdrawZotaBankCardViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  return ui::ReusableView::create<OVApplicationWithdrawAuthInputFooterView>(OVApplicationWithdrawAuthInputFooterView::viewID());
}
