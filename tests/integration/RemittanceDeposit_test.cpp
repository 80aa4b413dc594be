// Bank remittance deposits end to end against the simulated back end: the order screen by status,
// its countdown end and cancel, the proof form with its voucher, its kept unsent form and the
// remembered payer (per user), the report that moves the order to waiting, and the remittance
// order list. With VUVUZ_RENDER_DIR set, the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "CATEGORY/NSString+Format.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "TOPUP/ML/OVTransferRemitInfoStore.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"
#include "TOPUP/VC/OVTransferUserInfoSubmitViewController.h"
#include "TOPUP/VW/OVApplicationUSDTRecordListTableViewCell.h"
#include "TOPUP/VW/OVTransferOrderInfoCell.h"
#include "TOPUP/VW/OVTransferReveiverInfoCell.h"
#include "TOPUP/VW/OVTransferUserSubmitCells.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <set>

namespace {

class RemittanceDeposit : public deposittest::DepositRoadFixture {
 protected:
  void SetUp() override {
    DepositRoadFixture::SetUp();
    photos::HeadlessPhotoPicker::reset();
    OVTransferRemitInfoStore::shared().purge();
  }
  void TearDown() override {
    photos::HeadlessPhotoPicker::reset();
    DepositRoadFixture::TearDown();
  }

  // A new order of `amount` made through the deposit form, on its loaded order screen.
  std::shared_ptr<OVTransferInfoViewController> newOrder(const std::string& amount) {
    auto screen = form(102);
    if (!screen) return nullptr;
    type(*screen, amount);
    screen->p_onNextButtonAction();
    auto order = pushed<OVTransferInfoViewController>();
    if (order) waitFor([&] { return order->infoModel != nullptr; });
    settle();
    return order;
  }
  // The order screen of an existing order, pushed as the list does.
  std::shared_ptr<OVTransferInfoViewController> openOrder(int64_t id, bool fromRecord) {
    auto screen = OVTransferInfoViewController::initWithRemitId(id, fromRecord);
    nav_->pushViewController(screen, false);
    settle();
    waitFor([&] { return screen->infoModel != nullptr; });
    settle();
    return screen;
  }
  std::shared_ptr<OVTransferUserInfoSubmitViewController> proofForm(OVTransferInfoViewController& order) {
    order.p_onGotoUserSubmitInfoController();
    auto form = pushed<OVTransferUserInfoSubmitViewController>();
    if (form) window_->layoutIfNeeded();
    return form;
  }
  // Pops the form and lets it go, as the back button does.
  void closeForm(std::shared_ptr<OVTransferUserInfoSubmitViewController>& held) {
    std::weak_ptr<OVTransferUserInfoSubmitViewController> form = held;
    held.reset();
    nav_->popViewController(false);
    settle();
    EXPECT_TRUE(waitFor([&] { return form.expired(); })) << "the form outlived its screen";
  }
  static void typeInto(InputAnimationView& input, const std::string& text) {
    input.textField()->setText(text);
    input.textFieldDidTextValueChanged();
  }
  void fill(OVTransferUserInfoSubmitViewController& form, const std::string& name, const std::string& account) {
    auto& card = *form.requiredCell;
    typeInto(*card.nameView, name);
    typeInto(*card.accountView, account);
    card.p_onTimePicked("2026-12-17 09:30");
  }
  void pickVoucher(OVTransferUserInfoSubmitViewController& form) {
    form.doUpLoadImageAction();
    auto session = photos::HeadlessPhotoPicker::lastSession();
    ASSERT_TRUE(session);
    const auto file = files.path() / "voucher.png";
    ASSERT_TRUE(testsupport::solidImage(8, 8, 0xFF3366FF)->writePng(file.string()));
    session->choose({file});
    ASSERT_TRUE(waitFor([&] { return form.imageUrl.has_value(); })) << "the voucher never uploaded";
    settle();
  }
  // Reports the payment of order `id` directly, so that it waits for its check.
  void reportDirectly(const OVTransferListModel& order) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      OVApplicationTopupNetService::submitRemitInfoWithActualMoney(std::string("700"), std::string("6222"),
                                                                   std::string("Ann"), order.remittanceNo,
                                                                   std::string("https://x/v.png"), std::nullopt,
                                                                   std::nullopt, std::nullopt, done);
    });
    ASSERT_EQ(r.responseCode, 200) << r.responseMessage;
  }
  static std::vector<std::string> titles(const OVTransferInfoViewController& screen) {
    std::vector<std::string> out;
    for (const auto& b : screen.bottomButtons) out.push_back(b->currentTitle().value_or(""));
    return out;
  }
  std::shared_ptr<OVApplicationTopupRecordListViewController> remittanceList() {
    auto list = OVApplicationTopupRecordListViewController::initWithChannleType(2);
    nav_->pushViewController(list, false);
    settle();
    waitFor([&] { return !list->dataSourceArray.empty(); });
    settle();
    window_->layoutIfNeeded();
    return list;
  }

  testsupport::TemporaryFolder files;
};

