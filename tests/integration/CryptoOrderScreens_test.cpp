// The crypto order screens against the simulated back end: the details' bottom buttons by status,
// the countdown's end, cancelling, and the proof form (editing by status, the unsent-form store
// per user and order, the voucher, and where an accepted proof leads). With VUVUZ_RENDER_DIR set,
// the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "Foundation/Folders.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "TOPUP/API/OVApplicationUSDTNetService.h"
#include "TOPUP/ML/OVApplicationTopupHelper.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/ML/OVTransferFormCache.h"
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVApplicationTopupRecordListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"
#include "TOPUP/VC/OVApplicationUSDTUserInfoSubmitViewController.h"
#include "TOPUP/VW/OVApplicationUSDTReceiverTableViewCell.h"
#include "TOPUP/VW/OVApplicationUSDTUserInfoTableViewCell.h"
#include "TOPUP/VW/OVTransferOrderInfoCell.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PopupAlertView.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TextField.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

namespace {

namespace json = boost::json;
using Details = OVApplicationUSDTRechargeInfoViewController;
using Proof = OVApplicationUSDTUserInfoSubmitViewController;
constexpr const char* kDetail = "/pay/digital/currency/transferDetail";

class CryptoOrderScreens : public deposittest::DepositRoadFixture {
 protected:
  void SetUp() override {
    DepositRoadFixture::SetUp();
    photos::HeadlessPhotoPicker::reset();
    testsupport::solidImage(60, 40, 0xFF3366CC)->writePng(photo_.string());
  }
  void TearDown() override {
    photos::HeadlessPhotoPicker::reset();
    DepositRoadFixture::TearDown();
  }
  // A fresh unpaid order of the demo user, as the back end answers it.
  static json::object createOrder() {
    const auto r = answer([](auto done) {
      return OVApplicationUSDTNetService::addUSDTWithChannelId(131, std::string("100"), std::nullopt, done);
    });
    return r.responseData.as_object();
  }
  // The details screen for `id` pushed over the home screen, once its answer is in.
  std::shared_ptr<Details> details(int64_t id, bool fromRecord) {
    auto screen = Details::initWithRemitId(id, fromRecord);
    nav_->pushViewController(screen, false);
    waitFor([&] { return screen->infoModel || !control().requests(kDetail).empty(); });
    waitFor([&] { return !hud(screen->view()) || hud(screen->view())->mode() != ui::ProgressHUD::Mode::Indeterminate; });
    settle();
    window_->layoutIfNeeded();
    return screen;
  }
  // The details of an order the back end answers with these fields.
  std::shared_ptr<Details> detailsAnswering(json::object order, bool fromRecord) {
    order.emplace("id", 4242);
    order.emplace("orderNo", "DC4242");
    order.emplace("receiveAddress", "TQ7dEmoAddr9xW3pLk2VfN8sRtY6uHjC4b");
    order.emplace("payChannel", "USDT-TRC20");
    order.emplace("orderMoney", "100");
    order.emplace("currencyType", "USDT");
    control().fault({{"path", kDetail}, {"data", order}});
    auto screen = details(4242, fromRecord);
    control().clearFaults();
    return screen;
  }
  static std::vector<std::string> titles(const Details& screen) {
    std::vector<std::string> out;
    for (const auto& b : screen.bottomButtons) out.push_back(b->currentTitle().value_or(""));
    return out;
  }
  static std::shared_ptr<ui::ProgressHUD> hud(const ui::ViewPtr& view) { return ui::ProgressHUD::forView(*view); }
  static std::optional<std::string> hudMessage(const ui::ViewPtr& view) {
    auto h = hud(view);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }
  // The alert presented over `screen`, found in the presenter's views.
  static std::shared_ptr<ui::PopupAlertView> alertOver(ui::ViewController& screen) {
    std::shared_ptr<ui::PopupAlertView> found;
    std::function<void(const ui::ViewPtr&)> walk = [&](const ui::ViewPtr& v) {
      if (!v || found) return;
      if ((found = std::dynamic_pointer_cast<ui::PopupAlertView>(v))) return;
      for (const auto& s : v->subviews()) walk(s);
    };
    if (auto presented = screen.presentedViewController()) walk(presented->view());
    return found;
  }
  // Taps the alert's button `index` (0 the cancel-style one) and lets it close.
  void tapAlert(ui::ViewController& screen, size_t index) {
    std::shared_ptr<ui::PopupAlertView> alert;
    ASSERT_TRUE(waitFor([&] { return (alert = alertOver(screen)) != nullptr; }));
    ASSERT_GT(alert->buttons().size(), index);
    alert->buttons()[index]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    waitFor([&] { return !screen.presentedViewController(); });
    settle();
  }
  static void type(InputAnimationView& input, const std::string& text) {
    input.textField()->setText(text);
    input.textFieldDidTextValueChanged();
  }
  // The proof form for `order`, pushed over the home screen.
  std::shared_ptr<Proof> proof(std::shared_ptr<OVApplicationUSDTRemitModel> order, bool fromRecord) {
    auto form = Proof::initWithRemitModel(std::move(order), fromRecord);
    nav_->pushViewController(form, false);
    settle();
    window_->layoutIfNeeded();
    return form;
  }
  static std::shared_ptr<OVApplicationUSDTRemitModel> order(const char* orderNo, const char* status) {
    auto o = std::make_shared<OVApplicationUSDTRemitModel>();
    o->idField = 1;
    o->orderNo = orderNo;
    o->remittanceNo = std::string("R-") + orderNo;
    o->orderMoney = "100";
    o->currencyType = "USDT";
    o->remittanceStatus = status;
    o->u_remitStatus = OVApplicationTopupHelper::fundsOrderStatusWithStatuString(std::string(status));
    return o;
  }
  // Closes the form unsent: off the stack and gone.
  void leave(std::shared_ptr<Proof>& form) {
    nav_->popToRootViewController(false);
    settle();
    form.reset();
  }
  void pickVoucher(Proof& form) {
    photos::HeadlessPhotoPicker::queueChoice({photo_});
    form.requiredCell->uploadButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return form.imageUrl && !form.imageUrl->empty(); }));
    settle();
  }
  static OVTransferFormCache store() { return OVTransferFormCache(Proof::kCacheName, Proof::kCacheByteLimit); }

  testsupport::TemporaryFolder files;
  std::filesystem::path photo_ = files.path() / "voucher.png";
};

