#include "TOPUP/VC/OVApplicationTopupViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "TOPUP/VC/OVInitialTopupQuitAlert.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVBankCardListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTListViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VC/OVTransferInfoViewController.h"
#include "TOPUP/VW/OVApplicationTopupAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupBinanceTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupFirstDepositAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupH5ResultConfirmView.h"
#include "TOPUP/VW/OVApplicationPathwaySheetView.h"
#include "TOPUP/VW/OVApplicationTopupPaxyWayTableViewCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WebKit/WebKitTypes.h"

#include <boost/json.hpp>

#include <algorithm>

namespace {

bool topupHasScheme(const std::string& address, std::initializer_list<const char*> schemes) {
  const auto origin = webkit::SecurityOrigin::fromURL(address);
  for (const char* scheme : schemes)
    if (origin.protocol == scheme && !origin.host.empty()) return true;
  return false;
}

// The address without its query and fragment, for the log.
std::string topupWithoutQuery(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

}  // namespace

// Set by the opening screens ---

void OVApplicationTopupViewController::setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel) {
  channelModel_ = std::move(channel);
  if (channelModel_ && isLoaded_) p_updateChannelModel();
}

void OVApplicationTopupViewController::setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model) {
  model_ = std::move(model);
  if (model_) amount = model_->money;
}

void OVApplicationTopupViewController::setAmountCell(std::shared_ptr<OVApplicationTopupAmountTableViewCell> cell) {
  amountCell_ = std::move(cell);
  if (amountCell_ && channelModel_) amountCell_->updateChannelModel(channelModel_);
  if (isLoaded_) p_checkEnableStatus();
}

// Life cycle ---

void OVApplicationTopupViewController::viewDidLoad() {
  isLoaded_ = true;
  OVApplicationBaseTableViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setTitle(OVLocalizedString("Capital_Deposit"));
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_deposit_history"), OVLocalizedString("Trade_History"), [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/history"));
  });
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor);

  p_addNextButton();
  recordButton_ = ov_buttonInitWithTitle(OVLocalizedString("Deposit_Btn_Record"), theme.mainTextColor,
                                         ui::Font::systemFont(13, ui::FontWeight::Medium), [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_onRecordListAction();
                                         });
  root->addSubview(recordButton_);
  ui::makeConstraints(*recordButton_, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(nexButton_);
    make.height().equalTo(17);
    make.bottom().equalTo(ui::anchor(nexButton_, ui::LayoutAttribute::Top)).offset(-12);
  });
  p_setupFundsTable(std::nullopt);

  p_onInitDataSource();
  recordButton_->setHidden(true);
  p_updateChannelModel();
}

bool OVApplicationTopupViewController::navigationShouldPopOnBackButton() {
  if (!isActivityDeposit) return true;
  auto alert = OVInitialTopupQuitAlert::init();
  auto weak = foundation::weakSelf(this);
  alert->setGiveupBlock([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto* navigation = self->navigationController()) navigation->popViewController(true);
  });
  alert->ov_showAlertPopupOn(shared_from_this());
  return false;
}

// Rows ---

void OVApplicationTopupViewController::p_onInitDataSource() {
  sections_.clear();
  if (isActivityDeposit) {
    sections_.push_back({std::make_shared<OVRowItem>(2, OVApplicationTopupFirstDepositAmountTableViewCell::cellID())});
  } else {
    sections_.push_back({std::make_shared<OVRowItem>(1, OVApplicationTopupAmountTableViewCell::cellID())});
  }
  sections_.push_back({std::make_shared<OVRowItem>(0, OVApplicationTopupPaxyWayTableViewCell::cellID())});
  if (channelModel_ && channelModel_->u_openType() == 3)
    sections_.push_back({std::make_shared<OVRowItem>(3, OVApplicationTopupBinanceTableViewCell::cellID())});
}