TEST_F(RemittanceDeposit, TheOrderShowsWhatToPayWhereAndTheActionsOfItsStatus) {
  auto order = newOrder("100");
  ASSERT_TRUE(order && order->infoModel);
  EXPECT_EQ(order->infoModel->u_remitStatus, 1);
  EXPECT_EQ(order->infoModel->orderMoney, "715.00");
  EXPECT_EQ(titles(*order), (std::vector<std::string>{OVLocalizedString("Deposit_Btn_Record"),
                                                      OVLocalizedString("Btn_Cancel"), OVLocalizedString("Btn_Confirm")}));
  window_->layoutIfNeeded();
  auto receiver = std::dynamic_pointer_cast<OVTransferReveiverInfoCell>(order->tableView()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(receiver);
  std::vector<std::string> rowTitles;
  for (const auto& [title, value] : receiver->datas) rowTitles.push_back(title);
  EXPECT_EQ(rowTitles, (std::vector<std::string>{"Account name", "Bank", "Account number", "Alternative account number", "SWIFT"}))
      << "both account lines, in the server's order";
  auto summary = std::dynamic_pointer_cast<OVTransferOrderInfoCell>(order->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(summary);
  EXPECT_FALSE(summary->symbolTimeButton->isHidden()) << "an unpaid order counts down";
  // The order section asks for the payment only while the order waits for it.
  const auto heading = [](OVTransferInfoViewController& screen) {
    const auto header = screen.viewForHeaderInSection(*screen.tableView(), 0);
    for (const auto& view : header ? header->subviews() : std::vector<ui::ViewPtr>{})
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) return label->text();
    return std::string("(no heading)");
  };
  EXPECT_EQ(heading(*order), "Please pay");
  // Under the account, the "once paid, tap Confirm" tip, shown only while the payment is awaited.
  const auto accountRows = [](OVTransferInfoViewController& screen) {
    return screen.numberOfRowsInSection(*screen.tableView(), 1);
  };
  EXPECT_EQ(accountRows(*order), 2);
  shot("remittance-order-unpaid.png");

  // The countdown's end hides the countdown once and leaves the buttons as they are.
  ASSERT_TRUE(summary->onTimerEndBlock);
  summary->onTimerEndBlock();
  settle();
  EXPECT_EQ(order->infoModel->remainingTime, 0);
  window_->layoutIfNeeded();
  summary = std::dynamic_pointer_cast<OVTransferOrderInfoCell>(order->tableView()->cellForRowAtIndexPath({0, 0}));
  EXPECT_TRUE(summary->symbolTimeButton->isHidden());
  EXPECT_EQ(order->bottomButtons.size(), 3u);

  // From the records: the same order without the records link.
  auto again = openOrder(order->remitId, true);
  EXPECT_EQ(titles(*again), (std::vector<std::string>{OVLocalizedString("Btn_Cancel"), OVLocalizedString("Btn_Confirm")}));

  // Waiting, credited and cancelled orders.
  reportDirectly(*order->infoModel);
  auto waiting = openOrder(order->remitId, true);
  EXPECT_EQ(titles(*waiting), (std::vector<std::string>{OVLocalizedString("Remit_UserAccountInfo")}));
  EXPECT_EQ(heading(*waiting), "Order details: Under review") << "reported paid: nothing more to pay, and where it stands";
  EXPECT_EQ(accountRows(*waiting), 1) << "reported paid: no tip to confirm the payment";
  shot("remittance-order-waiting.png");
  auto credited = openOrder(6001, true);
  EXPECT_EQ(credited->infoModel->u_remitStatus, 4);
  EXPECT_EQ(titles(*credited), (std::vector<std::string>{OVLocalizedString("Remit_CheckUserInfo")}));
  EXPECT_EQ(heading(*credited), "Order details: Successful");
  EXPECT_EQ(accountRows(*credited), 1);
  shot("remittance-order-done.png");
  auto cancelled = openOrder(6002, true);
  EXPECT_EQ(cancelled->infoModel->u_remitStatus, 7);
  EXPECT_TRUE(titles(*cancelled).empty());
  EXPECT_EQ(heading(*cancelled), "Order details: Cancelled");
  EXPECT_EQ(static_cast<const ui::View&>(*cancelled->tableView()).frame().maxY(), cancelled->view()->bounds().height()) << "the list reaches the bottom";
}

TEST_F(RemittanceDeposit, ACancelledOrderLeavesTheScreenAndAFailedCancelKeepsIt) {
  auto order = newOrder("100");
  ASSERT_TRUE(order && order->infoModel);
  control().fault({{"path", "/pay/remittance/cancelTransfer"}, {"code", 400}, {"msg", "Try later"}});
  order->cancelRemit();
  waitFor([&] { return !control().requests("/pay/remittance/cancelTransfer").empty(); });
  settle();
  EXPECT_EQ(nav_->topViewController(), order);
  EXPECT_EQ(order->bottomButtons.size(), 3u);
  control().clearFaults();

  order->cancelRemit();
  EXPECT_TRUE(waitFor([&] { return nav_->topViewController() != order; }));
  EXPECT_EQ(lastRequest("/pay/remittance/cancelTransfer").at("params").at("id").as_string(),
            std::to_string(order->remitId));
}

TEST_F(RemittanceDeposit, TheProofFormPrefillsKeepsUnsentValuesAndReportsWithTheVoucher) {
  auto order = newOrder("100");
  ASSERT_TRUE(order && order->infoModel);
  auto form = proofForm(*order);
  ASSERT_TRUE(form && form->requiredCell);
  // First opening on a device without an earlier report.
  EXPECT_EQ(form->amount, "715.00");
  EXPECT_TRUE(!form->name || form->name->empty());
  EXPECT_TRUE(!form->account || form->account->empty());
  EXPECT_FALSE(form->time);
  EXPECT_FALSE(form->submitButton->isHidden());

  // Typed values come back after closing and reopening.
  fill(*form, "Ann Lee", "6222 1234");
  closeForm(form);
  form = proofForm(*order);
  ASSERT_TRUE(form);
  EXPECT_EQ(form->name, "Ann Lee");
  EXPECT_EQ(form->account, "6222 1234");
  EXPECT_EQ(form->time, "2026-12-17 09:30");
  EXPECT_EQ(form->requiredCell->nameView->textField()->text(), "Ann Lee");

  // No voucher: the upload button shakes and nothing is sent.
  form->p_onSubmitAction();
  EXPECT_TRUE(ui::hasAnimation(*form->requiredCell->uploadButton, "shake"));
  EXPECT_TRUE(control().requests("/pay/remittance/transferInfo").empty());
  pickVoucher(*form);
  shot("remittance-proof-editable.png");
  const size_t before = deposits("REMITTANCE");
  form->p_onSubmitAction();
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(deposits("REMITTANCE"), before + 1);
  const auto sent = lastRequest("/pay/remittance/transferInfo").at("params").as_object();
  EXPECT_EQ(sent.at("name").as_string(), "Ann Lee");
  EXPECT_EQ(sent.at("cardNo").as_string(), "6222 1234");
  EXPECT_EQ(sent.at("actualMoney").as_string(), "715.00");
  EXPECT_EQ(sent.at("remittanceNo").as_string(), order->infoModel->remittanceNo);
  EXPECT_EQ(sent.at("time").as_string(), "2026-12-17 09:30");
  EXPECT_FALSE(sent.contains("remark")) << "an empty remark stays out";
  EXPECT_TRUE(sent.contains("pictureVoucher"));
  EXPECT_EQ(lastRequest("/common/upload").at("params").at("uploadType").as_string(), "USER_IDENTITY");
  waitFor([&] { return result->infoModel != nullptr; });
  EXPECT_EQ(result->p_noteText().first,
            ov_stringWithFormat(OVLocalizedString("Audit_Tip_Reviewing"), {OVLocalizedPlural("WorkingDays_Count", 3)}))
      << "a bank transfer takes working days, as its channel says, not a card's two hours";
  shot("remittance-result.png");

  // The form kept while unsent goes the next time it opens, the order no longer being unpaid.
  const std::string orderNo = order->infoModel->orderNo;
  auto& store = OVTransferRemitInfoStore::shared();
  EXPECT_TRUE(store.unsentForm(orderNo));
  form.reset();
  auto reopened = openOrder(order->remitId, true);
  auto waitingForm = proofForm(*reopened);
  ASSERT_TRUE(waitingForm);
  EXPECT_FALSE(store.unsentForm(orderNo));
  closeForm(waitingForm);
  EXPECT_FALSE(store.unsentForm(orderNo)) << "a waiting order's form is not kept";

  // The next order starts with the remembered payer.
  auto next = newOrder("50");
  ASSERT_TRUE(next);
  auto nextForm = proofForm(*next);
  ASSERT_TRUE(nextForm);
  EXPECT_EQ(nextForm->name, "Ann Lee");
  EXPECT_EQ(nextForm->account, "6222 1234");
  EXPECT_EQ(nextForm->amount, next->infoModel->orderMoney);

  // Another user on the device sees neither, and neither comes back after a log-out.
  nav_->popToRootViewController(false);
  settle();
  OVCustomerManager::sharedManager().logout();
  logIn("81-13800000002");
  waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; });
  auto other = newOrder("100");
  ASSERT_TRUE(other);
  auto otherForm = proofForm(*other);
  ASSERT_TRUE(otherForm);
  EXPECT_TRUE(!otherForm->name || otherForm->name->empty());
  EXPECT_TRUE(!otherForm->account || otherForm->account->empty());
}

