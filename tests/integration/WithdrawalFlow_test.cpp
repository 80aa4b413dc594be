// The withdrawal road against the simulated back end, as the demo user with a live account and a
// saved bank account: the channel list, the form with its bonus warning and payee checks, the
// bank-account summary, the confirmation and the progress screen with undo. With
// VUVUZ_RENDER_DIR set, the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "Foundation/NotificationCenter.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "TOPUP/VW/OVTransferStepTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupPaxyWayTableViewCell.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TextField.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawCalcuteModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawPageInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaInfoViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawRewardDeductAlert.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "support/CutLabels.h"

namespace {

namespace json = boost::json;
using Form = OVApplicationWithdrawViewController;
using Progress = OVApplicationWithdrawAuditResultViewController;
using Summary = OVApplicationWithdrawZotaInfoViewController;

class WithdrawalFlow : public deposittest::DepositRoadFixture {
 protected:
  // The demo user's channels as the back end lists them.
  static std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels() {
    const auto r = answer([](auto done) {
      return OVApplicationWithdrawNetService::withdrawChannelWithModelClass(
          OVModelClass::of<OVApplicationWithdrawChannelModel>(), done);
    });
    return r.models<OVApplicationWithdrawChannelModel>();
  }
  static std::shared_ptr<OVApplicationWithdrawChannelModel> channel(const char* type) {
    for (const auto& c : channels())
      if (c->type == type) return c;
    return nullptr;
  }
  // The form for the channel of that kind, once its three answers are in.
  std::shared_ptr<Form> form(const char* type) {
    auto screen = std::make_shared<Form>();
    screen->setChannelModel(channel(type));
    nav_->pushViewController(screen, false);
    waitFor([&] { return screen->pageInfoModel && screen->feeInfoModel && !hudShown(*screen); });
    dismissPopups();
    settle();
    window_->layoutIfNeeded();
    return screen;
  }
  static bool hudShown(ui::ViewController& screen) {
    auto hud = ui::ProgressHUD::forView(*screen.view());
    return hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate;
  }
  void type(Form& screen, const std::string& text) {
    auto& field = *screen.amoutCell->input->inputView();
    field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
    field.endEditing();
    settle();
  }
  // Closes what the popup list holds (the cash-bonus notice of a first load among them).
  void dismissPopups() {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    settle();
  }
  static void press(const std::shared_ptr<ui::Button>& button) {
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  template <class T>
  std::shared_ptr<T> popup() {
    std::shared_ptr<T> found;
    waitFor([&] {
      auto all = testsupport::listedPopups<T>();
      found = all.empty() ? nullptr : all.back();
      return found && found->popupController();  // on screen, not only waiting
    });
    foundation::RunLoop::main().runFor(0.5);  // past the showing animation
    return found;
  }
  // The progress screen of a withdrawal, once its record is in.
  std::shared_ptr<Progress> progress(const std::string& number) {
    auto screen = Progress::initWithOrderNO(number);
    nav_->pushViewController(screen, false);
    waitFor([&] { return screen->infoModel != nullptr; });
    settle();
    window_->layoutIfNeeded();
    return screen;
  }
  static std::vector<std::shared_ptr<OVApplicationWithdrawRecordModel>> records() {
    const auto r = answer([](auto done) {
      return OVApplicationWithdrawNetService::getDrawRcordListWithPageNo(
          1, 20, OVModelClass::of<OVApplicationWithdrawRecordModel>(), done);
    });
    return r.models<OVApplicationWithdrawRecordModel>();
  }
  static std::string numberWithStatus(const char* status) {
    for (const auto& r : records())
      if (r->status == status) return r->withdrawNo;
    return "";
  }
};

TEST_F(WithdrawalFlow, AZotaWithdrawalGoesFromTheAmountToItsProgressAndIsUndone) {
  auto screen = form("ZOTA");
  ASSERT_TRUE(screen);
  type(*screen, "100");
  ASSERT_TRUE(screen->nexButton()->isEnabled());
  EXPECT_EQ(screen->amoutCell->feeView->titleLabel()->text(), "$3.00") << "1.00% + $2.00, never below 3";
  shot("withdraw-form-zota.png");

  press(screen->nexButton());
  auto warning = popup<OVApplicationWithdrawRewardDeductAlert>();
  ASSERT_TRUE(warning) << "held back 30 with a factor of 0.5";
  EXPECT_EQ(warning->titleL->text(), "This withdrawal cancels $30.00 of your cash bonus.");
  ASSERT_EQ(warning->actionButtons.size(), 2u);
  EXPECT_TRUE(warning->sideBySide());
  shot("withdraw-bonus-warning.png");
  press(warning->actionButtons[1]);  // "Withdrawal_Continue"

  auto summary = pushed<Summary>();
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->amount, "100") << "the very text the form validated";
  waitFor([&] { return !summary->rows().empty(); });
  ASSERT_EQ(summary->rows().size(), 1u);
  const auto& rows = summary->rows()[0];
  ASSERT_EQ(rows.size(), 6u) << "Japan, with a katakana name";
  EXPECT_EQ(rows[5].second, "7890") << "the account number by its tail";
  shot("withdraw-zota-summary.png");

