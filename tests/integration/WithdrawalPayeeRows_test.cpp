// The payee form's rows against the simulated back end: the SMS-code row asks for a code to the
// signed-in account's own number, is off while asking, counts down on the manual clock and shows
// a refusal; the back end sends such codes nowhere else. The saved Zota details, the account types
// and a withdrawal record fill their rows from the back end's own answers. The rows are drawn to
// PNGs (in VUVUZ_RENDER_DIR when set) as the payee screen shows them.
#include "ScreenFlowFixture.h"

#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/Timer.h"
#include "UIKit/Lists/ReusableView.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeSheetView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillBankCardInfoTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"
#include "support/StaticRows.h"

#include "CATEGORY/NSString+TextSize.h"

namespace {

using resttest::ScreenFlowTest;

class WithdrawalPayeeRows : public ScreenFlowTest {
 protected:
  void signIn() {
    logIn();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  }
  template <class Cell>
  static std::shared_ptr<Cell> makeRow() {
    return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
  }
  // Shows the rows in a table on the first screen, as the payee screen lists them.
  void show(std::vector<ui::TableViewCellPtr> cells) {
    rows->cells = std::move(cells);
    table = testsupport::StaticRows::table(rows, first->view()->bounds().inset({88, 0, 34, 0}));
    first->view()->addSubview(table);
    table->reloadData();
    window->layoutIfNeeded();
  }
  static std::string title(const OVApplicationWithdrawZotaFillCodeTableViewCell& row) {
    return row.sendButton->currentTitle().value_or("");
  }
  // Taps Send; the button is off until the answer has come.
  static void tapSend(OVApplicationWithdrawZotaFillCodeTableViewCell& row) {
    row.sendButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_FALSE(row.sendButton->isEnabled()) << "off while asking";
  }