TEST_F(CryptoOrderScreens, DetailsButtonsFollowTheStatus) {
  // payTip: the "once paid, tap Confirm" row under the address, only while the payment is awaited.
  struct Case { const char* status; bool fromRecord; std::vector<std::string> buttons; const char* heading; bool payTip; };
  const std::string record = OVLocalizedString("USDT_Btn_Record");  // the crypto records it opens
  const Case cases[] = {
      {"ORDER", false, {OVLocalizedString("Btn_Cancel"), OVLocalizedString("Btn_Confirm"), record}, "Please pay", true},
      {"ORDER", true, {OVLocalizedString("Btn_Cancel"), OVLocalizedString("Btn_Confirm")}, "Please pay", true},
      {"WAIT", false, {OVLocalizedString("Remit_UserAccountInfo")}, "Order details: Under review", false},
      {"SUCCESS", false, {OVLocalizedString("Remit_CheckUserInfo")}, "Order details: Successful", false},
      {"PROCESSING", true, {OVLocalizedString("Remit_CheckUserInfo")}, "Order details: Processing", false},
      {"TIMEOUT", false, {}, "Order details: Timed out", false},
      {"CANCEL", false, {}, "Order details: Cancelled", false},
  };
  // The order section's heading: only an order still to be paid asks for the payment; any other says its status.
  const auto heading = [](OVApplicationUSDTRechargeInfoViewController& screen) {
    const auto header = screen.viewForHeaderInSection(*screen.tableView(), 0);
    for (const auto& view : header ? header->subviews() : std::vector<ui::ViewPtr>{})
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) return label->text();
    return std::string("(no heading)");
  };
  for (const Case& c : cases) {
    auto screen = detailsAnswering({{"remittanceStatus", c.status}, {"remainingTime", 0}}, c.fromRecord);
    ASSERT_TRUE(screen->infoModel) << c.status;
    EXPECT_EQ(titles(*screen), c.buttons) << c.status << (c.fromRecord ? " from records" : "");
    EXPECT_EQ(heading(*screen), c.heading) << c.status;
    EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->tableView()), 2);
    EXPECT_EQ(screen->numberOfRowsInSection(*screen->tableView(), 1), c.payTip ? 2 : 1) << c.status;
    nav_->popToRootViewController(false);
    settle();
  }

  // A refused detail leaves an empty screen without buttons.
  control().fault({{"path", kDetail}, {"code", 404}, {"msg", "Order not found"}});
  auto missing = details(1, false);
  EXPECT_FALSE(missing->infoModel);
  EXPECT_TRUE(missing->bottomButtons.empty());
  EXPECT_EQ(missing->numberOfSectionsInTableView(*missing->tableView()), 0);
  EXPECT_EQ(hudMessage(missing->view()), "Order not found");
}

