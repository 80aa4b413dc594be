// The withdrawal entry and the withdrawal records end to end against the simulated back end: the
// guard of "/account/withdrawal" opens the channel list or the form for the user's channels and
// says why when it opens nothing; the records tab pages by "pageNum", gives the orders that may
// still go back an Undo, asks before undoing, reloads page 1 after an undo (its own or the
// progress screen's) and shows a refused undo's message. With VUVUZ_RENDER_DIR set, the screens
// are also written there as PNGs.
#include "HomeStackFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "CATEGORY/NSString+Common.h"
#include "TOPUP/VC/OVApplicationTopupHistoryViewController.h"
#include "TOPUP/VC/OVApplicationWithdrawHistroyViewController.h"
#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

namespace {

using resttest::HomeStackTest;

constexpr const char* kRecords = "/pay/withdraw/common/records";
constexpr const char* kCancel = "/pay/withdraw/common/cancel";

class WithdrawalRecords : public HomeStackTest {
 protected:
  // Signs in as that user (a live account, an approved check, the agreements accepted here) and
  // waits until the account gates know it.
  static void signIn(const std::string& mobile) {
    OVCustomerManager::sharedManager().logout();
    logIn(mobile);
    ASSERT_TRUE(waitFor([] {
      return OVCustomerManager::sharedManager().user() && m().openInfo && m().kycInfo && !m().accountList.empty();
    }));
    foundation::UserDefaults::standardUserDefaults().setBool(true, appendUserID(kAcceptProtocolsKey));
    settle();
  }
  void open(const std::string& link) {
    nav_->popToRootViewController(false);
    settle();
    ASSERT_TRUE(OVRouter::openURLString(link)) << link;
  }
  // The withdrawal tab of the records, once its first answer is shown.
  OVApplicationWithdrawHistroyViewController* records() {
    open("vuvuz://orv/account/history?type=withdraw");
    auto pager = pushed<OVApplicationTopupHistoryViewController>();
    if (!pager) return nullptr;
    pager_ = pager;
    auto* tab = dynamic_cast<OVApplicationWithdrawHistroyViewController*>(pager->chidleArray[1].get());
    waitFor([&] { return tab->isViewLoaded() && (!tab->dataSourceArray.empty() || pageState(*tab)); });
    settle();
    return tab;
  }
  static std::shared_ptr<PageLoadConfig> pageState(OVApplicationWithdrawHistroyViewController& tab) {
    auto cover = ov_existingPageLoadView(*tab.tableView());
    return cover && cover->superview() && !cover->config()->isLoading ? cover->config() : nullptr;
  }
  static std::optional<std::string> message(const ui::View& view) {
    auto hud = ui::ProgressHUD::forView(view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text || hud->isHidden()) return std::nullopt;
    return hud->label()->text();
  }
  // Waits for one more records request and its answer on screen.
  static void awaitReload(OVApplicationWithdrawHistroyViewController& tab, size_t before) {
    ASSERT_TRUE(waitFor([&] { return control().requests(kRecords).size() > before; }));
    ASSERT_TRUE(waitFor([&] { return !ov_existingPageLoadView(*tab.tableView()) || pageState(tab); }));
    settle();
    settle();
  }
  // The row the list gives for that record (shown or not).
  static std::shared_ptr<OVApplicationWithdrawUndoCell> undoRow(OVApplicationWithdrawHistroyViewController& tab, int64_t row) {
    return std::dynamic_pointer_cast<OVApplicationWithdrawUndoCell>(tab.cellForRowAtIndexPath(*tab.tableView(), {0, row}));
  }
  // Presses the alert's button of that title.
  static void press(OVPopup& alert, const std::string& title) {
    for (const auto& button : alert.buttons())
      if (button->currentTitle() == title) {
        button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
        settle();
        return;
      }
    ADD_FAILURE() << "no button " << title;
  }
  std::shared_ptr<OVApplicationTopupHistoryViewController> pager_;
};

TEST_F(WithdrawalRecords, TheEntryOpensTheListForTwoMethodsAndTheFormForOne) {
  struct Case {
    const char* mobile;
    std::vector<std::string> listed;  // empty: the form
    std::string formType;
  };
  const Case cases[] = {{"81-13800000001", {"EPAY", "ZOTA"}, ""}, {"81-13800000007", {}, "ZOTA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mobile);
    signIn(c.mobile);
    const size_t before = control().requests("/pay/withdraw/common/channel").size();
    open("vuvuz://orv/account/withdrawal");
    if (c.listed.empty()) {
      auto form = pushed<OVApplicationWithdrawViewController>();
      ASSERT_TRUE(form);
      ASSERT_TRUE(form->channelModel());
      EXPECT_EQ(form->channelModel()->type, c.formType);
    } else {
      auto list = pushed<OVApplicationWithdrawChannelListViewController>();
      ASSERT_TRUE(list);
      std::vector<std::string> types;
      for (const auto& channel : list->channels()) types.push_back(channel->type);
      EXPECT_EQ(types, c.listed) << "in the server's order";
      shot("withdrawal-channels.png");
    }
    EXPECT_EQ(control().requests("/pay/withdraw/common/channel").size(), before + 1) << "asked afresh each time";
    EXPECT_TRUE(nav_->topViewController()->hidesBottomBarWhenPushed());
  }
}

TEST_F(WithdrawalRecords, ARefusedChannelRequestSaysWhyAndOpensNothing) {
  signIn("81-13800000001");
  control().fault({{"path", "/pay/withdraw/common/channel"}, {"code", 805}, {"msg", "Withdrawals are paused"}});
  open("vuvuz://orv/account/withdrawal");
  ASSERT_TRUE(waitFor([&] { return message(*home_->view()).has_value(); }));
  EXPECT_EQ(message(*home_->view()), "Withdrawals are paused");
  EXPECT_EQ(nav_->topViewController(), home_);
}

TEST_F(WithdrawalRecords, OrdersThatMayGoBackCarryUndoAndAnUndoReloadsPageOne) {
  signIn("81-13800000001");
  control().clearRequests();
  auto* tab = records();
  ASSERT_TRUE(tab);
  const auto first = lastRequest(kRecords).at("params").as_object();
  EXPECT_EQ(first.at("pageNum").as_string(), "1");
  EXPECT_EQ(first.at("pageSize").as_string(), "20");
  EXPECT_FALSE(first.contains("pageNo"));
  ASSERT_EQ(tab->dataSourceArray.size(), 7u);
  for (size_t row = 0; row < 7; ++row) {
    const auto record = tab->recordAt(row);
    const double height = *tab->heightForRowAtIndexPath(*tab->tableView(), {0, int64_t(row)});
    EXPECT_EQ(height, record->cancelAble ? 130 : 115) << record->status;
    EXPECT_EQ(undoRow(*tab, int64_t(row)) != nullptr, record->cancelAble) << record->status;
    EXPECT_EQ(record->cancelAble, record->status == "WAIT" || record->status == "ORDER") << record->status;
  }
  shot("withdrawal-records.png");

  // The newest order that may still go back (an earlier test in this run may have undone one).
  int64_t undoable = 0;
  while (!tab->recordAt(size_t(undoable))->cancelAble) ++undoable;
  const std::string number = tab->recordAt(size_t(undoable))->withdrawNo;
  auto undo = [&] {
    EXPECT_TRUE(waitFor([] { return testsupport::listedPopups<OVPopup>().empty(); })) << "the last alert has gone";
    auto shown = undoRow(*tab, undoable);
    EXPECT_TRUE(shown);
    if (shown) shown->undoButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    settle();
    auto alerts = testsupport::listedPopups<OVPopup>();
    EXPECT_EQ(alerts.size(), 1u);
    return alerts.empty() ? nullptr : alerts.front();
  };
  auto asked = undo();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->content(), OVLocalizedString("Withdrawal_History_Undo_Tip"));
  press(*asked, OVLocalizedString("Btn_Cancel"));
  EXPECT_TRUE(control().requests(kCancel).empty()) << "Cancel sends nothing";

  asked = undo();
  ASSERT_TRUE(asked);
  foundation::RunLoop::main().runFor(0.5);  // the alert has come in
  shot("withdrawal-records-undo-alert.png");
  const size_t before = control().requests(kRecords).size();
  press(*asked, OVLocalizedString("Btn_Confirm"));
  ASSERT_TRUE(waitFor([] { return !control().requests(kCancel).empty(); }));
  EXPECT_EQ(lastRequest(kCancel).at("params").at("withdrawNo").as_string(), number);
  awaitReload(*tab, before);
  EXPECT_EQ(lastRequest(kRecords).at("params").at("pageNum").as_string(), "1");
  const auto undone = tab->recordAt(size_t(undoable));
  ASSERT_EQ(undone->withdrawNo, number);
  EXPECT_FALSE(undone->cancelAble);
  EXPECT_EQ(undone->status, "CANCEL");
  EXPECT_EQ(*tab->heightForRowAtIndexPath(*tab->tableView(), {0, undoable}), 115);
  EXPECT_FALSE(undoRow(*tab, undoable)) << "the undone order has no Undo any more";
  shot("withdrawal-records-after-undo.png");
}

TEST_F(WithdrawalRecords, TheProgressScreensUndoNoticeReloadsPageOne) {
  signIn("81-13800000001");
  auto* tab = records();
  ASSERT_TRUE(tab);
  const size_t before = control().requests(kRecords).size();
  tab->p_requestPage(2);
  ASSERT_TRUE(waitFor([&] { return control().requests(kRecords).size() > before; }));
  EXPECT_EQ(lastRequest(kRecords).at("params").at("pageNum").as_string(), "2");
  settle();
  const size_t loaded = control().requests(kRecords).size();
  foundation::NotificationCenter::defaultCenter().post("kWithdrawUndoSuccessNotification");
  awaitReload(*tab, loaded);
  EXPECT_EQ(lastRequest(kRecords).at("params").at("pageNum").as_string(), "1");
  EXPECT_EQ(tab->pageNo, 1u);
}

TEST_F(WithdrawalRecords, ARefusedUndoSaysWhyAndKeepsTheList) {
  signIn("81-13800000001");
  auto* tab = records();
  ASSERT_TRUE(tab);
  control().fault({{"path", kCancel}, {"code", 400}, {"msg", "this withdrawal can no longer be undone"}});
  size_t undoable = 0;
  while (!tab->recordAt(undoable)->cancelAble) ++undoable;
  const size_t before = control().requests(kRecords).size();
  tab->undoWithdrawal(tab->recordAt(undoable)->withdrawNo);
  ASSERT_TRUE(waitFor([&] { return message(*tab->view()).has_value(); }));
  EXPECT_EQ(message(*tab->view()), "this withdrawal can no longer be undone");
  settle();
  EXPECT_EQ(control().requests(kRecords).size(), before) << "nothing reloads";
  EXPECT_TRUE(tab->recordAt(undoable)->cancelAble);
}

TEST_F(WithdrawalRecords, AUserWithoutWithdrawalsSeesTheEmptyStateAndATapOpensTheProgress) {
  signIn("81-13800000007");
  auto* tab = records();
  ASSERT_TRUE(tab);
  auto state = pageState(*tab);
  ASSERT_TRUE(state);
  ASSERT_TRUE(state->titleAttr);
  EXPECT_EQ(state->titleAttr->string(), OVLocalizedString("Recharge_History_EmptyMsg"));
  EXPECT_FALSE(state->buttonTitle) << "no button";
  shot("withdrawal-records-empty.png");

  signIn("81-13800000001");
  tab = records();
  ASSERT_TRUE(tab);
  const std::string number = tab->recordAt(1)->withdrawNo;
  tab->didSelectRowAtIndexPath(*tab->tableView(), {0, 1});
  auto progress = pushed<OVApplicationWithdrawAuditResultViewController>();
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->orderNo, number);
  EXPECT_TRUE(progress->hidesBottomBarWhenPushed());
}

}  // namespace