  press(summary->confirmButton());
  auto confirm = popup<OVApplicationWithdrawConfirmView>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->cardIssureView->titleLabel()->text(), OVLocalizedString("Receiver_AccountSetionTitle"))
      << "a bank account, not a card";
  EXPECT_EQ(confirm->cardIssureView->valueLabel()->text(), "Mizuho Bank (7890)");
  EXPECT_EQ(confirm->feeView->valueLabel()->text(), "$3.00");
  EXPECT_EQ(confirm->rateView->valueLabel()->text(), "$97.00 = ¥14,550");
  shot("withdraw-confirm.png");
  ui::AuditOptions touchOnly;
  touchOnly.kinds = {ui::AuditKind::TouchTarget};
  for (const auto& f : ui::auditScreen(*window_, touchOnly))
    for (const auto& button : {confirm->cancelButton, confirm->confirmButton})
      EXPECT_NE(f.frame, button->convertRectTo(button->bounds(), nullptr)) << "a whole touch target: " << ui::auditFindingLine(f);
  control().fault({{"path", "/pay/withdraw/common"}, {"delayMs", 300}});
  press(confirm->confirmButton);
  EXPECT_TRUE(confirm->isSubmitting());
  EXPECT_FALSE(confirm->cancelButton->isEnabled()) << "nothing closes the popup before the answer";
  EXPECT_FALSE(confirm->confirmButton->isEnabled());
  press(confirm->confirmButton);

  auto shown = pushed<Progress>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(control().requests("/pay/withdraw/common").size(), 1u) << "submitted once";
  for (const auto& s : nav_->viewControllers()) EXPECT_FALSE(std::dynamic_pointer_cast<Summary>(s)) << "replaced";
  waitFor([&] { return shown->infoModel != nullptr; });
  waitFor([] { return testsupport::listedPopups<OVApplicationWithdrawConfirmView>().empty(); });
  settle();
  ASSERT_TRUE(shown->revokeButton());
  EXPECT_EQ(shown->infoModel->status, "WAIT");
  shot("withdraw-progress-new.png");

  int posted = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      kWithdrawUndoSuccessNotification, [&](const foundation::Notification&) { ++posted; });
  press(shown->revokeButton());
  auto ask = popup<OVPopup>();
  ASSERT_TRUE(ask);
  press(ask->buttons().back());
  waitFor([&] { return shown->infoModel && shown->infoModel->status == "CANCEL"; });
  settle();
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(shown->revokeButton()->isEnabled());
  EXPECT_EQ(shown->revokeButton()->currentTitle(), "Cancelled");
  EXPECT_EQ(shown->stepArray[2]->imageName, "audit_step_error") << "the detail was loaded again";
  shot("withdraw-progress-undone.png");
  EXPECT_EQ(records().front()->status, "CANCEL") << "the records show it cancelled";
}