  std::shared_ptr<testsupport::StaticRows> rows = std::make_shared<testsupport::StaticRows>();
  std::shared_ptr<ui::TableView> table;
};

TEST_F(WithdrawalPayeeRows, ACodeGoesToTheOwnNumberAndCountsDownSixtySeconds) {
  signIn();
  testsupport::ScopedManualClock clock;
  auto row = makeRow<OVApplicationWithdrawZotaFillCodeTableViewCell>();
  show({row});
  EXPECT_EQ(title(*row), OVLocalizedString("Btn_Send"));

  control().fault({{"path", "/user/vcode/send"}, {"hold", true}});
  tapSend(*row);
  testsupport::TouchDriver finger(window->touchDispatcher(), clock.clock());
  finger.tap(*row->sendButton);
  releaseWhenHeld("/user/vcode/send");
  control().clearFaults();
  ASSERT_TRUE(waitFor([&] { return row->timer() != nullptr; }));
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(control().requests("/user/vcode/send").size(), 1u) << "a second tap while asking sends nothing";
  const auto params = lastRequest("/user/vcode/send").at("params").as_object();
  EXPECT_EQ(params.at("type").as_string(), "PHONE");
  EXPECT_EQ(params.at("dest").as_string(), "81-13800000001");

  struct Step {
    double advance;
    std::string title;
    bool enabled;
  };
  const Step steps[] = {{0, "59 s", false}, {1, "58 s", false}, {58, "0 s", false},
                        {1, OVLocalizedString("Btn_ReSend"), true}};
  for (const Step& s : steps) {
    clock.advance(s.advance);
    EXPECT_EQ(title(*row), s.title) << "after " << s.advance;
    EXPECT_EQ(row->sendButton->isEnabled(), s.enabled) << s.title;
  }
  EXPECT_FALSE(row->timer()) << "stopped at the end";
  clock.advance(0.6);
  window->layoutIfNeeded();
  const double resendWidth = mx_sizeWithFont(OVLocalizedString("Btn_ReSend"), ui::Font::systemFont(15)).width + 24;
  EXPECT_NEAR(row->sendButton->frame().size.width, resendWidth, 1) << "fitted to Resend";

  // Resend runs the same request and counts again.
  tapSend(*row);
  ASSERT_TRUE(waitFor([&] { return row->timer() != nullptr; }));
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(title(*row), "59 s");
  EXPECT_EQ(control().requests("/user/vcode/send").size(), 2u);
  shot("withdraw-code-row-counting");

  type(*row->field, "888888");
  EXPECT_EQ(row->code(), "888888");
}

TEST_F(WithdrawalPayeeRows, ARefusedCodeShowsTheServersMessageAndSendStaysReady) {
  struct Case {
    const char* name;
    bool signedIn;
    boost::json::object fault;
    std::string message;
  };
  const Case cases[] = {
      {"too many codes", true, {{"path", "/user/vcode/send"}, {"code", 632}, {"msg", "too many codes"}}, "too many codes"},
      {"no answer", true, {{"path", "/user/vcode/send"}, {"drop", true}}, OVLocalizedString("Net_Error")},
      {"signed out: no number to send to", false, {}, "dest required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control().clearFaults();
    OVCustomerManager::sharedManager().logout();
    if (c.signedIn) signIn();
    if (!c.fault.empty()) control().fault(c.fault);
    auto row = makeRow<OVApplicationWithdrawZotaFillCodeTableViewCell>();
    show({row});
    tapSend(*row);
    ASSERT_TRUE(waitFor([&] { return row->sendButton->isEnabled(); }));
    EXPECT_EQ(messageHudText(*window), c.message);
    EXPECT_EQ(title(*row), OVLocalizedString("Btn_Send"));
    EXPECT_FALSE(row->timer());
    table->removeFromSuperview();
  }
}

TEST_F(WithdrawalPayeeRows, AReleasedRowStopsItsCountdown) {
  signIn();
  testsupport::ScopedManualClock clock;
  auto row = makeRow<OVApplicationWithdrawZotaFillCodeTableViewCell>();
  tapSend(*row);
  ASSERT_TRUE(waitFor([&] { return row->timer() != nullptr; }));
  std::shared_ptr<foundation::Timer> timer = row->timer();
  std::weak_ptr<OVApplicationWithdrawZotaFillCodeTableViewCell> gone = row;
  row.reset();
  EXPECT_TRUE(gone.expired()) << "the timer holds the row weakly";
  EXPECT_FALSE(timer->isValid());
  clock.advance(61);  // nothing fires into the released row
}

TEST_F(WithdrawalPayeeRows, TheBackEndSendsASignedInUsersCodeToNoOtherNumber) {
  signIn();
  auto sendTo = [](const char* dest) {
    return answer([&](OVCompletionClosure done) {
      return OVCustomerNetService::sendCodeWithdest(std::string(dest), std::string("PHONE"), std::nullopt, done);
    });
  };
  EXPECT_EQ(sendTo("81-13800000001").responseCode, 200);
  const OVResponse other = sendTo("81-13800000002");
  EXPECT_NE(other.responseCode, 200);
  EXPECT_EQ(other.responseMessage, "codes go only to the account's own number");
}

TEST_F(WithdrawalPayeeRows, SavedDetailsAccountTypesAndARecordFillTheirRowsFromTheBackEnd) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setString(R"({"code":"JP","desc":"","phoneCode":"81"})", "KCurrentRegion");
  OVApplicationRunInfo::sharedManager().reloadForTesting();
  signIn();

  const OVResponse check = answer([](OVCompletionClosure done) {
    return OVApplicationWithdrawNetService::checkZotaWithModelClass(
        OVModelClass::of<OVApplicationWithdrawZotaInfoModel>(), done);
  });
  ASSERT_EQ(check.responseCode, 200) << check.responseMessage;
  auto savedDetails = check.model<OVApplicationWithdrawZotaInfoModel>();
  ASSERT_TRUE(savedDetails);
  auto details = makeRow<OVApplicationWithdrawZotaFillBankCardInfoTableViewCell>();
  details->setInfoModel(savedDetails);
  show({details});
  EXPECT_EQ(details->nameView->fieldText(), "Taro Yamada") << "the holder is the user's filed legal name";
  EXPECT_EQ(details->bankView->fieldText(), savedDetails->bankName);
  EXPECT_EQ(details->jpBranchView->fieldText(), savedDetails->bankBranch);
  EXPECT_EQ(details->jpBankAccountTypeView->fieldText(), savedDetails->bankAccountTypeDesc);
  EXPECT_EQ(details->bankAccountNumberView->fieldText(), savedDetails->bankAccountNumber);
  EXPECT_FALSE(details->jpBranchView->isHidden()) << "a Japanese account has its branch";
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-zota-details-jp.png").string(), 2));
  table->removeFromSuperview();

  const OVResponse types = answer([](OVCompletionClosure done) {
    return OVApplicationWithdrawNetService::getZotaCardAccountTypeWithModelClass(
        OVModelClass::of<OVApplicationWithdrawZotaAccountTypeModel>(), done);
  });
  ASSERT_EQ(types.responseCode, 200) << types.responseMessage;
  auto sheet = OVApplicationWithdrawZotaAccountTypeSheetView::init();
  sheet->handle(types.models<OVApplicationWithdrawZotaAccountTypeModel>(), savedDetails->bankAccountType);
  ASSERT_GE(sheet->table->numberOfRowsInSection(0), 1);
  sheet->ov_showSheetPopupOn(first);
  foundation::RunLoop::main().runFor(0.6);
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-account-type-sheet-sim.png").string(), 2));
  sheet->ov_dismissPopup();
  foundation::RunLoop::main().runFor(0.6);

  // The newest record, as shown and with no fee: a zero fee folds its line away.
  const OVResponse page = answer([](OVCompletionClosure done) {
    return OVApplicationWithdrawNetService::getDrawRcordListWithPageNo(
        1, 20, OVModelClass::of<OVApplicationWithdrawRecordModel>(), done);
  });
  ASSERT_EQ(page.responseCode, 200) << page.responseMessage;
  auto records = page.models<OVApplicationWithdrawRecordModel>();
  ASSERT_FALSE(records.empty());
  auto noFee = std::make_shared<OVApplicationWithdrawRecordModel>(*records.front());
  noFee->handingFee = "0";
  auto withFee = makeRow<OVApplicationWithdrawAuditInfoTableViewCell>();
  auto withoutFee = makeRow<OVApplicationWithdrawAuditInfoTableViewCell>();
  withFee->setDrawInfoModel(records.front());
  withoutFee->setDrawInfoModel(noFee);
  show({withFee, withoutFee});
  EXPECT_EQ(withFee->bankView->valueLabel()->text(), withoutFee->bankView->valueLabel()->text());
  EXPECT_GT(withFee->frame().height(), withoutFee->frame().height()) << "the fee line folds away at zero";
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("withdraw-summary-cards.png").string(), 2));

  defaults.removeObjectForKey("KCurrentRegion");
  OVApplicationRunInfo::sharedManager().reloadForTesting();
}

}  // namespace
