// Card deposits end to end against the simulated back end: the saved-card list in both modes,
// the confirmation, the new-card form with the issuer picker and the expiry, the deposit order's
// result screen and its route. With VUVUZ_RENDER_DIR set, the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/Calendar.h"
#include "Foundation/DateComponents.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVBankCardAddViewController.h"
#include "TOPUP/VC/OVBankCardListViewController.h"
#include "TOPUP/VW/OVBankCardAddTableViewCell.h"
#include "TOPUP/VW/OVBankCardIssureSelectView.h"
#include "TOPUP/VW/OVBankCardListTableViewCell.h"
#include "TOPUP/VW/OVBankCardRechargeConfirmView.h"
#include "UIKit/Controllers/PopupPresentationController.h"
#include "UIKit/Views/TextField.h"

namespace {

class CardPayments : public deposittest::DepositRoadFixture {
 protected:
  // The card list of the card channel's form with 100 typed.
  std::shared_ptr<OVBankCardListViewController> cardList() {
    auto screen = form(101);
    if (!screen) return nullptr;
    type(*screen, "100");
    screen->p_onNextButtonAction();
    auto list = pushed<OVBankCardListViewController>();
    if (list) waitFor([&] { return !control().requests("/pay/card/list").empty() && !list->cards().empty(); });
    settle();
    return list;
  }
  std::shared_ptr<OVBankCardRechargeConfirmView> confirmation() {
    std::shared_ptr<OVBankCardRechargeConfirmView> popup;
    waitFor([&] {
      auto listed = testsupport::listedPopups<OVBankCardRechargeConfirmView>();
      if (!listed.empty()) popup = listed.back();
      return popup != nullptr;
    });
    foundation::RunLoop::main().runFor(0.4);
    return popup;
  }
  static void typeInto(InputAnimationView& input, const std::string& text) {
    auto field = input.textField();
    field->beginEditing();
    for (char ch : text) field->insertText(std::string(1, ch));
    field->endEditing();
  }
  static bool shaken(InputAnimationView& input) { return input.bottomLineView->backgroundColor() == ui::Color::rgba(1, 0, 0); }
  static foundation::Date may2027() {
    foundation::DateComponents parts;
    parts.year = 2027;
    parts.month = 5;
    parts.day = 15;
    return *foundation::Calendar(foundation::CalendarIdentifier::gregorian).dateFromComponents(parts);
  }
  // Fills the new-card form: names, number, the second issuer, May 2027 and a code.
  void fill(OVBankCardAddViewController& form, const std::string& number) {
    auto row = form.cell();
    typeInto(*row->firstNameView, "Hanako");
    typeInto(*row->lastNameView, "Sato");
    typeInto(*row->cardNumView, number);
    typeInto(*row->cvv2View, "123");
    form.p_selectCardIssureAlert();
    std::shared_ptr<OVBankCardIssureSelectView> picker;
    waitFor([&] {
      auto listed = testsupport::listedPopups<OVBankCardIssureSelectView>();
      if (!listed.empty()) picker = listed.back();
      return picker != nullptr;
    });
    ASSERT_TRUE(picker);
    foundation::RunLoop::main().runFor(0.4);
    EXPECT_EQ(picker->pickerView->selectedRowInComponent(0), 0) << "opens on the first issuer";
    picker->pickerView->selectRow(1, 0, false);
    shot("card-issuer-picker.png");
    picker->p_onConfirmAction();
    settle();
    row->p_onExpiryPicked(may2027(), "2027-05");
  }
};

TEST_F(CardPayments, ASavedCardPaysByItsIdAndTheResultReplacesTheList) {
  auto list = cardList();
  ASSERT_TRUE(list);
  ASSERT_FALSE(list->cards().empty());
  EXPECT_EQ(list->tableView()->indexPathForSelectedRow(), (ui::IndexPath{0, 0})) << "the first card is preselected";
  window_->layoutIfNeeded();
  auto row = std::dynamic_pointer_cast<OVBankCardListTableViewCell>(list->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->numberLabel->text(), "**** **** **** 1111");
  shot("card-list-select.png");

  KitJournal::clear();
  list->p_onConfirmAction();
  auto popup = confirmation();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->feeView->valueLabel()->text(), "$2.50");
  EXPECT_EQ(popup->rechageAmountView->valueLabel()->text(), "$102.50 = HK$799.50") << "$100.00 and its fee";
  EXPECT_TRUE(popup->cardIssureView->valueLabel()->text().ends_with(" (1111)")) << "the saved card by its last digits";
  shot("card-confirm-hkd.png");

