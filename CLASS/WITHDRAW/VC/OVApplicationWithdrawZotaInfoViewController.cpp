#include "WITHDRAW/VC/OVApplicationWithdrawZotaInfoViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawCalcuteModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/ML/OVWithdrawCardTail.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawInfoHeadView.h"

using A = ui::LayoutAttribute;

namespace {
constexpr const char* kZotaInfoRowID = "OVApplicationBaseTableViewCell";
constexpr double kZotaHeadHeight = 137;
}  // namespace

OVApplicationWithdrawZotaInfoViewController::OVApplicationWithdrawZotaInfoViewController()
    : OVApplicationBaseTableViewController(ui::TableViewStyle::Plain) {}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawZotaInfoViewController::confirmButton() {
  if (confirmButton_) return confirmButton_;
  auto weak = foundation::weakSelf(this);
  confirmButton_ = ov_transferRoundButton(OVLocalizedString("Btn_Confirm"), 16, [weak] {
    if (auto self = weak.lock()) self->p_onConfirmAction();
  });
  return confirmButton_;
}

void OVApplicationWithdrawZotaInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  if (!infoModel) p_request();
}

void OVApplicationWithdrawZotaInfoViewController::p_setupViews() {
  auto weak = foundation::weakSelf(this);
  setTitle(OVLocalizedString("Capital_Withdrawal"));
  auto root = view();
  root->addSubview(confirmButton());
  ui::makeConstraints(*confirmButton_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  root->setBackgroundColor(ui::Color::rgba(247 / 255.0, 247 / 255.0, 247 / 255.0));
  auto table = tableView();
  table->setBackgroundColor(ui::Color::clear());
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  auto band = std::make_shared<ui::ImageView>(ui::Image::named("zud_me_header_bg"));
  root->insertSubview(band, 0);
  ui::makeConstraints(*band, [](ui::ConstraintMaker& m) { m.left().right().top().equalTo(0); });

  auto bar = OVNavigationBar::create();
  bar->setBackgroundColor(ui::Color::clear());
  bar->titleLabel()->setText(OVLocalizedString("Capital_Withdrawal"));
  bar->titleLabel()->setTextColor(ui::Color::whiteColor());
  bar->onBackActionBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto* navigation = self->navigationController()) navigation->popViewController(true);
  };
  setVq_navgationBar(*this, bar);
  ui::makeConstraints(*bar, [](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(24));
    m.height().equalTo(40);
  });
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(bar, A::Bottom));
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.bottom().equalTo(ui::anchor(confirmButton_, A::Top)).offset(-10);
  });

  headView_ = OVApplicationWithdrawInfoHeadView::create();
  headView_->nameLabel()->setText(OVLocalizedString("WithDraw_Auth_Basic_Title"));
  headView_->subNameLabel()->setText(OVLocalizedString("Withdrawal_Confim_Account_Amount_Tip"));
  headView_->setOnEditActionBlock([weak] {
    if (auto self = weak.lock()) self->p_gotoAuthInputController();
  });
  root->layoutIfNeeded();
  headView_->setFrame({{0, 0}, {table->bounds().width(), kZotaHeadHeight}});
  headView_->layoutIfNeeded();
  table->setTableHeaderView(headView_);
  p_setupDataSource();
}

void OVApplicationWithdrawZotaInfoViewController::p_setupDataSource() {
  if (!infoModel) return;
  const auto& m = *infoModel;
  const bool jp = OVApplicationRunInfo::isJP(), in = OVApplicationRunInfo::isIn();
  std::vector<Row> rows{{"Open_Data_RealName", m.name}};
  if (jp && !m.nameInKatakana.empty()) rows.emplace_back("Withdrawal_Zota_Katakana", m.nameInKatakana);
  if (jp) rows.emplace_back("Withdrawal_Bank_Account_Type_Title", m.bankAccountTypeDesc);
  rows.emplace_back("WithDraw_Auth_Basic_BankName", m.bankName);
  if (jp) rows.emplace_back("WithDraw_Auth_Basic_BranchName", m.bankBranch);
  // Shown by its tail, whatever the server sent.
  rows.emplace_back("WithDraw_Bank_Card_Number", OVWithdrawCardTail(m.bankAccountNumber));
  if (in) rows.emplace_back("WithDraw_Auth_Basic_IFSCCode", m.bankRoutingNumber);
  rows_ = {std::move(rows)};
  tableView()->reloadData();
}

