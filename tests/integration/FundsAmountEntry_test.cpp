// The amount rows of the deposit and withdrawal forms end to end against the simulated back end:
// the demo user's channels and a channel's rate feed the deposit rows, the live account's capital
// feeds the withdrawal row and a trade changes it. Each row is also drawn to a PNG (in
// VUVUZ_RENDER_DIR when set) for a person to look at, in a table on the phone-sized window as the
// forms will show it.
#include "RestFixture.h"

#include "CATEGORY/NSString+Decimal.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVApplicationTopupAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupFirstDepositAmountTableViewCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "WITHDRAW/ML/OVApplicationWithdrawFeeInfoModel.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"
#include "support/StaticRows.h"
#include "support/RenderPath.h"

#include <filesystem>
#include <set>

namespace {

using resttest::RestTest;

class FundsAmountEntry : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    languageBefore = BundleEx::attachedLanguage();
    BundleEx::setLanguage(std::string("en"));
    ui::Application::sharedApplication().resetForTesting();
    ui::Screen::setMainScreen({});
    logIn();
    ASSERT_TRUE(loadAccounts());
  }
  void TearDown() override {
    window.reset();
    OVTradeAccountManager::shardManager().reset();
    foundation::RunLoop::main().runPending();
    ui::Application::sharedApplication().resetForTesting();
    BundleEx::setLanguage(languageBefore);
    RestTest::TearDown();
  }

  static OVTradeAccountManager& manager() { return OVTradeAccountManager::shardManager(); }
  static bool loadAccounts() {
    std::optional<bool> listed;
    manager().getMTAccountList([&](bool ok, const std::optional<std::string>&) { listed = ok; });
    return waitFor([&] { return listed.has_value(); }) && *listed &&
           waitFor([] { return manager().capitalModel && !manager().capitalTask(); });
  }
  static bool refreshCapital() {
    std::optional<bool> done;
    manager().getMTAccountCapitalOnCompletionBlock([&](bool ok) { done = ok; });
    return waitFor([&] { return done.has_value(); }) && *done;
  }

  static std::vector<std::shared_ptr<OVApplicationPathwayModel>> channels() {
    const OVResponse r = answer([](auto d) {
      return OVApplicationTopupNetService::getChannelListWithModelClass(OVModelClass::of<OVApplicationPathwayModel>(), d);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    return r.models<OVApplicationPathwayModel>();
  }
  static std::shared_ptr<OVApplicationPathwayRateModel> rateOf(int64_t channelId) {
    const OVResponse r = answer([&](auto d) {
      return OVApplicationTopupNetService::getChannelRateWithChannelId(
          channelId, OVModelClass::of<OVApplicationPathwayRateModel>(), d);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    return r.model<OVApplicationPathwayRateModel>();
  }
  static std::shared_ptr<OVApplicationPathwayModel> channelNamed(int64_t id) {
    for (auto& c : channels())
      if (c->channelId == id) return c;
    ADD_FAILURE() << "no channel " << id;
    return nullptr;
  }

  template <class Cell>
  static std::shared_ptr<Cell> makeCell() {
    return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
  }
  // Shows the rows in a table on the window (the rows' own table from now on).
  void show(std::vector<ui::TableViewCellPtr> cells) {
    window = std::make_shared<ui::Window>();
    root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    rows->cells = std::move(cells);
    table = testsupport::StaticRows::table(rows, root->view()->bounds().inset({44, 0, 34, 0}));
    table->setBackgroundColor(ui::Color::hexOr("F5F6FA", ui::Color::whiteColor()));
    root->view()->addSubview(table);
    table->reloadData();
    window->layoutIfNeeded();
  }
  void render(const std::string& name) {
    foundation::RunLoop::main().runPending();
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(name).string(), 2)) << name;
  }
  static void type(OVQuickTopupInputGridCell& tile, const std::string& text) {
    auto& field = *tile.inputView();
    if (!field.isEditing()) field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
  }

  std::optional<std::string> languageBefore;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::ViewController> root;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<testsupport::StaticRows> rows = std::make_shared<testsupport::StaticRows>();
};

TEST_F(FundsAmountEntry, TheHkdChannelsRowShowsFeeAndConversionOfATypedAmount) {
  const auto list = channels();
  ASSERT_EQ(list.size(), 5u);
  std::set<int64_t> openTypes;
  for (const auto& c : list) openTypes.insert(c->u_openType());
  EXPECT_EQ(openTypes, (std::set<int64_t>{1, 2, 3, 4, 5}));
  const auto hkd = channelNamed(101);
  ASSERT_TRUE(hkd && hkd->amountList);
  EXPECT_EQ(hkd->amountList->amount, (std::vector<std::string>{"780", "3900", "7800", "39000"}));
  const auto rate = rateOf(101);
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->currency, "HKD");

  // The three display states, each on its own row as the form would show it.
  std::vector<std::shared_ptr<OVApplicationTopupAmountTableViewCell>> states;
  std::optional<std::string> formAmount;
  for (int i = 0; i < 3; ++i) {
    auto cell = makeCell<OVApplicationTopupAmountTableViewCell>();
    cell->onAmountChangeBlock = [&formAmount](const std::optional<std::string>& a) { formAmount = a; };
    cell->updateChannelModel(hkd);
    cell->updateChanneRate(rate, hkd);
    states.push_back(cell);
  }
  for (size_t i = 0; i < states.size(); ++i) {
    show({states[i]});
    if (i == 1) type(*states[i]->inputV(), "5");
    if (i == 2) type(*states[i]->inputV(), "100");
    EXPECT_EQ(states[i]->status(), int64_t(i));
    render("deposit-amount-state" + std::to_string(i) + ".png");
  }
  EXPECT_EQ(formAmount, "100");
  const auto& accepted = *states[2];
  EXPECT_EQ(accepted.infoLabel->text(), "Fee (2.50%): $2.50\n$102.50 = HK$799.50\n+$5.00 Cashback");
  EXPECT_EQ(accepted.amountLabel->text(), "HK$799.50");
  EXPECT_EQ(states[1]->amountNameLabel->text(), "The amount is outside this channel's limits");
  EXPECT_GT(accepted.frame().size.height, states[0]->frame().size.height) << "the row grew with its lines";
}