TEST_F(WithdrawalFlow, TheProgressTimelineFollowsTheRecordsStatus) {
  struct Case {
    const char* status;
    const char* second;
    const char* thirdIcon;
    int64_t thirdStatus;
    bool undo;
    const char* remark;
    const char* shot;
  };
  const Case cases[] = {
      {"WAIT", "Under review", "", 0, true, "Your withdrawal is being reviewed; it usually arrives within 1-3 working day(s).",
       "withdraw-progress-review.png"},
      {"PROCESSING", "Paying out", "", 0, false, "", "withdraw-progress-paying.png"},
      {"SUCCESS", "Under review", "audit_step_success", 2, false, "", "withdraw-progress-success.png"},
      {"REFUNDED", "Returned by the bank", "audit_step_error", 3, false,
       "The payment was returned and the amount is back in your trading account.\nThe receiving bank returned the payment",
       "withdraw-progress-refunded.png"},
      {"FAIL", "Under review", "audit_step_error", 3, false, "The account holder's name does not match", nullptr},
  };
  const double side = std::min(window_->bounds().width(), window_->bounds().height());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto screen = progress(numberWithStatus(c.status));
    ASSERT_TRUE(screen->infoModel);
    ASSERT_EQ(screen->stepArray.size(), 3u);
    EXPECT_EQ(screen->stepArray[1]->title, c.second);
    EXPECT_EQ(screen->stepArray[2]->imageName, c.thirdIcon);
    EXPECT_EQ(screen->stepArray[2]->status, c.thirdStatus);
    EXPECT_EQ(screen->revokeButton() != nullptr, c.undo);
    const double width = screen->backButton()->frame().width();
    EXPECT_DOUBLE_EQ(width, c.undo ? (side - 65) / 2 : side - 50);
    auto remark = screen->tableView()->cellForRowAtIndexPath({1, 1});
    ASSERT_TRUE(remark);
    const auto& label = *remark->textLabel();
    EXPECT_EQ(label.attributedText() ? label.attributedText()->string() : label.text(), c.remark);
    if (c.shot) shot(c.shot);
    nav_->popToRootViewController(false);
    settle();
  }
}

// Beside Undo the way back has half the width: its title still shows whole in the longer languages.
TEST_F(WithdrawalFlow, TheProgressButtonsKeepTheirWholeTitlesBesideUndo) {
  const auto languageBefore = BundleEx::attachedLanguage();
  const std::string number = numberWithStatus("WAIT");
  ASSERT_FALSE(number.empty());
  for (const char* language : {"en", "de", "es", "pt-PT", "th", "ja"}) {
    SCOPED_TRACE(language);
    BundleEx::setLanguage(std::string(language));
    auto screen = progress(number);
    ASSERT_TRUE(screen->revokeButton());
    for (const auto& button : {screen->backButton(), screen->revokeButton()}) {
      SCOPED_TRACE(button->currentTitle().value_or(""));
      EXPECT_TRUE(testsupport::showsWholeText(*button->titleLabel()));
      EXPECT_TRUE(testsupport::cutLabels(*button).empty());
    }
    shot(std::string("withdraw-progress-") + language + ".png");
    nav_->popToRootViewController(false);
    settle();
  }
  BundleEx::setLanguage(languageBefore);
}

TEST_F(WithdrawalFlow, TheProgressRouteNeedsAPlainWithdrawalNumber) {
  const std::string number = numberWithStatus("SUCCESS");
  ASSERT_FALSE(number.empty());
  OVRouter::openURLString("vuvuz://orv/account/withdrawal/result?orderNo=" + number);
  auto screen = pushed<Progress>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->orderNo, number);
  nav_->popToRootViewController(false);
  settle();
  for (const char* bad : {"", "?orderNo=", "?orderNo=a%20b", "?other=1"}) {
    OVRouter::openURLString(std::string("vuvuz://orv/account/withdrawal/result") + bad);
    settle();
    EXPECT_EQ(nav_->topViewController(), home_) << bad;
  }
}

