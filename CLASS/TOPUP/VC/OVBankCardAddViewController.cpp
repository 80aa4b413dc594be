#include "TOPUP/VC/OVBankCardAddViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "Foundation/Calendar.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVBankCardNetService.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VW/OVBankCardAddTableViewCell.h"
#include "TOPUP/VW/OVBankCardIssureSelectView.h"
#include "TOPUP/VW/OVBankCardRechargeConfirmView.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

void wipeText(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

}  // namespace

std::shared_ptr<OVBankCardAddViewController> OVBankCardAddViewController::init() {
  return std::make_shared<OVBankCardAddViewController>();
}

std::shared_ptr<OVBankCardAddViewController> OVBankCardAddViewController::initWithCard(
    std::shared_ptr<OVBankCardModel> card) {
  auto form = std::make_shared<OVBankCardAddViewController>();
  form->type = 1;
  form->cardModel = std::move(card);
  return form;
}

std::shared_ptr<OVBankCardAddViewController> OVBankCardAddViewController::initWithChannelModel(
    std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
    std::string amount) {
  auto form = std::make_shared<OVBankCardAddViewController>();
  form->type = 2;
  form->channelModel = std::move(channel);
  form->rateModel = std::move(rate);
  form->amount = std::move(amount);
  return form;
}

OVBankCardAddViewController::~OVBankCardAddViewController() { wipeText(cvv2); }

const std::shared_ptr<TransitionButton>& OVBankCardAddViewController::submitButton() {
  if (!submitButton_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    submitButton_ = std::make_shared<TransitionButton>();
    submitButton_->titleLabel()->setFont(ui::Font::systemFont(16));
    submitButton_->setTitleColor(theme.themeTextColor);
    submitButton_->setTitle(OVLocalizedString("Btn_Submit"));
    submitButton_->setBackgroundColor(theme.mainColor);
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*submitButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onSubmitAction();
    });
  }
  return submitButton_;
}

const std::shared_ptr<ui::Button>& OVBankCardAddViewController::checkBoxButton() {
  if (!checkBoxButton_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    auto weak = foundation::weakSelf(this);
    checkBoxButton_ = ov_buttonInitWithTitle(OVLocalizedString("Card_AddPackageTip"), theme.subTitleColor,
                                             ui::Font::systemFont(12), [weak](ui::Button&) {
                                               if (auto self = weak.lock()) self->p_onCheckBoxAction();
                                             });
    checkBoxButton_->setImage(ui::Image::named("icon_checkbox_normal"), ui::ControlStateNormal);
    checkBoxButton_->setImage(ui::Image::named("icon_checkbox_select"), ui::ControlStateSelected);
    checkBoxButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
    checkBoxButton_->setTitleEdgeInsets({0, 3, 0, -3});
    checkBoxButton_->setSelected(true);
  }
  return checkBoxButton_;
}

std::shared_ptr<OVBankCardAddTableViewCell> OVBankCardAddViewController::cell() {
  if (!cell_ && tableView()) cellForRowAtIndexPath(*tableView(), ui::IndexPath{0, 0});
  return cell_;
}

void OVBankCardAddViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto root = view();
  auto table = tableView();
  auto button = submitButton();
  root->addSubview(button);
  ui::makeConstraints(*button, [](ui::ConstraintMaker& make) {
    make.left().equalTo(20);
    make.right().equalTo(-20);
    make.height().equalTo(36);
    make.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  button->setCornerRadius(18);
  button->setClipsToBounds(true);

  if (type == 1) {
    setTitle(OVLocalizedString("Card_Detail_Title"));
    // A white label and icon on the theme's red, dark enough for the label to read.
    button->setBackgroundColor(
        ui::darkenedToContrast(OVApplicationThemeManager::sharedManager().redColor, ui::Color::whiteColor(), ui::kTextContrast));
    button->setTitle(OVLocalizedString("Card_DeleteCard"));
    button->setTitleColor(ui::Color::whiteColor());
    button->setImage(ui::Image::named("card_icon_delete"), ui::ControlStateNormal);
    mx_horizontalCenterImageAndTitle(*button, 6);
    ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
      make.left().right().top().equalTo(0);
      make.bottom().equalTo(ui::anchor(button, ui::LayoutAttribute::Top)).offset(-10);
    });
    table->setUserInteractionEnabled(false);
  } else {
    setTitle(OVLocalizedString("Card_AddTitle"));
    auto box = checkBoxButton();
    box->setHidden(type != 2);
    root->addSubview(box);
    ui::makeConstraints(*box, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(ui::anchor(button, ui::LayoutAttribute::Left)).offset(5);
      make.right().equalTo(ui::anchor(button, ui::LayoutAttribute::Right));
      make.bottom().equalTo(ui::anchor(button, ui::LayoutAttribute::Top)).offset(-5);
      make.height().equalTo(type == 2 ? 20 : 0);
    });
    ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
      make.left().right().top().equalTo(0);
      make.bottom().equalTo(ui::anchor(box, ui::LayoutAttribute::Top)).offset(-10);
    });
  }
  ov_registeAllWith(*table, {OVBankCardAddTableViewCell::cellID(), OVBankCardInfoTableViewCell::cellID()});
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(300);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  if (type == 1 && cardModel) cell();
}

