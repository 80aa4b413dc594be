// The payee form's rows against the simulated back end: the SMS-code row asks for a code to the
// signed-in account's own number, is off while asking, counts down on the manual clock and shows
// a refusal; the back end sends such codes nowhere else. The rows are drawn to PNGs (in
// VUVUZ_RENDER_DIR when set) as the payee screen shows them.
#include "ScreenFlowFixture.h"

#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/Timer.h"
#include "UIKit/Lists/ReusableView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"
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

}  // namespace