  // While the payment runs, nothing but its answer ends the popup.
  control().fault({{"path", "/pay/creditcard/pay"}, {"hold", true}});
  popup->p_confirmAction();
  EXPECT_TRUE(popup->isPaying());
  ASSERT_TRUE(popup->popupController());
  EXPECT_FALSE(popup->popupController()->dismissOnBackgroundTap);
  popup->p_cancelAction();
  popup->p_confirmAction();
  releaseWhenHeld("/pay/creditcard/pay");
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(control().requests("/pay/creditcard/pay").size(), 1u) << "a second Confirm while paying sends nothing";
  const auto sent = lastRequest("/pay/creditcard/pay").at("params").as_object();
  for (const char* key : {"channelId", "money", "cardId", "saveCard", "accountId"}) EXPECT_TRUE(sent.contains(key)) << key;
  for (const char* key : {"cardNo", "cvv2", "firstName", "lastName", "expiryYear", "expiryMonth", "cardIssuer"})
    EXPECT_FALSE(sent.contains(key)) << key;
  EXPECT_EQ(deposits("CREDITCARD"), 1u);

  const auto& stack = nav_->viewControllers();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), list), 0) << "the list left the stack";
  EXPECT_TRUE(result->interactivePopDisabled());
  waitFor([&] { return result->infoModel != nullptr; });
  settle();
  EXPECT_EQ(result->stepArray.at(1)->title, OVLocalizedString("Recharge_History_StatusReview")) << "as its record says";
  shot("deposit-result-progress.png");
  EXPECT_FALSE(result->navigationShouldPopOnBackButton());
  settle();
  foundation::RunLoop::main().runFor(0.5);
  EXPECT_EQ(nav_->topViewController(), home_) << "Back lands on the root";
}

TEST_F(CardPayments, ANewCardIsCheckedPaidSavedAndThenListedMaskedAndDeletable) {
  auto list = cardList();
  ASSERT_TRUE(list);
  list->p_onAddAction();
  auto form = pushed<OVBankCardAddViewController>();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->type, 2);
  EXPECT_TRUE(form->checkBoxButton()->isSelected());

  // Every field empty: only the first name shakes, nothing is sent.
  auto row = form->cell();
  ASSERT_TRUE(row);
  form->p_onSubmitAction();
  EXPECT_TRUE(shaken(*row->firstNameView));
  for (const auto& other : {row->lastNameView, row->cardNumView, row->cardIssuerView, row->expireTimeView, row->cvv2View})
    EXPECT_FALSE(shaken(*other));
  EXPECT_TRUE(testsupport::listedPopups<OVBankCardRechargeConfirmView>().empty());

  fill(*form, "5500000000000004");
  typeInto(*row->cvv2View, "45");
  EXPECT_EQ(row->cvv2View->textField()->text(), "1234") << "a fifth character is refused";
  EXPECT_EQ(row->expireTimeView->textField()->text(), "2027-05");
  EXPECT_EQ(row->cardIssuerView->textField()->text(), "Mastercard");
  shot("card-form-pay.png");
  form->p_onSubmitAction();
  auto popup = confirmation();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->cardModel->idField, 0);
  EXPECT_TRUE(popup->cardIssureView->valueLabel()->text().ends_with(" (0004)")) << "the new card, not the saved one";
  popup->p_confirmAction();
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  const auto sent = lastRequest("/pay/creditcard/pay").at("params").as_object();
  EXPECT_EQ(sent.at("expiryYear"), "2027");
  EXPECT_EQ(sent.at("expiryMonth"), "5");
  EXPECT_EQ(sent.at("cardIssuer"), "MASTER");
  EXPECT_EQ(sent.at("cvv2"), "1234");
  EXPECT_TRUE(popup->cardModel->privacyInfo->cvv2.empty()) << "the code is gone after its request";
  const auto& stack = nav_->viewControllers();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), form), 0);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), list), 1) << "the list reloads below";
  EXPECT_FALSE(control().requests("/pay/card/issuerList").empty());

  // The saved card in management mode, masked; its detail deletes it.
  foundation::RunLoop::main().runFor(0.6);  // the confirmation's fade-out
  nav_->popToRootViewController(false);
  settle();
  OVRouter::openURLString("vuvuz://orv/account/card");
  auto cards = pushed<OVBankCardListViewController>();
  ASSERT_TRUE(cards);
  EXPECT_FALSE(cards->isSelect);
  waitFor([&] { return cards->cards().size() >= 2; });
  settle();
  const auto listed = cards->cards();
  ASSERT_GE(listed.size(), 2u);
  window_->layoutIfNeeded();
  auto last = std::dynamic_pointer_cast<OVBankCardListTableViewCell>(
      cards->tableView()->cellForRowAtIndexPath({0, int64_t(listed.size() - 1)}));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->numberLabel->text(), "**** **** **** 0004");
  cards->tableView()->selectRowAtIndexPath(ui::IndexPath{0, 0}, false);
  EXPECT_EQ(last->bgView->borderWidth(), 0) << "no selection border in management mode";
  shot("card-list-manage.png");

  cards->didSelectRowAtIndexPath(*cards->tableView(), {0, int64_t(listed.size() - 1)});
  auto detail = pushed<OVBankCardAddViewController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->type, 1);
  EXPECT_TRUE(detail->cell()->cvv2View->isHidden());
  EXPECT_EQ(detail->cell()->expireTimeView->textField()->text(), "2027-5");
  const auto header = detail->viewForHeaderInSection(*detail->tableView(), 0);
  ASSERT_TRUE(header);
  EXPECT_TRUE(header->subviews().empty()) << "no add-a-card heading or hint over a saved card";
  shot("card-form-detail.png");
  detail->p_onDeleteCardAction();
  waitFor([&] { return nav_->topViewController() == cards; });
  settle();
  EXPECT_EQ(cards->cards().size(), listed.size() - 1) << "the row goes without a new fetch";
  EXPECT_EQ(testsupport::hudText(*cards->view()), OVLocalizedString("Card_Deleted_Toast"));
}