TEST_F(RemittanceDeposit, WaitingOrdersOpenEditableWithoutDefaultsAndPassedOnesReadOnly) {
  auto credited = openOrder(6001, true);
  ASSERT_TRUE(credited && credited->infoModel);
  auto readOnly = proofForm(*credited);
  ASSERT_TRUE(readOnly);
  EXPECT_TRUE(readOnly->submitButton->isHidden());
  EXPECT_FALSE(readOnly->requiredCell->isUserInteractionEnabled());
  EXPECT_TRUE(waitFor([&] { return readOnly->requiredCell->uploadButton->isSelected(); }))
      << "the receipt uploaded with the proof shows";
  settle();
  shot("remittance-proof-readonly.png");
  closeForm(readOnly);

  auto order = newOrder("100");
  ASSERT_TRUE(order && order->infoModel);
  OVTransferRemitInfoStore::shared().rememberPayer("Remembered", "0000");
  reportDirectly(*order->infoModel);
  auto waiting = openOrder(order->remitId, true);
  auto form = proofForm(*waiting);
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->submitButton->isHidden());
  EXPECT_TRUE(form->requiredCell->isUserInteractionEnabled());
  EXPECT_EQ(form->name, "Ann") << "the server's report, no remembered payer";
  EXPECT_EQ(form->account, "6222");
  EXPECT_EQ(form->amount, "700");
}