TEST_F(CryptoOrderScreens, TheCountdownEndZeroesTheTimeOnceAndKeepsTheButtons) {
  auto screen = detailsAnswering({{"remittanceStatus", "ORDER"}, {"remainingTime", 1500}}, false);
  ASSERT_TRUE(screen->infoModel);
  auto row = std::dynamic_pointer_cast<OVTransferOrderInfoCell>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->symbolTimeButton->isHidden());
  ASSERT_TRUE(waitFor([&] { return screen->infoModel->remainingTime == 0; }));
  settle();
  window_->layoutIfNeeded();
  row = std::dynamic_pointer_cast<OVTransferOrderInfoCell>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->symbolTimeButton->isHidden()) << "the refilled row shows no countdown";
  EXPECT_EQ(titles(*screen).size(), 3u) << "nothing fetched again, the buttons stay";
  EXPECT_EQ(control().requests(kDetail).size(), 1u);
  screen->p_onTimerEnd();
  EXPECT_EQ(screen->infoModel->remainingTime, 0);
}

TEST_F(CryptoOrderScreens, CancelClosesTheScreenOnlyWhenAccepted) {
  const auto created = createOrder();
  auto screen = details(created.at("id").as_int64(), false);
  ASSERT_TRUE(screen->infoModel);

  screen->p_onCancelAction();
  tapAlert(*screen, 0);
  EXPECT_TRUE(control().requests("/pay/digital/currency/cancelTransfer").empty()) << "keeping the order sends nothing";

  control().fault({{"path", "/pay/digital/currency/cancelTransfer"}, {"code", 400}, {"msg", "Try later"}});
  screen->p_onCancelAction();
  tapAlert(*screen, 1);
  ASSERT_TRUE(waitFor([&] { return hudMessage(screen->view()) == "Try later"; }));
  EXPECT_EQ(nav_->topViewController(), screen);
  EXPECT_EQ(titles(*screen).size(), 3u);
  control().clearFaults();

  screen->p_onCancelAction();
  tapAlert(*screen, 1);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == home_; }));
  const auto sent = lastRequest("/pay/digital/currency/cancelTransfer").at("params").as_object();
  EXPECT_EQ(sent.at("id"), json::value(std::to_string(created.at("id").as_int64())));
  auto after = details(created.at("id").as_int64(), false);
  EXPECT_EQ(after->infoModel->u_remitStatus, OVApplicationUSDTRemitModel::kStatusCancel);
  EXPECT_TRUE(after->bottomButtons.empty());
}