void OVApplicationWithdrawZotaInfoViewController::p_request() {
  ov_showHUDLoading(view());
  OVApplicationWithdrawNetService::checkZotaWithModelClass(
      OVModelClass::of<OVApplicationWithdrawZotaInfoModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        self->infoModel = r.responseCode == 200 ? r.model<OVApplicationWithdrawZotaInfoModel>() : nullptr;
        self->p_setupDataSource();
      }));
}

void OVApplicationWithdrawZotaInfoViewController::p_gotoAuthInputController() {
  auto* navigation = navigationController();
  if (!navigation) return;
  for (const auto& screen : navigation->viewControllers()) {
    if (std::dynamic_pointer_cast<OVApplicationWithdrawZotaBankCardViewController>(screen)) {
      navigation->popToViewController(*screen, true);
      return;
    }
  }
  auto form = std::make_shared<OVApplicationWithdrawZotaBankCardViewController>();
  form->setInfoModel(infoModel);
  form->setAmount(amount);
  form->setChannelModel(channelModel);
  form->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(form, true);
}

void OVApplicationWithdrawZotaInfoViewController::p_onConfirmAction() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  const std::string channelId = channelModel ? channelModel->id : "";
  OVApplicationWithdrawNetService::calcuteDrawOrderWithMoney(
      amount, channelId, OVModelClass::of<OVApplicationWithdrawCalcuteModel>(),
      ov_hudAnswer(this, [weak, channelId](const auto& self, const OVResponse& r) {
        auto preview = r.model<OVApplicationWithdrawCalcuteModel>();
        if (r.responseCode != 200 || !preview) return ov_showHUDMessage(self->view(), r.responseMessage);
        OVApplicationWithdrawConfirmView::showDrawConfirmView(preview, self->amount, channelId, self->shared_from_this(),
                                                              [weak](const std::string& withdrawNo) {
                                                                if (auto s = weak.lock()) s->p_showProgress(withdrawNo);
                                                              });
      }));
}

void OVApplicationWithdrawZotaInfoViewController::p_showProgress(const std::string& withdrawNo) {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto progress = OVApplicationWithdrawAuditResultViewController::initWithOrderNO(withdrawNo);
  progress->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(progress, true);
  // The way back from the progress leads below this summary.
  auto stack = navigation->viewControllers();
  std::erase_if(stack, [this](const ui::ViewControllerPtr& screen) { return screen.get() == this; });
  navigation->setViewControllers(stack, false);
}

int64_t OVApplicationWithdrawZotaInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && size_t(section) < rows_.size() ? int64_t(rows_[size_t(section)].size()) : 0;
}

ui::TableViewCellPtr OVApplicationWithdrawZotaInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                      const ui::IndexPath& indexPath) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier(kZotaInfoRowID);
  if (!cell) cell = ui::ReusableView::create<OVApplicationBaseTableViewCell>(ui::TableViewCellStyle::Value1, kZotaInfoRowID);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const Row& row = rows_[size_t(indexPath.section)][size_t(indexPath.row)];
  cell->textLabel()->setText(OVLocalizedString(row.first));
  cell->textLabel()->setFont(ui::Font::systemFont(12));
  cell->textLabel()->setTextColor(theme.subTitleColor);
  cell->detailTextLabel()->setText(row.second);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(12));
  cell->detailTextLabel()->setTextColor(theme.titleColor);
  return cell;
}

std::optional<double> OVApplicationWithdrawZotaInfoViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return 50.0;
}

ui::ViewPtr OVApplicationWithdrawZotaInfoViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);
  auto ring = std::make_shared<ui::View>();
  ring->setCornerRadius(7);
  ring->setBorderWidth(4);
  ring->setBorderColor(theme.mainColor);
  ring->setBackgroundColor(theme.backgroundColor);
  auto label = std::make_shared<ui::Label>();
  label->setText(OVLocalizedString("WithDraw_Auth_Basic_Title"));
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(theme.titleColor);
  header->addSubview(ring);
  header->addSubview(label);
  ui::makeConstraints(*ring, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(theme.xPadding);
    m.size().equalTo(ui::Size{14, 14});
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(ring, A::Right)).offset(10);
    m.right().equalTo(0);
    m.centerY().equalTo(ring);
  });
  return header;
}