TEST_F(RemittanceDeposit, TheListShowsOrdersByStatusAndAReportFromItReturnsToTheRefreshedList) {
  auto order = newOrder("100");
  ASSERT_TRUE(order && order->infoModel);
  nav_->popToRootViewController(false);
  settle();
  auto list = remittanceList();
  ASSERT_GE(list->dataSourceArray.size(), 3u);
  EXPECT_EQ(lastRequest("/pay/remittance/transferList").at("params").at("pageSize").as_string(), "20");
  auto first = std::dynamic_pointer_cast<OVApplicationTopupRecordListTableViewCell>(
      list->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->recordModel()->idField, order->remitId) << "newest first";
  EXPECT_EQ(first->checkButton->currentTitle().value_or(""), OVLocalizedString("Record_Amend"));
  EXPECT_EQ(first->amountView->valueLabel()->text(), "$100.00");
  EXPECT_EQ(first->actualAmountView->valueLabel()->text(), "CN¥715.00");

  // Its button opens the order as from the records; a report there comes back to the list.
  first->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto opened = pushed<OVTransferInfoViewController>();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->isFromRecord);
  waitFor([&] { return opened->infoModel != nullptr; });
  auto form = proofForm(*opened);
  ASSERT_TRUE(form);
  fill(*form, "Ann Lee", "6222 1234");
  pickVoucher(*form);
  const size_t listLoads = control().requests("/pay/remittance/transferList").size();
  form->p_onSubmitAction();
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == list && !nav_->isTransitioning(); }));
  ASSERT_TRUE(waitFor([&] { return control().requests("/pay/remittance/transferList").size() > listLoads; }));
  settle();
  window_->layoutIfNeeded();
  first = std::dynamic_pointer_cast<OVApplicationTopupRecordListTableViewCell>(
      list->tableView()->cellForRowAtIndexPath({0, 0}));
  EXPECT_EQ(first->recordModel()->u_remitStatus, 2);
  EXPECT_EQ(first->checkButton->currentTitle().value_or(""), OVLocalizedString("Record_Amend"));
  EXPECT_EQ(deposits("REMITTANCE"), 0u) << "a report from the records logs no deposit";
  shot("remittance-list.png");
}