TEST_F(FundsAmountEntry, TileFacesAndTheFirstDepositRow) {
  const auto idr = channelNamed(104);
  const auto rate = rateOf(104);
  ASSERT_TRUE(idr && rate);
  auto first = makeCell<OVApplicationTopupFirstDepositAmountTableViewCell>();
  auto tier = std::make_shared<OVInitialTopupNoviceRechargeModel>();
  tier->money = "100";
  tier->bonus = "20";
  tier->cashReward = "5";
  first->setModel(tier);
  first->setBonusTag(std::string("First deposit"));
  first->updateChanneRate(rate, idr);
  EXPECT_EQ(first->infoLabel->text(), "$100.00 = IDR 1,500,000.00");
  EXPECT_EQ(first->amountLabel->text(), "IDR 1,500,000.00");

  // The tile's faces, on rows of the card channel without its presets (10 to 5000).
  auto plain = std::make_shared<OVApplicationPathwayModel>(*channelNamed(101));
  plain->amountList.reset();
  const auto hkdRate = rateOf(101);
  std::vector<std::shared_ptr<OVApplicationTopupAmountTableViewCell>> faces;
  for (int i = 0; i < 3; ++i) {
    auto cell = makeCell<OVApplicationTopupAmountTableViewCell>();
    cell->updateChannelModel(plain);
    cell->updateChanneRate(hkdRate, plain);
    faces.push_back(cell);
  }
  show({first, faces[0], faces[1], faces[2]});
  type(*faces[1]->inputV(), "50000");  // refused: red
  faces[1]->inputV()->inputView()->endEditing();
  type(*faces[2]->inputV(), "250");
  faces[2]->inputV()->inputView()->endEditing();  // the accepted value face
  EXPECT_TRUE(faces[2]->inputV()->customizeB()->isHidden());
  EXPECT_FALSE(faces[0]->inputV()->customizeB()->isHidden());
  render("first-deposit-and-tile-faces.png");
}

TEST_F(FundsAmountEntry, TheWithdrawalRowFollowsTheLiveAccountsCapital) {
  ASSERT_TRUE(manager().currentAccount());
  EXPECT_EQ(manager().currentAccount()->accountId, "L10001");
  auto cell = makeCell<OVApplicationWithdrawAmountTableViewCell>();
  auto rule = std::make_shared<OVApplicationWithdrawFeeInfoModel>();
  rule->feeRate = "1.5";
  rule->fee = "1";
  rule->minFee = "5";
  cell->setFeeRate(rule->u_feeRate());
  cell->setCustomAmountBlock([&](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& amount) {
    if (!amount) return;
    const std::string fee = rule->calculateFee(amount->money);
    cell->checkIsValidInputValue();
    cell->updateFee(fee, fee == "--" ? "--" : mx_decimalWithType(1, amount->money, fee).value_or("--"));
  });
  cell->updateMin(std::string("10"), std::string("50000"));
  cell->handleDepositDesc(std::string("Withdrawals arrive within 1-3 working days."), std::string("50"));
  EXPECT_EQ(cell->avaiableAmount(), "2450") << "2500.00 less the 50 held back";
  EXPECT_EQ(cell->avaiableAmountLabel->text(), "$2,450.00");

  // A trade takes margin: free margin, and so the available amount, go down.
  const OVResponse opened = answer([](auto d) {
    return OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string("0.10"), std::string(""),
                                                   std::string(""), std::string(""), std::string(""), std::nullopt, d);
  });
  ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage;
  ASSERT_TRUE(refreshCapital());
  foundation::RunLoop::main().runPending();
  const std::string freeMargin = manager().capitalModel->freeMargin;
  EXPECT_LT(OVMarketsUtil::compare(cell->avaiableAmount(), "2450"), 0);
  EXPECT_EQ(OVMarketsUtil::compare(cell->avaiableAmount(), *mx_decimalWithType(1, freeMargin, "50")), 0);
  EXPECT_EQ(cell->input->max2(), cell->avaiableAmount());

  show({cell});
  type(*cell->input, "100");
  EXPECT_EQ(cell->feeView->titleLabel()->text(), "$5.00");
  EXPECT_EQ(cell->realAmountView->titleLabel()->text(), "$95.00");
  render("withdraw-amount.png");

  const auto orderId = opened.responseData.is_object() ? opened.responseData.get_object().if_contains("orderId") : nullptr;
  if (orderId) {
    answer([&](auto d) { return OVTradeNetwork::closePositionOrderWithOrderId(*orderId, std::nullopt, std::nullopt, std::nullopt, d); });
  }
}

}  // namespace
