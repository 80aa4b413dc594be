#include "TOPUP/VC/OVTransferUserInfoSubmitViewController.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "TOPUP/ML/OVTransferRemitInfoStore.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "TOPUP/VW/OVTransferUserSubmitCells.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

namespace {

constexpr int64_t kProofUnpaid = 1, kProofWaiting = 2;
constexpr std::uint64_t kVoucherUploadType = 3;  // "USER_IDENTITY"

bool proofIsBlank(const std::optional<std::string>& text) { return !text || text->empty(); }
std::optional<std::string> proofText(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

std::shared_ptr<OVTransferUserInfoSubmitViewController> OVTransferUserInfoSubmitViewController::initWithRemitModel(
    std::shared_ptr<OVTransferListModel> model, bool isFromRecord) {
  auto screen = std::make_shared<OVTransferUserInfoSubmitViewController>();
  screen->remitModel = model ? std::move(model) : std::make_shared<OVTransferListModel>();
  screen->isFromRecord = isFromRecord;
  return screen;
}

OVTransferUserInfoSubmitViewController::~OVTransferUserInfoSubmitViewController() { p_saveToCache(); }

bool OVTransferUserInfoSubmitViewController::p_isEditable() const {
  return remitModel->u_remitStatus == kProofUnpaid || remitModel->u_remitStatus == kProofWaiting;
}

void OVTransferUserInfoSubmitViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Deposit"));
  auto weak = foundation::weakSelf(this);
  submitButton = ov_transferRoundButton(OVLocalizedString("Btn_Submit"), 16, [weak] {
    if (auto self = weak.lock()) self->p_onSubmitAction();
  });
  auto table = tableView();
  ov_pinBottomButton(*view(), *table, submitButton, 25, 15, 5);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(100);
  ov_registeAllWith(*table, {OVTransferUserSubmitRequiredCell::cellID()});
  ov_registerTransferTipsCell(*table);
  p_syncCacheRemitModel();
  p_updateOrginData();
}

// Filling ---

void OVTransferUserInfoSubmitViewController::p_syncCacheRemitModel() {
  auto& store = OVTransferRemitInfoStore::shared();
  const auto cached = store.unsentForm(remitModel->orderNo);
  if (cached && cached->orderNo == remitModel->orderNo && remitModel->u_remitStatus == kProofUnpaid) {
    remitModel->userTime = cached->userTime;
    remitModel->userName = cached->userName;
    remitModel->userRemark = cached->userRemark;
    remitModel->userCardNo = cached->userCardNo;
    remitModel->userActualMoney = cached->userActualMoney;
    remitModel->pictureVoucher = cached->pictureVoucher;
    p_updateOrginData();
    return;
  }
  if (!remitModel->orderNo.empty()) store.removeUnsentForm(remitModel->orderNo);
}

void OVTransferUserInfoSubmitViewController::p_updateOrginData() {
  auto table = tableView();
  if (!requiredCell) {
    table->reloadData();
    table->layoutIfNeeded();
  }
  const bool editable = p_isEditable();
  if (requiredCell) requiredCell->setUserInteractionEnabled(editable);
  submitButton->setHidden(!editable);

  const auto& order = *remitModel;
  // The model keeps no difference between absent and empty text: what it lacks is absent here.
  name = proofText(order.userName);
  amount = proofText(order.userActualMoney);
  account = proofText(order.userCardNo);
  remakr = proofText(order.userRemark);
  imageUrl = proofText(order.pictureVoucher);
  time = order.userTime > 0 ? Text(timeSpane(order.userTime, kTimePattern)) : std::nullopt;
  if (order.u_remitStatus == kProofUnpaid) {
    auto& store = OVTransferRemitInfoStore::shared();
    if (proofIsBlank(name)) name = store.rememberedName();
    if (proofIsBlank(account)) account = store.rememberedCardNumber();
    if (proofIsBlank(amount)) amount = order.orderMoney;
  }
  p_showValues();
}

void OVTransferUserInfoSubmitViewController::p_showValues() {
  if (!requiredCell) return;
  requiredCell->updateAmount(amount.value_or(""), remitModel->currencyType, account.value_or(""), name.value_or(""),
                             time.value_or(""), imageUrl.value_or(""));
}

// Voucher ---

void OVTransferUserInfoSubmitViewController::doUpLoadImageAction() {
  auto weak = foundation::weakSelf(this);
  auto self = std::static_pointer_cast<OVTransferUserInfoSubmitViewController>(shared_from_this());
  OVUploadImageHelper::selectAndUploadImageWithType(
      kVoucherUploadType, self,
      [weak](const ui::ImagePtr& image) {
        if (auto s = weak.lock()) s->p_onVoucherPicked(image);
      },
      [self](const ui::ImagePtr& image, const Text& url, const Text& message) {
        self->p_onVoucherUploaded(image, url, message);
      });
}

void OVTransferUserInfoSubmitViewController::p_onVoucherPicked(const std::shared_ptr<const ui::Image>& image) {
  if (requiredCell) requiredCell->updateCertImage(image);
  // The earlier voucher no longer stands for what the customer sees.
  imageUrl.reset();
}

void OVTransferUserInfoSubmitViewController::p_onVoucherUploaded(const std::shared_ptr<const ui::Image>& image,
                                                                 const Text& url, const Text& message) {
  if (message || proofIsBlank(url)) return;
  if (requiredCell && image) requiredCell->updateCertImage(image);
  imageUrl = url;
}

// Submitting ---

void OVTransferUserInfoSubmitViewController::p_onSubmitAction() {
  if (!requiredCell || !requiredCell->checkInputIsValid()) return;
  if (proofIsBlank(imageUrl)) {
    requiredCell->shakeUploadButton();
    return;
  }
  ov_showHUDLoading(view());
  auto self = std::static_pointer_cast<OVTransferUserInfoSubmitViewController>(shared_from_this());
  OVApplicationTopupNetService::submitRemitInfoWithActualMoney(
      amount.value_or(""), account.value_or(""), name.value_or(""), remitModel->remittanceNo, imageUrl, remakr, time,
      std::nullopt, [self](const OVResponse& r) {
        ov_dismissHUDLoading(self->view());
        if (r.responseCode != 200) return ov_showHUDMessage(self->view(), r.responseMessage);
        self->p_onSubmitted();
      });
}

void OVTransferUserInfoSubmitViewController::p_onSubmitted() {
  isSubmitSucceed = true;
  OVTransferRemitInfoStore::shared().rememberPayer(name.value_or(""), account.value_or(""));
  auto* navigation = navigationController();
  if (isFromRecord) {
    if (!navigation) return;
    OVApplicationTopupRecordListViewController::refreshAndPopToList(*navigation);
    return;
  }
  OVApplicationAnalytics::ov_logEvent("deposit",
                                      boost::json::object{{"amount", amount.value_or("")}, {"channel", "REMITTANCE"}});
  auto result = OVApplicationTopupAuditResultViewController::initWithOrderNO(remitModel->orderNo, false);
  result->setHidesBottomBarWhenPushed(true);
  if (navigation) navigation->pushViewController(result, true);
}

void OVTransferUserInfoSubmitViewController::p_saveToCache() {
  if (!remitModel || isSubmitSucceed || remitModel->u_remitStatus != kProofUnpaid) return;
  auto& store = OVTransferRemitInfoStore::shared();
  if (!name && !remakr && !account && !amount && !imageUrl && !time) {
    store.removeUnsentForm(remitModel->orderNo);
    return;
  }
  double userTime = 0;
  if (time) {
    if (const auto date = OVDateFormatter(kTimePattern).dateFromString(*time))
      userTime = date->secondsSince1970() * 1000;
  }
  remitModel->userTime = userTime;
  remitModel->userName = name.value_or("");
  remitModel->userRemark = remakr.value_or("");
  remitModel->userCardNo = account.value_or("");
  remitModel->userActualMoney = amount.value_or("");
  remitModel->pictureVoucher = imageUrl.value_or("");
  store.saveUnsentForm(*remitModel);
}

// Table ---

ui::TableViewCellPtr OVTransferUserInfoSubmitViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                  const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return ov_transferTipsCell(table, indexPath, OVLocalizedString("Remit_UserInfo_Tips"));
  auto cell = std::dynamic_pointer_cast<OVTransferUserSubmitRequiredCell>(
      table.dequeueReusableCellWithIdentifier(OVTransferUserSubmitRequiredCell::cellID(), indexPath));
  if (cell != requiredCell) {
    requiredCell = cell;
    cell->pinCardForSelfSizing();
    auto weak = foundation::weakSelf(this);
    cell->valueChangeBlock = [weak](const std::string& n, const std::string& a, const std::string& acc,
                                    const std::string& t) {
      auto self = weak.lock();
      if (!self) return;
      self->name = n;
      self->amount = a;
      self->account = acc;
      self->time = t;
    };
    cell->onUploadActionBlock = [weak] {
      if (auto self = weak.lock()) self->doUpLoadImageAction();
    };
    cell->setUserInteractionEnabled(p_isEditable());
    p_showValues();
  }
  return cell;
}

std::optional<double> OVTransferUserInfoSubmitViewController::heightForRowAtIndexPath(ui::TableView& table,
                                                                                     const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return ov_transferTipsHeight(table, OVLocalizedString("Remit_UserInfo_Tips"));
  return std::nullopt;
}

std::optional<double> OVTransferUserInfoSubmitViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return kTransferSectionHeaderHeight;
}

ui::ViewPtr OVTransferUserInfoSubmitViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  return ov_transferSectionHeader(OVLocalizedString("Remit_Input_SectionTitle"));
}