int64_t OVApplicationTopupViewController::numberOfSectionsInTableView(ui::TableView&) {
  const auto built = int64_t(sections_.size());
  return channelModel_ ? built : std::max<int64_t>(0, built - 1);
}

ui::TableViewCellPtr OVApplicationTopupViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  const auto& item = sections_[size_t(indexPath.section)].front();
  auto cell = item->reuseCellInTableView(table);
  auto weak = foundation::weakSelf(this);
  switch (item->type) {
    case 0:
      if (auto row = std::dynamic_pointer_cast<OVApplicationTopupPaxyWayTableViewCell>(cell)) {
        row->setChannelModel(channelModel_);
        if (isActivityDeposit) row->exchangeImageV->setHidden(true);
        paxyWayCell = row;
      }
      break;
    case 1:
      if (auto row = std::dynamic_pointer_cast<OVApplicationTopupAmountTableViewCell>(cell)) {
        row->firstRechargeModel = isActivityDeposit ? model_ : nullptr;
        row->onAmountChangeBlock = [weak](const std::optional<std::string>& reported) {
          auto self = weak.lock();
          if (!self) return;
          self->amount = reported;
          self->p_checkEnableStatus();
          self->p_refreshHeights();
        };
        if (row != amountCell_) setAmountCell(row);
      }
      break;
    case 2:
      if (auto row = std::dynamic_pointer_cast<OVApplicationTopupFirstDepositAmountTableViewCell>(cell)) {
        row->setModel(model_);
        row->setBonusTag(bonusTag);
        firstDepositAmountCell = row;
      }
      break;
    case 3:
      if (auto row = std::dynamic_pointer_cast<OVApplicationTopupBinanceTableViewCell>(cell)) {
        // Only web addresses open; the tutorial may not have answered yet.
        row->buyBlock = [weak] {
          auto self = weak.lock();
          if (self && topupHasScheme(self->binanceBuyUrl, {"http", "https"})) OVRouter::openURLString(self->binanceBuyUrl);
        };
        row->videoBlock = [weak] {
          auto self = weak.lock();
          if (self && topupHasScheme(self->binanceVideoUrl, {"http", "https"}))
            OVRouter::openURLString(self->binanceVideoUrl);
        };
      }
      break;
    default:
      break;
  }
  return cell;
}

void OVApplicationTopupViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (size_t(indexPath.section) < sections_.size() && sections_[size_t(indexPath.section)].front()->type == 0)
    p_showChannelSheet();
}

// Channel ---

void OVApplicationTopupViewController::p_updateChannelModel() {
  const int64_t type = channelModel_ ? channelModel_->u_Type() : 0;
  if (type == 2 || type == 3) {
    recordButton_->setTitle(OVLocalizedString(type == 2 ? "Deposit_Btn_Record" : "USDT_Btn_Record"));
    recordButton_->setHidden(false);
  } else {
    recordButton_->setHidden(true);
  }
  p_onInitDataSource();
  auto table = tableView();
  table->reloadData();
  if (amountCell_ && channelModel_) amountCell_->updateChannelModel(channelModel_);
  auto anchorView = recordButton_->isHidden() ? nexButton_ : recordButton_;
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(anchorView, ui::LayoutAttribute::Top)).offset(-12);
  });
  view()->layoutIfNeeded();
  p_checkEnableStatus();
  if (!channelModel_) return;
  p_getChannelRate();
  if (channelModel_->u_openType() == 3) p_getUSDTTutorial();
}

void OVApplicationTopupViewController::p_showChannelSheet() {
  if (isActivityDeposit || channels_.empty() || !channelModel_) return;
  const auto at = std::find(channels_.begin(), channels_.end(), channelModel_);
  auto sheet = OVApplicationPathwaySheetView::init();
  sheet->handleChannels(channels_, at == channels_.end() ? -1 : int64_t(at - channels_.begin()));
  auto weak = foundation::weakSelf(this);
  sheet->setSelectIndexBlock([weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index < 0 || size_t(index) >= self->channels_.size()) return;
    self->setChannelModel(self->channels_[size_t(index)]);
  });
  sheet->ov_showSheetPopupOn(shared_from_this());
}