TEST_F(RemittanceDeposit, ARefreshAfterThreePagesShowsThePageOneOrdersOnce) {
  for (int i = 0; i < 45; ++i) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      OVApplicationTopupNetService::addRemitWithChannelId(102, std::string("10"), std::nullopt, done);
    });
    ASSERT_EQ(r.responseCode, 200);
  }
  auto list = remittanceList();
  ASSERT_EQ(list->dataSourceArray.size(), 20u);
  for (int page = 2; page <= 3; ++page) {
    const size_t before = list->dataSourceArray.size();
    list->pageNo += 1;
    list->getRecordList();
    ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() > before; }));
  }
  EXPECT_GT(list->dataSourceArray.size(), 40u) << "three pages of 20, the last one partly filled";
  list->refreshRecorredList();
  ASSERT_TRUE(waitFor([&] { return list->dataSourceArray.size() == 20u; }));
  std::set<int64_t> ids;
  for (const auto& row : list->dataSourceArray)
    ids.insert(std::dynamic_pointer_cast<OVApplicationBaseTransferModel>(row)->idField);
  EXPECT_EQ(ids.size(), 20u);
  EXPECT_EQ(list->pageNo, 1u);
}

TEST_F(RemittanceDeposit, TheCryptoListPagesCryptoOrdersWithTheirNetworkAndOpensThemFromTheRecords) {
  const OVResponse created = answer([&](OVCompletionClosure done) {
    OVApplicationUSDTNetService::addUSDTWithChannelId(131, std::string("100"), std::nullopt, done);
  });
  ASSERT_EQ(created.responseCode, 200);
  auto list = OVApplicationTopupRecordListViewController::initWithChannleType(3);
  nav_->pushViewController(list, false);
  settle();
  ASSERT_TRUE(waitFor([&] { return !list->dataSourceArray.empty(); }));
  settle();
  window_->layoutIfNeeded();
  EXPECT_FALSE(control().requests("/pay/digital/currency/transferList").empty());
  auto row = std::dynamic_pointer_cast<OVApplicationUSDTRecordListTableViewCell>(
      list->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row) << "crypto orders get the crypto row";
  EXPECT_EQ(row->actualAmountView->valueLabel()->text(), "USDT-TRC20");
  shot("crypto-order-list.png");
  row->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto opened = pushed<OVApplicationUSDTRechargeInfoViewController>();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->isFromRecord);
  EXPECT_EQ(opened->remitId, row->recordModel()->idField);
}

}  // namespace
