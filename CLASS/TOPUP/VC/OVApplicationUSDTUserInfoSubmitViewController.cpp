#include "TOPUP/VC/OVApplicationUSDTUserInfoSubmitViewController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/ML/OVTransferFormCache.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VW/OVApplicationUSDTUserInfoTableViewCell.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Button.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr std::uint64_t kVoucherUploadType = 3;  // "USER_IDENTITY"

}  // namespace

std::shared_ptr<OVApplicationUSDTUserInfoSubmitViewController> OVApplicationUSDTUserInfoSubmitViewController::initWithRemitModel(
    std::shared_ptr<OVApplicationUSDTRemitModel> remitModel, bool isFromRecord) {
  auto screen = std::make_shared<OVApplicationUSDTUserInfoSubmitViewController>();
  screen->remitModel = std::move(remitModel);
  screen->isFromRecord = isFromRecord;
  return screen;
}

OVApplicationUSDTUserInfoSubmitViewController::~OVApplicationUSDTUserInfoSubmitViewController() {
  p_saveUnsentForm();
}

OVTransferFormCache& OVApplicationUSDTUserInfoSubmitViewController::cache() {
  if (!cache_) cache_ = std::make_unique<OVTransferFormCache>(kCacheName, kCacheByteLimit);
  return *cache_;
}

bool OVApplicationUSDTUserInfoSubmitViewController::isEditable() const {
  return remitModel && (remitModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusOrder || remitModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusWait);
}

const std::shared_ptr<ui::Button>& OVApplicationUSDTUserInfoSubmitViewController::submitButton() {
  if (!submitButton_) {
    auto weak = foundation::weakSelf(this);
    submitButton_ = ov_transferRoundButton(OVLocalizedString("Btn_Submit"), 16, [weak] {
      if (auto self = weak.lock()) self->p_onSubmitAction();
    });
    ui::setAuditExemptions(*submitButton_, ui::AuditDisabledLook);  // half faded while nothing is entered
  }
  return submitButton_;
}

void OVApplicationUSDTUserInfoSubmitViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Capital_Deposit"));
  auto root = view();
  auto table = tableView();
  ov_pinBottomButton(*root, *table, submitButton(), 25, 15, 5);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(100);
  ov_registeAllWith(*table, {OVApplicationUSDTUserInfoTableViewCell::cellID(), OVApplicationBaseTableViewCell::cellID()});
  p_mergeSavedForm();
  p_fillForm();
}

void OVApplicationUSDTUserInfoSubmitViewController::p_mergeSavedForm() {
  if (!remitModel) return;
  const std::string& orderNo = remitModel->orderNo;
  if (remitModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusOrder) {
    if (auto bytes = cache().entryForOrderNo(orderNo)) {
      auto saved = OVApplicationBaseModel::initWithCoder<OVApplicationUSDTRemitModel>(*bytes);
      if (saved && saved.object->orderNo == orderNo) {
        remitModel->fromId = saved.object->fromId;
        remitModel->txId = saved.object->txId;
        remitModel->pictureVoucher = saved.object->pictureVoucher;
        return;
      }
    }
  }
  // Not this order's, not readable, or the order has left the unpaid state.
  cache().removeEntry(orderNo);
}

void OVApplicationUSDTUserInfoSubmitViewController::p_fillForm() {
  if (!remitModel) return;
  submitButton()->setHidden(!isEditable());
  fromId = remitModel->fromId;
  amount = remitModel->actualRecharge;
  txtId = remitModel->txId;
  imageUrl = remitModel->pictureVoucher;
  if (remitModel->u_remitStatus == OVApplicationUSDTRemitModel::kStatusOrder && amount->empty()) amount = remitModel->orderMoney;
  p_configureRequiredCell();
  p_refreshSubmit();
}

void OVApplicationUSDTUserInfoSubmitViewController::p_refreshSubmit() {
  const bool entered = !fromId.value_or("").empty() || !txtId.value_or("").empty() || !imageUrl.value_or("").empty();
  submitButton()->setEnabled(entered);
  submitButton()->setAlpha(entered ? 1 : 0.5);
}

void OVApplicationUSDTUserInfoSubmitViewController::p_configureRequiredCell() {
  if (!requiredCell || !remitModel) return;
  requiredCell->setUserInteractionEnabled(isEditable());
  requiredCell->updateAmount(amount.value_or(""), remitModel->currencyType, fromId.value_or(""), txtId.value_or(""),
                             imageUrl.value_or(""));
}

