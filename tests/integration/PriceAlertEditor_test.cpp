// The alert editor against the simulated back end: a refused price sends nothing, a save adds
// the alert and closes the screen, the limit answer shows its own text on create only, a change
// keeps the alert's switch and a delete goes out at once. The editor is rendered to PNG.
#include "PriceAlertFixture.h"

#include "MARKETS/VC/OVMarketsAddWarningController.h"
#include "UIKit/Views/TextField.h"

namespace {

using resttest::PriceAlertScreen;

class PriceAlertEditor : public PriceAlertScreen {
 protected:
  std::shared_ptr<OVMarketsAddWarningController> open(std::shared_ptr<OVMarketsWarningModel> change = nullptr) {
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = "EURUSD";
    symbol->bid = "1.10001";
    symbol->ask = "1.10011";
    symbol->tickSize = "0.00001";
    auto editor = std::make_shared<OVMarketsAddWarningController>();
    editor->setModel(symbol);
    if (change) {
      editor->setIsChange(true);
      editor->setWarningModel(change);
    }
    nav_->pushViewController(editor, false);
    settle();
    return editor;
  }
  void typePrice(OVMarketsAddWarningController& editor, const std::string& text) {
    auto& stepper = *editor.addView->priceEditView();
    stepper.textField->setText(text);
    stepper.textFieldDidTextValueChanged();
  }
  bool closed(const std::shared_ptr<OVMarketsAddWarningController>& editor) {
    return waitFor([&] { return nav_->topViewController() != editor; });
  }
};

TEST_F(PriceAlertEditor, ARefusedPriceShakesAndSendsNothing) {
  auto editor = open();
  for (const char* price : {"", "0.00", "."}) {
    SCOPED_TRACE(price);
    control().clearRequests();
    typePrice(*editor, price);
    editor->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(hudText(editor->view()), OVLocalizedString("Deal_Warning_Invalid_Price"));
    waitFor([] { return false; }, 0.3);
    EXPECT_TRUE(control().requests("/market/alarm/add").empty());
  }
  EXPECT_EQ(nav_->topViewController(), editor);
}

TEST_F(PriceAlertEditor, ASavedAlertReachesTheBackEndAndTheScreenCloses) {
  auto editor = open();
  EXPECT_EQ(editor->navigationItem()->title(), OVLocalizedString("Deal_Warning_New"));
  EXPECT_EQ(editor->actionView->mainB->titleForState(ui::ControlStateNormal), OVLocalizedString("Deal_Warning_Save"));
  EXPECT_FALSE(editor->actionView->deleteB);
  shot("price-alert-editor-new.png");
  typePrice(*editor, "0.005");
  editor->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(closed(editor));
  auto list = alerts("EURUSD");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->price, "0.005");
  EXPECT_EQ(list[0]->alarmType, "ONLY_ONCE");
  EXPECT_EQ(list[0]->compareOperator, "GE");
  EXPECT_EQ(list[0]->direction, "SELL");
}

TEST_F(PriceAlertEditor, TheLimitAnswerHasItsOwnTextOnCreateAndTheServersOnChange) {
  control().fault({{"path", "/market/alarm/add"}, {"code", 1501}, {"msg", "limit"}});
  control().fault({{"path", "/market/alarm/update"}, {"code", 1501}, {"msg", "server says no"}});
  auto editor = open();
  editor->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(waitFor([&] { return hudText(editor->view()) == OVLocalizedString("Deal_Warning_Max"); }));
  EXPECT_EQ(nav_->topViewController(), editor);

  auto alert = std::make_shared<OVMarketsWarningModel>();
  alert->id = "1";
  alert->price = "1.2";
  alert->symbolCode = "EURUSD";
  auto change = open(alert);
  change->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(waitFor([&] { return hudText(change->view()) == "server says no"; }));
  EXPECT_EQ(nav_->topViewController(), change);
}

TEST_F(PriceAlertEditor, AChangeKeepsTheSwitchAndADeleteGoesOutAtOnce) {
  auto alert = addAlert("EURUSD", "1.2");
  ASSERT_TRUE(alert);
  bool off = false;
  OVMarketsWarningNetwork::updateWarningSwitchWithWarningId(alert->id, false, [&](const OVResponse&) { off = true; });
  ASSERT_TRUE(waitFor([&] { return off; }));
  alert->switchFlag = false;

  auto editor = open(alert);
  EXPECT_EQ(editor->navigationItem()->title(), OVLocalizedString("Deal_Warning_Change"));
  ASSERT_TRUE(editor->actionView->deleteB);
  shot("price-alert-editor-change.png");
  editor->addView->benchmarkAsk->tap();
  editor->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(closed(editor));
  auto list = alerts("EURUSD");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->direction, "BUY");
  EXPECT_EQ(list[0]->price, "1.10011");
  EXPECT_FALSE(list[0]->switchFlag);

  auto remove = open(list[0]);
  remove->actionView->deleteB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(closed(remove));
  EXPECT_TRUE(alerts("EURUSD").empty());
}

}  // namespace