TEST_F(CryptoOrderScreens, ProofFormEditsOnlyUnpaidOrWaitingOrders) {
  struct Case { const char* status; bool editable; };
  for (const Case& c : {Case{"ORDER", true}, Case{"WAIT", true}, Case{"VERIFY_PASS", false}, Case{"SUCCESS", false},
                        Case{"TIMEOUT", false}}) {
    auto o = order("DC-E", c.status);
    o->actualRecharge = std::string(c.status) == "ORDER" ? "" : "99.5";
    o->fromId = "TFrom1";
    auto form = proof(o, false);
    ASSERT_TRUE(form->requiredCell) << c.status;
    EXPECT_EQ(!form->submitButton()->isHidden(), c.editable) << c.status;
    EXPECT_EQ(form->requiredCell->isUserInteractionEnabled(), c.editable) << c.status;
    EXPECT_EQ(form->requiredCell->fromView->textField()->text(), "TFrom1");
    EXPECT_EQ(form->requiredCell->amountView->textField()->text(), std::string(c.status) == "ORDER" ? "100" : "99.5")
        << "the unpaid order's amount falls back to what it asks";
    leave(form);
  }
}

TEST_F(CryptoOrderScreens, ProofSubmitWaitsUntilSomethingIsEntered) {
  struct Case {
    const char* what;
    std::shared_ptr<InputAnimationView> OVApplicationUSDTUserInfoTableViewCell::*field;  // typed into, or none
    bool enabled;
  };
  using Cell = OVApplicationUSDTUserInfoTableViewCell;
  for (const Case& c : {Case{"empty", nullptr, false}, Case{"only the amount, which comes filled in", &Cell::amountView, false},
                        Case{"the sender", &Cell::fromView, true}, Case{"the transaction id", &Cell::txtView, true}}) {
    SCOPED_TRACE(c.what);
    auto o = order("DC-S", "ORDER");
    auto form = proof(o, false);
    ASSERT_TRUE(form->requiredCell);
    if (c.field) type(*((*form->requiredCell).*c.field), "12");
    EXPECT_EQ(form->submitButton()->isEnabled(), c.enabled);
    form->fromId.reset();
    form->txtId.reset();
    leave(form);
  }
}

TEST_F(CryptoOrderScreens, ASenderTheOrderCarriesIsTheFormsValueAndEnablesSubmit) {
  // The sender shown in the field is the one Submit sends, whether the order came with it or the
  // store of unsent forms gave it back.
  struct Case { const char* what; const char* status; bool fromStore; };
  for (const Case& c : {Case{"unpaid, from the server", "ORDER", false}, Case{"waiting, from the server", "WAIT", false},
                        Case{"unpaid, restored", "ORDER", true}}) {
    SCOPED_TRACE(c.what);
    auto o = order("DC-F", c.status);
    if (c.fromStore) {
      auto saved = order("DC-F", c.status);
      saved->fromId = "TFrom7";
      saved->txId = "0x77";
      store().setEntry("DC-F", OVApplicationBaseModel::encodeWithCoder(*saved));
    } else {
      o->fromId = "TFrom7";
    }
    auto form = proof(o, false);
    ASSERT_TRUE(form->requiredCell);
    EXPECT_EQ(form->requiredCell->fromView->textField()->text(), "TFrom7");
    EXPECT_EQ(form->fromId.value_or(""), "TFrom7");
    EXPECT_TRUE(form->submitButton()->isEnabled());
    // An edit elsewhere keeps the sender the field shows.
    type(*form->requiredCell->txtView, "0x78");
    EXPECT_EQ(form->fromId.value_or(""), "TFrom7");
    form->fromId.reset();
    form->txtId.reset();
    leave(form);
    store().removeEntry("DC-F");
  }
}

