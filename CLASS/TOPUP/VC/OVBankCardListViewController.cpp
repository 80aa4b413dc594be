#include "TOPUP/VC/OVBankCardListViewController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVBankCardNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVBankCardAddViewController.h"
#include "TOPUP/VW/OVBankCardListTableViewCell.h"
#include "TOPUP/VW/OVBankCardRechargeConfirmView.h"
#include "TOPUP/VW/OVTransferSectionViews.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

std::shared_ptr<OVBankCardListViewController> OVBankCardListViewController::initWithChannelModel(
    std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
    std::string amount) {
  auto screen = std::make_shared<OVBankCardListViewController>();
  screen->isSelect = true;
  screen->channelModel = std::move(channel);
  screen->rateModel = std::move(rate);
  screen->amount = std::move(amount);
  return screen;
}

const std::shared_ptr<ui::Button>& OVBankCardListViewController::confirmButton() {
  if (!confirmButton_) {
    auto weak = foundation::weakSelf(this);
    confirmButton_ = ov_transferRoundButton(OVLocalizedString("Btn_Confirm"), 16, [weak] {
      if (auto self = weak.lock()) self->p_onConfirmAction();
    });
  }
  return confirmButton_;
}

const std::shared_ptr<ui::Button>& OVBankCardListViewController::addButton() {
  if (!addButton_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    auto weak = foundation::weakSelf(this);
    addButton_ = ov_buttonInitWithTitle("", theme.mainTextColor, ui::Font::systemFont(16), [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onAddAction();
    });
    addButton_->setCornerRadius(18);
    addButton_->setClipsToBounds(true);
    if (isSelect) {
      addButton_->setTitle("+ " + OVLocalizedString("Card_Btn_UserNewCard"));
      addButton_->setBackgroundColor(theme.backgroundColor);
      addButton_->setBorderWidth(1);
      addButton_->setBorderColor(theme.mainColor);
    } else {
      addButton_->setTitle(OVLocalizedString("Card_Btn_AddCard"));
      addButton_->setTitleColor(theme.themeTextColor);
      addButton_->setBackgroundColor(theme.mainColor);
      addButton_->setImage(mx_imageTintedWithColor(ui::Image::named("card_icon_add"), theme.themeTextColor),
                           ui::ControlStateNormal);
      mx_horizontalCenterImageAndTitle(*addButton_, 5);
    }
  }
  return addButton_;
}

std::vector<std::shared_ptr<OVBankCardModel>> OVBankCardListViewController::cards() const {
  std::vector<std::shared_ptr<OVBankCardModel>> out;
  for (const auto& m : dataSourceArray)
    if (auto c = std::dynamic_pointer_cast<OVBankCardModel>(m)) out.push_back(std::move(c));
  return out;
}

void OVBankCardListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  setTitle(OVLocalizedString("Card_CreditCard"));
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(100);
  ov_registeAllWith(*table, {OVBankCardListTableViewCell::cellID()});

  auto root = view();
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(10);
  auto add = addButton();
  root->addSubview(add);
  if (isSelect) {
    auto confirm = confirmButton();
    root->addSubview(confirm);
    ui::makeConstraints(*confirm, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(20);
      make.right().equalTo(-20);
      make.height().equalTo(36);
      make.bottom().equalTo(-bottom);
    });
    ui::makeConstraints(*add, [&](ui::ConstraintMaker& make) {
      make.left().right().height().equalTo(confirm);
      make.bottom().equalTo(ui::anchor(confirm, ui::LayoutAttribute::Top)).offset(-10);
    });
  } else {
    ui::makeConstraints(*add, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(20);
      make.right().equalTo(-20);
      make.height().equalTo(36);
      make.bottom().equalTo(-bottom);
    });
  }
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(add, ui::LayoutAttribute::Top));
  });
  p_getCardList(true);
}