void OVApplicationUSDTUserInfoSubmitViewController::p_onUploadAction() {
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::selectAndUploadImageWithType(
      kVoucherUploadType, weak.lock(),
      [weak](const ui::ImagePtr& image) {
        auto self = weak.lock();
        if (!self) return;
        if (self->requiredCell) self->requiredCell->updateCertImage(image);
        self->imageUrl.reset();
        self->p_refreshSubmit();
      },
      [weak](const ui::ImagePtr& image, const std::optional<std::string>& url, const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self) return;
        if (url) {
          if (self->requiredCell && image) self->requiredCell->updateCertImage(image);
          self->imageUrl = *url;
        } else if (!image && !message) {
          // The picker handed back nothing.
          if (self->requiredCell) self->requiredCell->updateCertImage(nullptr);
          self->imageUrl.reset();
        }
        self->p_refreshSubmit();
      });
}

void OVApplicationUSDTUserInfoSubmitViewController::p_onSubmitAction() {
  if (!remitModel || !requiredCell) return;
  if (!requiredCell->checkInputIsValid()) return;
  if (imageUrl.value_or("").empty()) {
    requiredCell->shakeUploadButton();
    return;
  }
  ov_showHUDLoading(view());
  OVApplicationUSDTNetService::submitUSDTInfoWithActualMoney(
      amount, fromId, txtId, remitModel->remittanceNo, imageUrl, std::nullopt,
      ov_hudCompletion(this, [](const auto& self, const OVResponse&) { self->p_onSubmitted(); }));
}

void OVApplicationUSDTUserInfoSubmitViewController::p_onSubmitted() {
  isSubmitSucceed = true;
  auto* navigation = navigationController();
  if (!navigation) return;
  if (isFromRecord) {
    OVApplicationTopupRecordListViewController::refreshAndPopToList(*navigation);
    return;
  }
  auto result = OVApplicationTopupAuditResultViewController::initWithOrderNO(remitModel->orderNo, false);
  result->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(result, true);
  OVApplicationAnalytics::ov_logEvent("deposit",
                                      boost::json::object{{"amount", amount.value_or("")}, {"channel", "USDT"}});
}

void OVApplicationUSDTUserInfoSubmitViewController::p_saveUnsentForm() {
  if (isSubmitSucceed || !remitModel || remitModel->u_remitStatus != OVApplicationUSDTRemitModel::kStatusOrder) return;
  if (!fromId && !imageUrl && !txtId) {
    cache().removeEntry(remitModel->orderNo);
    return;
  }
  remitModel->fromId = fromId.value_or("");
  remitModel->txId = txtId.value_or("");
  remitModel->pictureVoucher = imageUrl.value_or("");
  cache().setEntry(remitModel->orderNo, OVApplicationBaseModel::encodeWithCoder(*remitModel));
}

// Table ---

ui::TableViewCellPtr OVApplicationUSDTUserInfoSubmitViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                         const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return ov_transferTipCell(table, indexPath, OVLocalizedString("Remit_UserInfo_Tips"));
  auto cell = std::dynamic_pointer_cast<OVApplicationUSDTUserInfoTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationUSDTUserInfoTableViewCell::cellID(), indexPath));
  if (cell != requiredCell) {
    requiredCell = cell;
    auto weak = foundation::weakSelf(this);
    cell->valueChangeBlock = [weak](const std::string& from, const std::string& money, const std::string& tx) {
      auto self = weak.lock();
      if (!self) return;
      self->fromId = from;
      self->amount = money;
      self->txtId = tx;
      self->p_refreshSubmit();
    };
    cell->onUploadActionBlock = [weak] {
      if (auto self = weak.lock()) self->p_onUploadAction();
    };
    p_configureRequiredCell();
  }
  return cell;
}

std::optional<double> OVApplicationUSDTUserInfoSubmitViewController::heightForRowAtIndexPath(
    ui::TableView& table, const ui::IndexPath& indexPath) {
  if (indexPath.row == 0) return OVApplicationUSDTUserInfoTableViewCell::rowHeightForWidth(table.bounds().width());
  return std::nullopt;
}

ui::ViewPtr OVApplicationUSDTUserInfoSubmitViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  return ov_transferSectionHeader(OVLocalizedString("USDT_TranscationInfomation"));
}