void OVApplicationTopupViewController::p_getChannelRate() {
  auto weak = foundation::weakSelf(this);
  auto channel = channelModel_;
  OVApplicationTopupNetService::getChannelRateWithChannelId(
      channel->channelId, OVModelClass::of<OVApplicationPathwayRateModel>(), [weak, channel](const OVResponse& r) {
        auto self = weak.lock();
        // An answer for a channel that is no longer chosen changes nothing.
        if (!self || self->channelModel_ != channel) return;
        if (r.responseCode != 200) {
          self->rateChannelModel.reset();
          ov_showHUDMessage(self->view(), r.responseMessage);
          return;
        }
        self->rateChannelModel = r.model<OVApplicationPathwayRateModel>();
        if (self->isActivityDeposit) {
          if (self->firstDepositAmountCell) self->firstDepositAmountCell->updateChanneRate(self->rateChannelModel, channel);
        } else if (self->amountCell_) {
          self->amountCell_->updateChanneRate(self->rateChannelModel, channel);
        }
        self->p_refreshHeights();
      });
}

void OVApplicationTopupViewController::p_getUSDTTutorial() {
  auto weak = foundation::weakSelf(this);
  OVApplicationUSDTNetService::getTutorialWithCompletionBlock([weak](const OVResponse& r) {
    auto self = weak.lock();
    if (!self || r.responseCode != 200) return;
    if (!r.responseData.is_object()) return;
    const auto& tutorial = r.responseData.as_object();
    if (const auto* v = tutorial.if_contains("videoUrl"); v && v->is_string()) self->binanceVideoUrl = v->as_string().c_str();
    if (const auto* u = tutorial.if_contains("url"); u && u->is_string()) self->binanceBuyUrl = u->as_string().c_str();
  });
}

// Next ---

std::optional<std::string> OVApplicationTopupViewController::p_amountToPay() {
  if (isActivityDeposit) {
    if (amount && !amount->empty()) return amount;
    return std::nullopt;
  }
  if (!amountCell_) return std::nullopt;
  // What the row shows now, checked again: never an amount reported earlier.
  const std::string shown = amountCell_->inputV()->text();
  if (shown.empty() || !amountCell_->p_checkeIsValid(shown)) return std::nullopt;
  return shown;
}

void OVApplicationTopupViewController::p_checkEnableStatus() {
  if (nexButton_) nexButton_->setEnabled(channelModel_ && p_amountToPay());
}

void OVApplicationTopupViewController::p_onNextButtonAction() {
  if (!channelModel_) {
    if (paxyWayCell) ui::shake(*paxyWayCell);
    return;
  }
  const auto money = p_amountToPay();
  if (!money) {
    if (amountCell_ && !isActivityDeposit) ui::shake(*amountCell_);
    return;
  }
  amount = money;
  switch (channelModel_->u_openType()) {
    case 1:
      p_push(OVBankCardListViewController::initWithChannelModel(channelModel_, rateChannelModel, *money));
      break;
    case 2:
      doRemitRecharge(*money);
      break;
    case 3:
      p_push(OVApplicationUSDTListViewController::initWithChannelModel(channelModel_, rateChannelModel, *money));
      break;
    case 4:
      doH5Recharge(false, *money);
      break;
    case 5:
      doH5Recharge(true, *money);
      break;
    default:
      break;
  }
}

void OVApplicationTopupViewController::doRemitRecharge(const std::string& money) {
  ov_showHUDLoading(view());
  OVApplicationTopupNetService::addRemitWithChannelId(
      channelModel_->channelId, money, OVModelClass::of<OVTransferListModel>(),
      ov_hudAnswer(this, [](const auto& self, const OVResponse& r) {
        const auto order = r.model<OVTransferListModel>();
        if (r.responseCode != 200 || !order) return ov_showHUDMessage(self->view(), r.responseMessage);
        self->p_push(OVTransferInfoViewController::initWithRemitId(order->idField, false));
      }));
}