TEST_F(CardPayments, AddModeSavesACardAndTheEmptyListsShowTheirStates) {
  nav_->popToRootViewController(false);
  OVCustomerManager::sharedManager().logout();
  logIn("81-13800000002");
  settle();
  OVRouter::openURLString("vuvuz://orv/account/card");
  auto cards = pushed<OVBankCardListViewController>();
  ASSERT_TRUE(cards);
  waitFor([&] { return !control().requests("/pay/card/list").empty(); });
  foundation::RunLoop::main().runFor(0.3);
  if (cards->cards().empty()) shot("card-list-manage-empty.png");
  EXPECT_FALSE(cards->confirmButton()->superview()) << "no Confirm in management mode";

  cards->p_onAddAction();
  auto form = pushed<OVBankCardAddViewController>();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->type, 0);
  EXPECT_TRUE(form->checkBoxButton()->isHidden());
  shot("card-form-add.png");
  const size_t before = cards->cards().size();
  fill(*form, "4000000000000002");
  form->p_onSubmitAction();
  waitFor([&] { return nav_->topViewController() == cards && cards->cards().size() == before + 1; });
  EXPECT_EQ(cards->cards().size(), before + 1);
  EXPECT_TRUE(form->cvv2.empty()) << "the form forgot the code";
  const auto sent = lastRequest("/pay/card/add").at("params").as_object();
  EXPECT_FALSE(sent.contains("accountId"));
  EXPECT_EQ(sent.at("expiryMonth"), "5");
}

TEST_F(CardPayments, TheResultScreenShowsTheOrderOrAStateAndOnlyForItsOwner) {
  struct Case {
    const char* orderNo;
    const char* shot;
    const char* step2;  // nullptr: no detail
  };
  for (const Case& c : {Case{"CD5001", "deposit-result-success.png", "Audit_Step_Review"},
                        Case{"CD5002", "deposit-result-cancelled.png", "Audit_Step_Cancel"},
                        // Waiting for review, named as its funds record names it.
                        Case{"CD5003", "deposit-result-progress-hkd.png", "Recharge_History_StatusReview"},
                        Case{"NOPE1", "deposit-result-empty.png", nullptr}}) {
    SCOPED_TRACE(c.orderNo);
    nav_->popToRootViewController(false);
    settle();
    OVRouter::openURLString(std::string("vuvuz://orv/account/deposit/result?orderNo=") + c.orderNo);
    auto result = pushed<OVApplicationTopupAuditResultViewController>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isFromRecorder);
    waitFor([&] { return !control().requests("/pay/order/orderDetail").empty() && !result->view()->subviews().empty(); });
    foundation::RunLoop::main().runFor(0.3);
    if (c.step2) {
      ASSERT_TRUE(result->infoModel);
      EXPECT_EQ(result->stepArray.at(1)->title, OVLocalizedString(c.step2));
    } else {
      EXPECT_FALSE(result->infoModel);
      EXPECT_EQ(result->numberOfRowsInSection(*result->tableView(), 0), 0);
    }
    shot(c.shot);
    EXPECT_TRUE(result->navigationShouldPopOnBackButton()) << "from a route Back pops once";
    control().clearRequests();
  }

  // Someone else's order is not found.
  OVCustomerManager::sharedManager().logout();
  logIn("81-13800000002");
  nav_->popToRootViewController(false);
  OVRouter::openURLString("vuvuz://orv/account/deposit/result?orderNo=CD5001");
  auto foreign = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(foreign);
  waitFor([&] { return !control().requests("/pay/order/orderDetail").empty(); });
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_FALSE(foreign->infoModel);

  // A lost connection: the network-error state, asked once.
  control().clearRequests();
  control().fault({{"path", "/pay/order/orderDetail"}, {"drop", true}});
  nav_->popToRootViewController(false);
  OVRouter::openURLString("vuvuz://orv/account/deposit/result?orderNo=CD5003");
  auto offline = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(offline);
  foundation::RunLoop::main().runFor(1.0);
  EXPECT_FALSE(offline->infoModel);
  shot("deposit-result-network-error.png");
  EXPECT_LE(control().requests("/pay/order/orderDetail").size(), 1u);

  // No order number: nothing opens, nothing ends.
  nav_->popToRootViewController(false);
  settle();
  OVRouter::openURLString("vuvuz://orv/account/deposit/result");
  settle();
  EXPECT_EQ(nav_->topViewController(), home_);
}

}  // namespace