TEST_F(CryptoOrderScreens, UnsentFormsAreKeptPerOrderWhileUnpaid) {
  // Typed and left: kept, and offered again for the same order (not its amount).
  auto form = proof(order("DC-K", "ORDER"), false);
  type(*form->requiredCell->fromView, "TFrom9");
  type(*form->requiredCell->txtView, "0x99");
  type(*form->requiredCell->amountView, "12");
  leave(form);
  EXPECT_TRUE(store().entryForOrderNo("DC-K"));
  form = proof(order("DC-K", "ORDER"), false);
  EXPECT_EQ(form->requiredCell->fromView->textField()->text(), "TFrom9");
  EXPECT_EQ(form->requiredCell->txtView->textField()->text(), "0x99");
  EXPECT_EQ(form->requiredCell->amountView->textField()->text(), "100");
  leave(form);

  // Another order's number never restores it, and an entry stored under an unrelated number is removed.
  store().setEntry("DC-OTHER", OVApplicationBaseModel::encodeWithCoder(*order("DC-K", "ORDER")));
  form = proof(order("DC-OTHER", "ORDER"), false);
  EXPECT_EQ(form->requiredCell->fromView->textField()->text(), "");
  EXPECT_FALSE(store().entryForOrderNo("DC-OTHER"));
  leave(form);

  // Opened and left without an edit: nothing is kept.
  form = proof(order("DC-K", "ORDER"), false);
  form->fromId.reset();
  form->txtId.reset();
  form->imageUrl.reset();
  leave(form);
  EXPECT_FALSE(store().entryForOrderNo("DC-K"));

  // Waiting orders are neither restored nor kept; their old entry goes at opening.
  store().setEntry("DC-W", OVApplicationBaseModel::encodeWithCoder(*order("DC-W", "ORDER")));
  form = proof(order("DC-W", "WAIT"), false);
  EXPECT_FALSE(store().entryForOrderNo("DC-W"));
  type(*form->requiredCell->fromView, "TFrom9");
  leave(form);
  EXPECT_FALSE(store().entryForOrderNo("DC-W"));

  // An order number that reads like a path stays a key of the store.
  const auto caches = foundation::Folders::cachesDirectory().path;
  form = proof(order("../../x", "ORDER"), false);
  type(*form->requiredCell->fromView, "TFrom9");
  leave(form);
  EXPECT_TRUE(store().entryForOrderNo("../../x"));
  EXPECT_FALSE(std::filesystem::exists(caches.parent_path() / "x"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(caches / Proof::kCacheName))
    EXPECT_EQ(entry.path().parent_path(), caches / Proof::kCacheName);

  // Signing out forgets every unsent form; the next user finds none.
  OVCustomerManager::sharedManager().logout();
  settle();
  registerAndLogIn("81-13800000077");
  EXPECT_FALSE(store().entryForOrderNo("DC-K"));
  EXPECT_FALSE(store().entryForOrderNo("../../x"));
  form = proof(order("../../x", "ORDER"), false);
  EXPECT_EQ(form->requiredCell->fromView->textField()->text(), "");
  leave(form);
}

TEST_F(CryptoOrderScreens, DeclaredFromTheFlowTheResultOpensAndOneDepositIsLogged) {
  auto list = [&] {
    auto screen = form(103);
    DepositRoadFixture::type(*screen, "100");
    screen->p_onNextButtonAction();
    auto networks = pushed<OVApplicationUSDTListViewController>();
    waitFor([&] { return !networks->sections.empty(); });
    settle();
    return networks;
  }();
  ASSERT_TRUE(list);
  list->didSelectRowAtIndexPath(*list->tableView(), {0, 0});
  list->p_onConfirmAction();
  auto screen = pushed<Details>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(waitFor([&] { return screen->infoModel != nullptr; }));
  settle();
  window_->layoutIfNeeded();
  auto receiver = std::dynamic_pointer_cast<OVApplicationUSDTReceiverTableViewCell>(
      screen->tableView()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(receiver);
  EXPECT_EQ(receiver->addresLabel->text(), screen->infoModel->receiveAddress);
  EXPECT_TRUE(receiver->saveButton->isEnabled()) << "the code exists";
  shot("crypto-details.png");

  screen->p_onPaidAction();
  settle();
  shot("crypto-paid-alert.png");
  tapAlert(*screen, 1);
  auto proofForm = pushed<Proof>();
  ASSERT_TRUE(proofForm);
  EXPECT_EQ(proofForm->remitModel, screen->infoModel) << "the very same order";
  auto& cell = *proofForm->requiredCell;
  EXPECT_EQ(cell.amountView->textField()->text(), "101.00") << "the payable amount: 100 and the network's 1 % fee";
  type(*cell.fromView, "TDemoSender1");
  type(*cell.txtView, "0x5e1d");

  const size_t before = deposits();
  proofForm->p_onSubmitAction();
  settle();
  EXPECT_TRUE(control().requests("/pay/digital/currency/transferInfo").empty()) << "no voucher, nothing sent";
  pickVoucher(*proofForm);
  EXPECT_TRUE(cell.uploadButton->isSelected());
  EXPECT_EQ(lastRequest("/common/upload").at("params").at("uploadType").as_string(), "USER_IDENTITY");
  shot("crypto-proof-form.png");

  proofForm->p_onSubmitAction();
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(deposits("USDT"), 1u);
  EXPECT_EQ(deposits(), before + 1);
  const auto sent = lastRequest("/pay/digital/currency/transferInfo").at("params").as_object();
  EXPECT_EQ(sent.at("from"), "TDemoSender1");
  EXPECT_EQ(sent.at("txID"), "0x5e1d");
  EXPECT_EQ(sent.at("amount"), "101.00");
  EXPECT_EQ(sent.at("remittanceNo"), json::value(screen->infoModel->remittanceNo));
  EXPECT_FALSE(sent.at("pictureVoucher").as_string().empty());
  shot("crypto-result.png");

  auto again = details(screen->infoModel->idField, true);
  EXPECT_EQ(again->infoModel->u_remitStatus, OVApplicationUSDTRemitModel::kStatusWait) << "the order waits for review";
  EXPECT_EQ(titles(*again), std::vector<std::string>{OVLocalizedString("Remit_UserAccountInfo")});
}

TEST_F(CryptoOrderScreens, DeclaredFromTheRecordsTheListReloadsAndShows) {
  struct Case { const char* name; bool withList; };
  for (const Case& c : {Case{"records list in the stack", true}, Case{"no records list", false}}) {
    nav_->popToRootViewController(false);
    settle();
    auto model = OVModelClass::modelOf<OVApplicationUSDTRemitModel>(
        OVModelClass::of<OVApplicationUSDTRemitModel>().map(json::value(createOrder())));
    ASSERT_TRUE(model);
    std::shared_ptr<OVApplicationTopupRecordListViewController> list;
    if (c.withList) {
      list = OVApplicationTopupRecordListViewController::initWithChannleType(3);
      nav_->pushViewController(list, false);
    }
    auto form = proof(model, true);
    type(*form->requiredCell->fromView, "TDemoSender1");
    type(*form->requiredCell->txtView, "0x5e1d");
    pickVoucher(*form);
    const size_t before = deposits();
    form->p_onSubmitAction();
    ASSERT_TRUE(waitFor([&] { return nav_->topViewController() != form; })) << c.name;
    settle();
    EXPECT_TRUE(form->isSubmitSucceed);
    if (c.withList) {
      EXPECT_EQ(nav_->topViewController(), list) << c.name;
      // The list asked for its first page again: the declared order now waits for its check.
      ASSERT_TRUE(waitFor([&] {
        for (const auto& row : list->dataSourceArray) {
          auto order = std::dynamic_pointer_cast<OVApplicationUSDTRemitModel>(row);
          if (order && order->orderNo == model->orderNo) return order->u_remitStatus == OVApplicationUSDTRemitModel::kStatusWait;
        }
        return false;
      })) << c.name;
    } else {
      EXPECT_EQ(nav_->topViewController(), home_) << c.name;
    }
    EXPECT_EQ(deposits(), before) << "only the deposit flow logs a deposit";
  }
}

}  // namespace