void OVBankCardListViewController::p_getCardList(bool) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto empty = PageLoadConfig::emptyConfig();
  ui::TextAttributes style;
  style.font = ui::Font::systemFont(14);
  style.foregroundColor = theme.subTitleColor;
  empty->titleAttr = toAttrMWith(OVLocalizedString("Card_Msg_Empty"), style);
  empty->buttonTitle.reset();
  ov_displayPageLoading(tableView(), PageLoadConfig::loadingConfig());

  auto self = std::static_pointer_cast<OVBankCardListViewController>(shared_from_this());
  std::weak_ptr<OVBankCardListViewController> weak = self;
  auto retry = [weak] {
    if (auto s = weak.lock()) s->p_getCardList(true);
  };
  OVBankCardNetService::getCardListWithModelClass(
      OVModelClass::of<OVBankCardModel>(), [self, empty, retry](const OVResponse& r) {
        self->dataSourceArray.clear();
        self->handleResponseResult(
            r,
            [self, &r] {
              if (self->isSelect && r.responseCode == 200 && self->dataSourceArray.empty())
                self->p_gotoCardAddController(nullptr, true);
            },
            empty, PageLoadConfig::netErrorConfig(retry));
        // A lost connection gets the same retry as any other failure.
        if (r.responseCode == 500 && self->dataSourceArray.empty())
          ov_displayPageLoading(self->tableView(), PageLoadConfig::netErrorConfig(retry));
        if (self->isSelect && r.responseCode == 200 && !self->dataSourceArray.empty())
          self->tableView()->selectRowAtIndexPath(ui::IndexPath{0, 0}, false);
      });
}

ui::TableViewCellPtr OVBankCardListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVBankCardListTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVBankCardListTableViewCell::cellID(), indexPath));
  cell->enableSelect = isSelect;
  const auto listed = cards();
  if (size_t(indexPath.row) < listed.size()) cell->setCardModel(listed[size_t(indexPath.row)]);
  return cell;
}

void OVBankCardListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (isSelect) return;
  const auto listed = cards();
  if (size_t(indexPath.row) < listed.size()) p_gotoCardAddController(listed[size_t(indexPath.row)], true);
}

void OVBankCardListViewController::p_gotoCardAddController(std::shared_ptr<OVBankCardModel> card, bool animated) {
  std::shared_ptr<OVBankCardAddViewController> form;
  if (card)
    form = OVBankCardAddViewController::initWithCard(card);
  else if (isSelect)
    form = OVBankCardAddViewController::initWithChannelModel(channelModel, rateModel, amount);
  else
    form = OVBankCardAddViewController::init();
  form->setHidesBottomBarWhenPushed(true);
  auto weak = foundation::weakSelf(this);
  form->onAddSucceedBlock = [weak] {
    if (auto self = weak.lock()) self->p_getCardList(true);
  };
  std::weak_ptr<OVBankCardModel> shown = card;
  form->onCardDeleteBlock = [weak, shown](const std::string&) {
    auto self = weak.lock();
    auto gone = shown.lock();
    if (!self || !gone) return;
    auto& rows = self->dataSourceArray;
    rows.erase(std::remove(rows.begin(), rows.end(), gone), rows.end());
    self->tableView()->reloadData();
    // On this list, which the form goes back to, and which takes it along when the user leaves.
    ov_showHUDMessage(self->view(), OVLocalizedString("Card_Deleted_Toast"));
  };
  if (auto* navigation = navigationController()) navigation->pushViewController(form, animated);
}

void OVBankCardListViewController::p_onAddAction() { p_gotoCardAddController(nullptr, true); }

void OVBankCardListViewController::p_onConfirmAction() {
  const auto selected = tableView()->indexPathForSelectedRow();
  const auto listed = cards();
  if (!selected || selected->row < 0 || size_t(selected->row) >= listed.size()) return;
  auto weak = foundation::weakSelf(this);
  OVBankCardRechargeConfirmView::showCardRechargeConfirmView(
      channelModel, listed[size_t(selected->row)], amount, rateModel, false, shared_from_this(),
      [weak](const std::string& orderNo) {
        if (auto self = weak.lock()) self->p_onPaid(orderNo);
      });
}

void OVBankCardListViewController::p_onPaid(const std::string& orderNo) {
  OVApplicationTopupAuditResultViewController::replacePaymentScreen(*this, orderNo);
}