TEST_F(WithdrawalFlow, AmountsBeyondWhatMayBeWithdrawnKeepNextOff) {
  auto screen = form("ZOTA");
  ASSERT_TRUE(screen);
  // 2500 less the 30 held back.
  type(*screen, "2470.01");
  EXPECT_FALSE(screen->nexButton()->isEnabled());
  EXPECT_EQ(screen->amoutCell->tipString(), "The amount is more than you can withdraw");
  shot("withdraw-form-error.png");
  press(screen->nexButton());
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationWithdrawRewardDeductAlert>().empty());
}

TEST_F(WithdrawalFlow, TheChannelListPushesItsOneFormOnce) {
  auto list = std::make_shared<OVApplicationWithdrawChannelListViewController>();
  list->setDataSourceArray(channels());
  nav_->pushViewController(list, false);
  settle();
  window_->layoutIfNeeded();
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
  EXPECT_EQ(list->title(), std::optional<std::string>(OVLocalizedString("Withdraw_Options")));
  EXPECT_FALSE(list->nextButton()->isHidden());
  EXPECT_FALSE(list->nextButton()->isEnabled());
  list->didSelectRowAtIndexPath(*list->tableView(), {0, 1});
  EXPECT_TRUE(list->nextButton()->isEnabled());
  shot("withdraw-channel-list.png");
  press(list->nextButton());
  press(list->nextButton());
  auto form = pushed<Form>();
  ASSERT_TRUE(form);
  EXPECT_EQ(nav_->viewControllers().size(), 3u) << "a double Next pushes once";
  EXPECT_TRUE(form->canExchange);
  EXPECT_EQ(form->channels.size(), 2u);
  EXPECT_EQ(form->channelModel()->type, "ZOTA");
  waitFor([&] { return form->pageInfoModel != nullptr; });
  dismissPopups();
  nav_->popViewController(false);
  settle();
  list->didSelectRowAtIndexPath(*list->tableView(), {0, 0});
  press(list->nextButton());
  EXPECT_EQ(pushed<Form>(), form) << "the same form, now for the other channel";
  EXPECT_EQ(form->channelModel()->type, "EPAY");
  waitFor([&] { return form->pageInfoModel && form->feeInfoModel; });
  dismissPopups();
  window_->layoutIfNeeded();
  ASSERT_TRUE(form->channelCell);
  EXPECT_EQ(form->channelCell->channelLabel->text(), "E-wallet payout") << "the row follows the channel";
  EXPECT_EQ(form->pageInfoModel->topLimit, "10000") << "and so do the limits";
}

