// The deposit road end to end against the simulated back end, on a navigation stack in a key
// window: the deposit route to the channel list, the list to the form, and the form's Next for
// each way of paying, with the payment page's order number and the completion prompt. With
// VUVUZ_RENDER_DIR set, the screens are written there as PNG files.
#include "DepositRoadFixture.h"

#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VC/OVBankCardListViewController.h"

namespace {

class DepositRoad : public deposittest::DepositRoadFixture {};

TEST_F(DepositRoad, TheRouteListsTheChannelsAndEveryConfirmPushesTheSameForm) {
  auto list = channelList();
  ASSERT_TRUE(list) << "a user past the first deposit gets the channel list";
  ASSERT_EQ(list->channels().size(), 5u);
  EXPECT_FALSE(list->nexButton()->isEnabled()) << "nothing chosen yet";
  shot("deposit-channel-list.png");

  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath{0, 0});
  EXPECT_TRUE(list->nexButton()->isEnabled());
  list->nexButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto first = pushed<OVApplicationTopupViewController>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->hidesBottomBarWhenPushed());
  nav_->popViewController(false);
  settle();
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath{0, 1});
  list->nexButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto second = pushed<OVApplicationTopupViewController>();
  EXPECT_EQ(second, first) << "the list keeps one form";
  EXPECT_EQ(second->channelModel(), list->channels()[1]) << "showing the newly confirmed channel";
}

TEST_F(DepositRoad, ARefreshThatDropsTheChosenChannelClearsTheChoice) {
  auto list = channelList();
  ASSERT_TRUE(list);
  list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath{0, 0});
  // The chosen channel disappears from the answer (another object with another id).
  list->selectChannel()->channelId = 999;
  list->p_getChannelList();
  waitFor([&] { return !control().requests("/pay/channel/list").empty() && !list->selectChannel(); });
  settle();
  EXPECT_FALSE(list->selectChannel());
  EXPECT_FALSE(list->nexButton()->isEnabled());
}

TEST_F(DepositRoad, TheFormFollowsTheChannelsWayOfPaying) {
  struct Case {
    int64_t channelId;
    const char* record;  // nullptr: hidden
    int64_t sections;
  };
  for (const Case& c : {Case{101, nullptr, 2}, Case{102, "Deposit_Btn_Record", 2}, Case{103, "USDT_Btn_Record", 3},
                        Case{104, "Deposit_Btn_Record", 2}}) {
    SCOPED_TRACE(c.channelId);
    control().clearRequests();
    auto screen = form(c.channelId);
    ASSERT_TRUE(screen);
    if (c.channelId == 103) waitFor([] { return !control().requests("/pay/digital/currency/tutorial").empty(); });
    EXPECT_EQ(screen->recordButton()->isHidden(), c.record == nullptr);
    if (c.record) {
      EXPECT_EQ(screen->recordButton()->titleForState(ui::ControlStateNormal), OVLocalizedString(c.record));
    }
    EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->tableView()), c.sections);
    // The crypto tutorial is asked for every crypto channel applied, not only at the first load.
    EXPECT_EQ(!control().requests("/pay/digital/currency/tutorial").empty(), c.channelId == 103);
    shot("deposit-form-" + std::to_string(c.channelId) + ".png");
  }
}

TEST_F(DepositRoad, NextPaysTheAmountShownAndOnlyWithinLimits) {
  auto screen = form(101);
  ASSERT_TRUE(screen);
  screen->p_onNextButtonAction();
  settle();
  EXPECT_EQ(nav_->topViewController(), screen) << "no amount: nothing opens";

  type(*screen, "100");
  EXPECT_EQ(screen->amountCell()->infoLabel->text(), OVLocalizedString("Remit_Fee") + " (2.50%): $2.50\n$102.50 = HK$799.50\n+$5.00 " +
                                                          OVLocalizedString("Bonus_CashBack"));
  shot("deposit-form-card-100.png");
  // Typed past the top: the row shows the limit message, and Next pays nothing.
  auto& field = *screen->amountCell()->inputV()->inputView();
  field.beginEditing();
  field.insertText("0");
  field.insertText("0");
  field.endEditing();
  settle();
  screen->p_onNextButtonAction();
  settle();
  EXPECT_EQ(nav_->topViewController(), screen) << "10000 is above the channel's 5000";

  field.beginEditing();
  field.deleteBackward();
  field.deleteBackward();
  field.endEditing();
  settle();
  screen->p_onNextButtonAction();
  auto cards = pushed<OVBankCardListViewController>();
  ASSERT_TRUE(cards);
  EXPECT_EQ(cards->amount, "100");
  EXPECT_EQ(cards->rateModel, screen->rateChannelModel);
}