void OVBankCardAddViewController::viewDidDisappear(bool animated) {
  OVApplicationBaseTableViewController::viewDidDisappear(animated);
  // Off the navigation stack, the form is closed: the typed security code goes.
  if (!navigationController()) p_clearSecurityCode();
}

void OVBankCardAddViewController::p_clearSecurityCode() {
  wipeText(cvv2);
  if (cell_) cell_->clearSecurityCode();
}

ui::TableViewCellPtr OVBankCardAddViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const std::string id = cardModel ? OVBankCardInfoTableViewCell::cellID() : OVBankCardAddTableViewCell::cellID();
  auto row = std::dynamic_pointer_cast<OVBankCardAddTableViewCell>(table.dequeueReusableCellWithIdentifier(id, indexPath));
  cell_ = row;
  auto weak = foundation::weakSelf(this);
  row->onValueChangeBlock = [weak](const std::string& first, const std::string& last, const std::string& number,
                                   const std::string&, const std::optional<foundation::Date>& expiry,
                                   const std::string& code) {
    auto self = weak.lock();
    if (!self) return;
    self->firstName = first;
    self->lastName = last;
    self->cardNo = number;
    self->expireDate = expiry;
    wipeText(self->cvv2);
    self->cvv2 = code;
  };
  row->onShowCardIssureBlock = [weak] {
    if (auto self = weak.lock()) self->p_selectCardIssureAlert();
  };
  // Whichever row the list hands out shows the saved card from its first display.
  if (cardModel) row->setCardModel(cardModel);
  return row;
}

ui::ViewPtr OVBankCardAddViewController::viewForHeaderInSection(ui::TableView& table, int64_t) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = table.bounds().width() - 40;
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);
  // A saved card's details are not a form to fill: no "add a card" heading or hint over them.
  if (type == 1) {
    header->setFrame({{0, 0}, {table.bounds().width(), 10}});
    return header;
  }
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString("Card_AddTitle"));
  title->setFont(ui::Font::systemFont(20));
  title->setTextColor(theme.titleColor);
  auto tip = std::make_shared<ui::Label>();
  tip->setText(OVLocalizedString("Card_AddTip"));
  tip->setFont(ui::Font::systemFont(11));
  tip->setTextColor(theme.subTitleColor);
  tip->setNumberOfLines(0);
  const double titleHeight = ovpopup::textHeight(title->text(), ui::Font::systemFont(20), width) + 1;
  const double tipHeight = ovpopup::textHeight(tip->text(), ui::Font::systemFont(11), width) + 1;
  title->setFrame({{20, 5}, {width, titleHeight}});
  tip->setFrame({{20, 5 + titleHeight + 5}, {width, tipHeight}});
  header->addSubview(title);
  header->addSubview(tip);
  header->setFrame({{0, 0}, {table.bounds().width(), 5 + titleHeight + 5 + tipHeight + 10}});
  return header;
}

std::optional<double> OVBankCardAddViewController::heightForHeaderInSection(ui::TableView& table, int64_t section) {
  return viewForHeaderInSection(table, section)->frame().height();
}

void OVBankCardAddViewController::p_onCheckBoxAction() { checkBoxButton()->setSelected(!checkBoxButton()->isSelected()); }

void OVBankCardAddViewController::p_onSubmitAction() {
  if (cardModel) {
    p_showDeleteAlert();
    return;
  }
  p_onAddCardAction();
}

std::pair<std::string, std::string> OVBankCardAddViewController::p_expiryTexts() const {
  if (!expireDate) return {"", ""};
  const foundation::Calendar gregorian(foundation::CalendarIdentifier::gregorian);
  return {std::to_string(gregorian.component(foundation::CalendarUnit::year, *expireDate)),
          std::to_string(gregorian.component(foundation::CalendarUnit::month, *expireDate))};
}