void OVApplicationTopupViewController::doH5Recharge(bool external, const std::string& money) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVApplicationTopupNetService::getH5PayAddressWithChannelId(
      channelModel_->channelId, money, std::nullopt,
      ov_hudAnswer(this, [weak, external, money](const auto& self, const OVResponse& r) {
        if (r.responseCode != 200 || !r.responseData.is_object())
          return ov_showHUDMessage(self->view(), r.responseMessage);
        const auto* address = r.responseData.as_object().if_contains("openAddress");
        const std::string openAddress = address && address->is_string() ? address->as_string().c_str() : "";
        if (external) return self->p_openExternal(openAddress, money);
        // A new page: an order number of an earlier page is not this one's.
        self->h5OrderNo.clear();
        auto browser = OVBrowerController::initWithURL(openAddress, "");
        browser->setDidReceiveScriptMessageBlock([weak, openAddress](const webkit::ScriptMessage& message) {
          if (auto s = weak.lock()) s->p_handleScriptMessage(message, openAddress);
        });
        browser->setOnPageCloseBlock([weak] {
          if (auto s = weak.lock()) s->p_onPageClosed();
        });
        self->p_push(browser);
        self->p_logDeposit(false, money);
      }));
}

void OVApplicationTopupViewController::p_openExternal(const std::string& address, const std::string& money) {
  if (!topupHasScheme(address, {"https"})) {
    foundation::log::warn("deposit: the payment page {} is not https; not opened", topupWithoutQuery(address));
    return;
  }
  auto& application = ui::Application::sharedApplication();
  if (!application.canOpenURL(address)) return;
  auto weak = foundation::weakSelf(this);
  application.openURL(address, {}, [weak, money](bool opened) {
    auto self = weak.lock();
    if (self && opened) self->p_logDeposit(true, money);
  });
}

void OVApplicationTopupViewController::p_logDeposit(bool external, const std::string& money) {
  OVApplicationAnalytics::ov_logEvent("deposit", boost::json::object{{"channel", external ? "H5_EXTERNAL" : "H5"},
                                                                     {"amount", money}});
}

void OVApplicationTopupViewController::p_handleScriptMessage(const webkit::ScriptMessage& message,
                                                           const std::string& openAddress) {
  if (message.name != "rechargeEvent") return;
  // Only the payment page itself may report its order: its main frame, on the origin opened.
  if (!message.frameInfo.isMainFrame) return;
  if (!(message.frameInfo.securityOrigin == webkit::SecurityOrigin::fromURL(openAddress))) return;
  if (!message.body.is_object()) return;
  const auto* orderNo = message.body.as_object().if_contains("orderNo");
  if (!orderNo || !orderNo->is_string()) return;
  const std::string text = orderNo->as_string().c_str();
  // Only a short plain token travels on as an order number.
  if (OVApplicationTopupAuditResultViewController::isOrderNoToken(text)) h5OrderNo = text;
}

void OVApplicationTopupViewController::p_onPageClosed() {
  if (h5OrderNo.empty()) return;
  auto weak = foundation::weakSelf(this);
  const std::string orderNo = h5OrderNo;
  auto prompt = OVApplicationTopupH5ResultConfirmView::showAlertViewOnParentView(view(), [weak, orderNo] {
    if (auto self = weak.lock()) self->p_push(OVApplicationTopupAuditResultViewController::initWithOrderNO(orderNo, false));
  });
  resultConfirm_ = prompt;
  // Answered either way, the prompt never comes back for this order.
  h5OrderNo.clear();
}

// Other actions ---

void OVApplicationTopupViewController::p_onRecordListAction() {
  p_push(OVApplicationTopupRecordListViewController::initWithChannleType(channelModel_ ? channelModel_->u_Type() : 0));
}