TEST_F(DepositRoad, NextIsEnabledOnlyForAnAmountWithinTheChannelsLimits) {
  auto screen = form(101);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->nexButton()->isEnabled()) << "nothing entered yet";
  auto& field = *screen->amountCell()->inputV()->inputView();
  struct Case {
    const char* typed;
    bool enabled;
  };
  for (const Case& c : {Case{"100", true}, Case{"10000", false}, Case{"5", false}, Case{"5000", true}, Case{"", false}}) {
    SCOPED_TRACE(c.typed);
    field.beginEditing();
    while (!field.text().empty()) field.deleteBackward();
    field.endEditing();
    settle();
    type(*screen, c.typed);
    EXPECT_EQ(screen->nexButton()->isEnabled(), c.enabled);
  }
}

TEST_F(DepositRoad, ARemittanceChannelOpensItsNewOrder) {
  auto screen = form(102);
  ASSERT_TRUE(screen);
  type(*screen, "300");
  screen->p_onNextButtonAction();
  auto order = pushed<OVTransferInfoViewController>();
  ASSERT_TRUE(order);
  EXPECT_GT(order->remitId, 0);
  EXPECT_FALSE(order->isFromRecord);
  const auto sent = lastRequest("/pay/remittance/order");
  EXPECT_EQ(sent.at("params").at("orderRecharge").as_string(), "300");
  EXPECT_TRUE(sent.at("params").as_object().contains("accountId"));
}

TEST_F(DepositRoad, ThePaymentPageReportsItsOrderOnlyFromItsOwnMainFrame) {
  auto screen = form(104);
  ASSERT_TRUE(screen);
  type(*screen, "100");
  screen->h5OrderNo = "OLD1";
  screen->p_onNextButtonAction();
  auto browser = pushed<OVBrowerController>();
  ASSERT_TRUE(browser);
  EXPECT_TRUE(screen->h5OrderNo.empty()) << "a new page forgets the last page's order";
  ASSERT_TRUE(browser->url());
  const std::string page = *browser->url();
  EXPECT_EQ(deposits(), 1u) << "deposit logged once the page was pushed";

  auto message = [&](webkit::FrameInfo frame, boost::json::value orderNo) {
    webkit::ScriptMessage m;
    m.name = "rechargeEvent";
    m.body = boost::json::object{{"orderNo", orderNo}};
    m.frameInfo = std::move(frame);
    screen->p_handleScriptMessage(m, page);
  };
  struct Case {
    const char* name;
    webkit::FrameInfo frame;
    boost::json::value orderNo;
    const char* kept;
  };
  const Case cases[] = {
      {"another origin", webkit::FrameInfo::mainFrame("https://evil.example/pay"), "X1", ""},
      {"a sub-frame", webkit::FrameInfo::subFrame(page), "X2", ""},
      {"not a token", webkit::FrameInfo::mainFrame(page), "../../account?x=1", ""},
      {"the page itself", webkit::FrameInfo::mainFrame(page), "H5123", "H5123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    message(c.frame, c.orderNo);
    EXPECT_EQ(screen->h5OrderNo, c.kept);
  }

  // Closing the page prompts; "done" opens the order's result.
  nav_->popViewController(false);
  browser.reset();
  settle();
  auto prompt = screen->resultConfirmView();
  ASSERT_TRUE(prompt) << "closing the page with an order number prompts";
  foundation::RunLoop::main().runFor(0.4);  // past the prompt's fade-in
  shot("deposit-h5-prompt.png");
  prompt->alertView()->buttons()[1]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  prompt.reset();
  auto result = pushed<OVApplicationTopupAuditResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->orderNo, "H5123");

  // A second page that reports nothing closes without a prompt.
  nav_->popViewController(false);
  settle();
  waitFor([&] { return !screen->resultConfirmView(); });
  screen->p_onNextButtonAction();
  auto again = pushed<OVBrowerController>();
  ASSERT_TRUE(again);
  nav_->popViewController(false);
  again.reset();
  settle();
  EXPECT_FALSE(screen->resultConfirmView()) << "no order of its own, no prompt";
}

TEST_F(DepositRoad, TheSystemBrowserGetsOnlyHttpsAndDepositIsLoggedOnlyWhenItOpened) {
  auto screen = form(105);
  ASSERT_TRUE(screen);
  type(*screen, "50");
  urls->clear();
  screen->p_onNextButtonAction();
  ASSERT_TRUE(waitFor([&] { return !urls->openedURLs().empty(); }));
  settle();
  EXPECT_EQ(urls->openedURLs().front().url.rfind("https://", 0), 0u);
  ASSERT_EQ(deposits(), 1u);
  EXPECT_EQ(deposits("H5_EXTERNAL"), 1u);

  // The system cannot open it: nothing is logged.
  KitJournal::clear();
  urls->clear();
  urls->setOpenableSchemes({});
  screen->p_onNextButtonAction();
  settle();
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_TRUE(urls->openedURLs().empty());
  EXPECT_EQ(deposits(), 0u);
}

}  // namespace