void OVBankCardAddViewController::p_selectCardIssureAlert() {
  auto self = std::static_pointer_cast<OVBankCardAddViewController>(shared_from_this());
  std::weak_ptr<OVBankCardAddViewController> weak = self;
  auto choose = [weak](const std::shared_ptr<OVBankCardIssureModel>& issuer) {
    auto s = weak.lock();
    if (!s || !issuer) return;
    s->selectCardIssureModel = issuer;
    if (auto row = s->cell()) row->updateCardIssure(issuer->value);
  };
  if (!cardIssureArray.empty()) {
    OVBankCardIssureSelectView::showIssureSelectView(cardIssureArray, self, choose);
    return;
  }
  ov_showHUDLoading(view());
  OVBankCardNetService::getCardIssureListWithModelClass(OVModelClass::of<OVBankCardIssureModel>(),
                                                        [self, choose](const OVResponse& r) {
                                                          ov_dismissHUDLoading(self->view());
                                                          if (r.responseCode != 200) {
                                                            ov_showHUDMessage(self->view(), r.responseMessage);
                                                            return;
                                                          }
                                                          self->cardIssureArray = r.models<OVBankCardIssureModel>();
                                                          OVBankCardIssureSelectView::showIssureSelectView(
                                                              self->cardIssureArray, self, choose);
                                                        });
}

void OVBankCardAddViewController::p_onAddCardAction() {
  auto row = cell();
  if (!row || !row->checkInputValueValid()) return;
  const auto [year, month] = p_expiryTexts();
  const std::string issuer = selectCardIssureModel ? selectCardIssureModel->name : std::string();
  auto self = std::static_pointer_cast<OVBankCardAddViewController>(shared_from_this());
  if (type == 2) {
    auto card = std::make_shared<OVBankCardModel>();
    card->cardNo = cardNo;
    card->issuingAuthority = issuer;
    card->privacyInfo = std::make_shared<OVBankCardPrivacyInfoModel>();
    card->privacyInfo->firstName = firstName;
    card->privacyInfo->lastName = lastName;
    card->privacyInfo->expiryYear = year;
    card->privacyInfo->expiryMonth = month;
    card->privacyInfo->cvv2 = cvv2;
    std::weak_ptr<OVBankCardAddViewController> weak = self;
    OVBankCardRechargeConfirmView::showCardRechargeConfirmView(
        channelModel, card, amount, rateModel, checkBoxButton()->isSelected(), self, [weak](const std::string& orderNo) {
          if (auto s = weak.lock()) s->p_onPaid(orderNo);
        });
    return;
  }
  submitButton()->startBtnAnimation();
  OVBankCardNetService::addCardWithCardNo(
      cardNo, firstName, lastName, year, month, cvv2, issuer, std::nullopt, [self](const OVResponse& r) {
        self->p_finishRequest(r, [self] {
          self->p_clearSecurityCode();
          OVApplicationAnalytics::ov_logEvent("band_card");
          if (self->onAddSucceedBlock) self->onAddSucceedBlock();
        });
      });
}

void OVBankCardAddViewController::p_onPaid(const std::string& orderNo) {
  if (onAddSucceedBlock) onAddSucceedBlock();
  OVApplicationAnalytics::ov_logEvent("band_card");
  p_clearSecurityCode();
  OVApplicationTopupAuditResultViewController::replacePaymentScreen(*this, orderNo);
}

void OVBankCardAddViewController::p_finishRequest(const OVResponse& r, const std::function<void()>& succeeded) {
  auto weak = foundation::weakSelf(this);
  if (r.responseCode == 200) {
    succeeded();
    submitButton()->stopSuccessActionAnimationWithCompletion([weak] {
      auto s = weak.lock();
      if (!s) return;
      if (auto* navigation = s->navigationController()) navigation->popViewController(true);
    });
    return;
  }
  submitButton()->stopFailedActionAnimationWithCompletion([weak, message = r.responseMessage] {
    if (auto s = weak.lock()) ov_showHUDMessage(s->view(), message);
  });
}

void OVBankCardAddViewController::p_showDeleteAlert() {
  auto weak = foundation::weakSelf(this);
  OVPopup::viewWithTitle(OVLocalizedString("Card_DeleteCard"), OVLocalizedString("Card_Delete_Alert_Content"),
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
                          ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Delete"), 1, [weak] {
                            if (auto self = weak.lock()) self->p_onDeleteCardAction();
                          })})
      ->ov_showAlertPopupOn(shared_from_this());
}

void OVBankCardAddViewController::p_onDeleteCardAction() {
  if (!cardModel) return;
  submitButton()->startBtnAnimation();
  const int64_t id = cardModel->idField;
  auto self = std::static_pointer_cast<OVBankCardAddViewController>(shared_from_this());
  OVBankCardNetService::deleteCardWithCardId(id, std::nullopt, [self, id](const OVResponse& r) {
    self->p_finishRequest(r, [self, id] {
      if (self->onCardDeleteBlock) self->onCardDeleteBlock(std::to_string(id));
    });
  });
}