TEST_F(WithdrawalFlow, ThePayeeChecksOpenThePageTheirAnswerAsksFor) {
  struct Case {
    const char* type;
    std::optional<int64_t> code;
    const char* data;
    const char* opened;  // "info", "input", "update", "summary", "zota-form" or "message"
  };
  const Case cases[] = {
      {"EPAY", std::nullopt, nullptr, "info"},
      {"EPAY", 200, "null", "input"},
      {"EPAY", 1001, "null", "input"},
      {"EPAY", 1002, R"({"firstname":"Ann","cardNumber":"1234"})", "update"},
      {"EPAY", 1005, "null", "message"},
      {"ZOTA", std::nullopt, nullptr, "summary"},
      {"ZOTA", 1001, "null", "zota-form"},
      {"ZOTA", 1002, "null", "zota-form"},
      {"ZOTA", 1005, "null", "message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + (c.code ? std::to_string(*c.code) : "real"));
    control().clearFaults();
    auto screen = form(c.type);
    ASSERT_TRUE(screen);
    type(*screen, "50");
    const char* path = std::string(c.type) == "EPAY" ? "/pay/withdraw/user/check" : "/pay/withdraw/zota/account/check";
    if (c.code) {
      json::object fault{{"path", path}, {"code", *c.code}, {"msg", "The payee check failed"}};
      if (c.data) fault["data"] = json::parse(c.data);
      control().fault(fault);
    }
    press(screen->nexButton());
    auto warning = popup<OVApplicationWithdrawRewardDeductAlert>();
    ASSERT_TRUE(warning);
    press(warning->actionButtons[1]);
    const std::string opened = c.opened;
    if (opened == "message") {
      waitFor([&] { return !control().requests(path).empty(); });
      waitFor([&] {
        auto hud = ui::ProgressHUD::forView(*screen->view());
        return hud && hud->label()->text() == "The payee check failed";
      });
      EXPECT_EQ(nav_->topViewController(), screen);
    } else if (opened == "info") {
      auto info = pushed<OVApplicationWithdrawAuthInfoViewController>();
      ASSERT_TRUE(info);
      EXPECT_EQ(info->amount, "50");
      EXPECT_EQ(info->drawModel->firstname, "Taro");
    } else if (opened == "input" || opened == "update") {
      auto input = pushed<OVApplicationWithdrawAuthInputViewController>();
      ASSERT_TRUE(input);
      EXPECT_EQ(input->amount, "50");
      EXPECT_EQ(input->isUpdate, opened == "update");
      // An update starts from the details on file, a new payee from the identity check's.
      EXPECT_EQ(input->drawInfoModel && input->drawInfoModel->firstname == "Ann", opened == "update");
    } else if (opened == "summary") {
      auto summary = pushed<Summary>();
      ASSERT_TRUE(summary);
      EXPECT_EQ(summary->amount, "50");
    } else {
      auto zota = pushed<OVApplicationWithdrawZotaBankCardViewController>();
      ASSERT_TRUE(zota);
      EXPECT_EQ(zota->amount, "50");
    }
    nav_->popToRootViewController(false);
    settle();
  }
}

TEST_F(WithdrawalFlow, ASubmissionWhoseAnswerIsLostIsNotSentAgain) {
  struct Case {
    json::object fault;
    const char* alert;
  };
  const Case cases[] = {
      {{{"path", "/pay/withdraw/common"}, {"code", 1003}, {"msg", "Please make a first deposit"}},
       "Please make a first deposit"},
      {{{"path", "/pay/withdraw/common"}, {"drop", true}},
       "We could not learn whether your withdrawal was received. Please check your withdrawal records before trying "
       "again."},
  };
  for (const Case& c : cases) {
    control().clearFaults();
    control().clearRequests();
    auto opener = std::make_shared<ui::ViewController>();
    nav_->pushViewController(opener, false);
    settle();
    auto preview = std::make_shared<OVApplicationWithdrawCalcuteModel>();
    preview->cardBank = "Mizuho Bank";
    preview->cardNo = "1234";
    bool succeeded = false;
    auto confirm = OVApplicationWithdrawConfirmView::showDrawConfirmView(preview, "100", "8", opener,
                                                                         [&](const std::string&) { succeeded = true; });
    settle();
    EXPECT_TRUE(confirm->feeView->isHidden()) << "no fee: no fee row";
    EXPECT_DOUBLE_EQ(confirm->rateView->frame().minY(), 10);
    control().fault(c.fault);
    press(confirm->confirmButton);
    OVPopup* alert = nullptr;
    waitFor([&] {
      for (const auto& p : testsupport::listedPopups<OVPopup>())
        if (p->content() == c.alert) alert = p.get();
      return alert != nullptr;
    });
    ASSERT_TRUE(alert) << c.alert;
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(testsupport::listedPopups<OVApplicationWithdrawConfirmView>().empty()) << "closed first";
    // Never a second submission (a dropped one need not reach the back end's journal).
    EXPECT_LE(control().requests("/pay/withdraw/common").size(), 1u);
    dismissPopups();
    nav_->popToRootViewController(false);
    settle();
  }
}

}  // namespace
