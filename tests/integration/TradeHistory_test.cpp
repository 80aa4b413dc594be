// The trade history, a closed deal's detail and its share card against the simulated broker: the
// paging parameters, load-more after a failed page, switching lists with a late answer of the other
// list, a new current account, no account at all; the detail's request and rows, the stop-out
// sheet and its deposit route, and the share card with the invite link.
#include "DemoPositionsFixture.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "Foundation/ModelMapping.h"
#include "MARKETS/VW/OVMarketsOrderShareView.h"
#include "Photos/PhotoLibrary.h"
#include "SHARE/VC/OVApplicationShareSnapViewController.h"
#include "TRADE/ML/OVTradeCapitalFLowModel.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VC/OVTradeClosePositionDetailController.h"
#include "TRADE/VC/OVTradeHistoryController.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tradehistory_test {

using resttest::DemoPositionsTest;
namespace json = boost::json;

constexpr const char* kClosed = "/trade/query/closePosition/list";
constexpr const char* kFunds = "/trade/query/capitalFlow/list";
constexpr const char* kDetail = "/trade/query/closePosition/detail";
constexpr const char* kInvite = "/activity/invite/inviterData";

std::string historyPicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

json::object deal(int64_t id, const char* profit = "12.50") {
  return {{"dealId", id},         {"symbol", "EURUSD"},     {"symbolDesc", "Euro / US Dollar"}, {"openDirection", "BUY"},
          {"volume", "0.10"},     {"openPrice", "1.08000"}, {"closePrice", "1.08125"},          {"closeTime", 1700000000000},
          {"openTime", 1699990000000}, {"profit", profit},  {"storage", "0"},                   {"commission", "0"}};
}

// A page of `count` deals numbered from `first`.
std::string dealPage(int64_t first, int count, bool haveNext) {
  json::array list;
  for (int i = 0; i < count; ++i) list.push_back(deal(first + i));
  return json::serialize(json::object{{"list", list}, {"haveNext", haveNext}});
}

std::string fundPage() {
  json::array list;
  list.push_back(json::object{{"amount", "500.00"}, {"time", 1700000000000}, {"type", "DEPOSIT"}, {"desc", "Deposit"}});
  list.push_back(json::object{{"amount", "0"}, {"time", 1700000100000}, {"type", "ADJUST"}, {"desc", "Adjustment"}});
  return json::serialize(json::object{{"list", list}, {"haveNext", false}});
}

class TradeHistory : public DemoPositionsTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}});
    showAndSignIn();
  }
  void answerWith(const char* path, const std::string& data) {
    control().fault(json::object{{"path", path}, {"data", json::parse(data)}});
  }
  std::shared_ptr<OVTradeHistoryController> pushHistory() {
    auto screen = std::make_shared<OVTradeHistoryController>();
    nav_->pushViewController(screen, false);
    settle();
    return screen;
  }
  size_t requestsTo(const char* path) { return control().requests(path).size(); }
  // The parameters of the last request to `path`.
  static json::object sent(const char* path) {
    const auto request = lastRequest(path);
    const auto* params = request.if_contains("params");
    return params && params->is_object() ? params->as_object() : json::object{};
  }
  // Waits for the next request to `path` and a moment for its answer to apply.
  void awaitRequest(const char* path, size_t count) {
    EXPECT_TRUE(waitFor([&] { return requestsTo(path) >= count; })) << path;
    waitFor([] { return false; }, 0.5);
  }
  static size_t rows(OVTradeHistoryController& s) { return s.dataSourceArray.size(); }
};

TEST_F(TradeHistory, PagesAskPageAndSizeOnlyAndAFailedLoadMoreAsksTheSamePageAgain) {
  answerWith(kClosed, dealPage(1, 20, true));
  auto screen = pushHistory();
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 20; }));
  const auto first = sent(kClosed);
  EXPECT_EQ(first.at("page"), "1");
  EXPECT_EQ(first.at("pageSize"), "20");
  EXPECT_EQ(first.at("accountId"), "D10001");
  EXPECT_FALSE(first.contains("from"));
  EXPECT_FALSE(first.contains("to"));

  control().clearFaults();
  control().fault(json::object{{"path", kClosed}, {"code", 500}});
  screen->p_loadMore();
  awaitRequest(kClosed, 2);
  EXPECT_EQ(sent(kClosed).at("page"), "2");
  EXPECT_EQ(rows(*screen), 20u) << "the rows stay";
  EXPECT_EQ(screen->pageNo, 1u);

  control().clearFaults();
  answerWith(kClosed, dealPage(21, 3, false));
  screen->p_loadMore();
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 23; }));
  EXPECT_EQ(sent(kClosed).at("page"), "2") << "the failed page is asked for again";
  EXPECT_EQ(screen->pageNo, 2u);

  // A pull starts over from page 1.
  answerWith(kClosed, dealPage(100, 2, false));
  screen->p_refresh();
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 2; }));
  EXPECT_EQ(sent(kClosed).at("page"), "1");
}

TEST_F(TradeHistory, SwitchingEmptiesAtOnceAndALateAnswerOfTheOtherListIsDropped) {
  answerWith(kClosed, dealPage(1, 5, false));
  auto screen = pushHistory();
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 5; }));
  // Tapping the list already shown asks nothing.
  invoke(*screen->closedButton);
  waitFor([] { return false; }, 0.3);
  EXPECT_EQ(requestsTo(kClosed), 1u);

  control().clearFaults();
  control().fault(json::object{{"path", kClosed}, {"hold", true}, {"data", json::parse(dealPage(50, 3, false))}});
  screen->p_refresh();
  EXPECT_TRUE(waitFor([&] { return requestsTo(kClosed) == 2; }));
  answerWith(kFunds, fundPage());
  invoke(*screen->fundButton);
  EXPECT_EQ(rows(*screen), 0u) << "emptied at once";
  EXPECT_TRUE(ui::isSkeletonActive(*screen->tableView()));
  EXPECT_TRUE(screen->fundButton->isSelected());
  EXPECT_FALSE(screen->closedButton->isSelected());
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 2; }));
  EXPECT_EQ(sent(kFunds).at("page"), "1");
  releaseWhenHeld(kClosed);
  waitFor([] { return false; }, 0.5);
  ASSERT_EQ(rows(*screen), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(screen->fundRecordAt(i)) << "row " << i << " is a funds record";

  // A funds row opens nothing; a deal opens its detail.
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0));
  settle();
  EXPECT_EQ(nav_->topViewController(), screen);
  control().clearFaults();
  answerWith(kClosed, dealPage(1, 5, false));
  invoke(*screen->closedButton);
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 5 && screen->closedDealAt(0); }));
  window_->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window_, historyPicture("trade-history-closed.png"), 1));
  answerWith(kDetail, json::serialize(deal(1)));
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0));
  settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<OVTradeClosePositionDetailController>(nav_->topViewController()));
}

TEST_F(TradeHistory, ANewCurrentAccountEmptiesTheListAndLoadsPageOneForIt) {
  answerWith(kClosed, dealPage(1, 20, true));
  auto screen = pushHistory();
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 20; }));
  m().accountList = {testsupport::account("L10001", "LIVE")};
  control().clearFaults();
  control().fault(json::object{{"path", kClosed}, {"hold", true}, {"data", json::parse(dealPage(300, 1, false))}});
  screen->onMTAccountManagerCurrentAccountChanged();
  EXPECT_EQ(rows(*screen), 0u);
  releaseWhenHeld(kClosed);
  ASSERT_TRUE(waitFor([&] { return rows(*screen) == 1; }));
  EXPECT_EQ(sent(kClosed).at("accountId"), "L10001");
  EXPECT_EQ(sent(kClosed).at("page"), "1");
}

TEST_F(TradeHistory, WithoutAUsableAccountNothingIsAsked) {
  m().accountList = {};
  auto screen = pushHistory();
  screen->p_refresh();
  waitFor([] { return false; }, 0.5);
  EXPECT_EQ(requestsTo(kClosed), 0u);
  EXPECT_TRUE(ov_existingPageLoadView(*screen->view())) << "the no-account placeholder shows";
}

class ClosedDealDetail : public TradeHistory {
 protected:
  std::shared_ptr<OVTradeClosePositionDetailController> push(const json::object& record, const json::object& detail) {
    answerWith(kDetail, json::serialize(detail));
    auto model = std::make_shared<OVTradeClosePositionModel>();
    auto mapped = foundation::modelFromJsonText<OVTradeClosePositionModel>(json::serialize(record));
    if (mapped) *model = *mapped;
    auto screen = OVTradeClosePositionDetailController::initWithClosePositionModel(model);
    nav_->pushViewController(screen, false);
    EXPECT_TRUE(waitFor([&] { return screen->positionModel != nullptr; }));
    settle();
    return screen;
  }
  static std::shared_ptr<ui::Label> value(OVTradeClosePositionDetailController& s, int64_t row) {
    auto cell = s.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0));
    if (!cell) cell = s.cellForRowAtIndexPath(*s.tableView(), ui::IndexPath::forRow(row, 0));
    return cell ? cell->detailTextLabel() : nullptr;
  }
};

TEST_F(ClosedDealDetail, AStopOutShowsItsReasonInRedAndItsSheetLeadsToTheDeposit) {
  routes.emplace(std::vector<std::string>{"vuvuz://orv/account/recharge"});
  auto detail = deal(8001, "-180.00");
  detail["orderId"] = 7001;
  detail["closeType"] = "STOP_OUT";
  detail["closeReason"] = "Stop out: margin level below 50%";
  detail["tp"] = "1.09000";
  auto screen = push(deal(8001, "-180.00"), detail);
  const auto request = sent(kDetail);
  EXPECT_EQ(request.at("dealId"), "8001");
  EXPECT_EQ(request.at("accountId"), "D10001");
  ASSERT_EQ(screen->numberOfRowsInSection(*screen->tableView(), 0), 9);
  EXPECT_FALSE(screen->shareButton) << "a loss is not shared";
  EXPECT_EQ(value(*screen, 1)->text(), "8001") << "the deal number, not the order";
  EXPECT_EQ(value(*screen, 2)->text(), "1.08000");
  EXPECT_EQ(value(*screen, 8)->text(), "--/1.09000");
  const auto reason = value(*screen, 4)->attributedText().value_or(ui::AttributedString());
  ASSERT_FALSE(reason.runs().empty());
  EXPECT_TRUE(reason.runs().front().attributes.attachment);
  // Red, in the tone that reads as text on the white row.
  const auto red = reason.runs().back().attributes.foregroundColor;
  ASSERT_TRUE(red);
  EXPECT_GT(red->red, 2 * std::max(red->green, red->blue));
  EXPECT_GE(ui::contrastRatio(*red, ui::Color::whiteColor()), ui::kTextContrast);
  EXPECT_NE(reason.string().find("Stop out"), std::string::npos);
  window_->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window_, historyPicture("trade-closed-detail-stop-out.png"), 1));

  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(4, 0));
  settle();
  auto sheets = testsupport::listedPopups<OVApplicationCommonTextSheetView>();
  ASSERT_EQ(sheets.size(), 1u);
  invoke(*sheets.front()->button);
  EXPECT_TRUE(routes->opened.empty()) << "the deposit opens on the next turn, after the sheet";
  ASSERT_TRUE(waitFor([&] { return !routes->opened.empty(); }));
  EXPECT_EQ(routes->opened.front(), "vuvuz://orv/account/recharge");
}

TEST_F(ClosedDealDetail, AProfitableDealSharesACardWithTheInviteLink) {
  auto screen = push(deal(8002, "40.00"), deal(8002, "40.00"));
  ASSERT_TRUE(screen->shareButton);
  EXPECT_EQ(value(*screen, 4)->text(), "") << "no close type sent, plain text";
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(4, 0));
  settle();
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationCommonTextSheetView>().empty());

  // A failed invite request makes no card.
  control().fault(json::object{{"path", kInvite}, {"code", 500}});
  invoke(*screen->shareButton);
  awaitRequest(kInvite, 1);
  EXPECT_FALSE(screen->presentedViewController());

  control().clearFaults();
  invoke(*screen->shareButton);
  ASSERT_TRUE(waitFor([&] { return screen->presentedViewController() != nullptr; }));
  auto share = std::dynamic_pointer_cast<OVApplicationShareSnapViewController>(screen->presentedViewController());
  ASSERT_TRUE(share);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVMarketsOrderShareView>(share->snapView));
  settle();
  window_->layoutIfNeeded();
  ASSERT_TRUE(ui::renderViewToPng(*window_, historyPicture("share-closed-deal.png"), 2));

  // Saved whole at screen scale with its corners drawn; the card keeps its rounded corners.
  photos::PhotoLibrary::reset();
  const double radius = share->snapView->cornerRadius();
  EXPECT_EQ(radius, 5);
  for (const auto& b : share->actionButtons)
    if (b->accessibilityLabel() == OVLocalizedString("Btn_Save")) invoke(*b);
  ASSERT_TRUE(waitFor([] { return photos::PhotoLibrary::savedImages().size() == 1; }));
  const auto saved = photos::PhotoLibrary::savedImages().front();
  EXPECT_NEAR(saved->size().width, share->snapView->frame().width(), 1 / saved->scale());
  EXPECT_NEAR(saved->size().height, share->snapView->frame().height(), 1 / saved->scale());
  EXPECT_EQ(saved->scale(), ui::Screen::mainScreen().scale());
  EXPECT_EQ(saved->pixel(0, 0) >> 24, 0xFFu) << "the corner is drawn, not cut";
  EXPECT_EQ(share->snapView->cornerRadius(), radius);
}

TEST_F(ClosedDealDetail, AFailedDetailShowsTheFailedStateWhoseRetryAsksAgain) {
  control().fault(json::object{{"path", kDetail}, {"code", 400}});
  auto screen = OVTradeClosePositionDetailController::initWithClosePositionModel(
      std::make_shared<OVTradeClosePositionModel>());
  nav_->pushViewController(screen, false);
  waitFor([] { return false; }, 1.5);
  EXPECT_EQ(screen->numberOfSectionsInTableView(*screen->tableView()), 0);
  auto cover = ov_existingPageLoadView(*screen->view());
  ASSERT_TRUE(cover);
  control().clearFaults();
  answerWith(kDetail, json::serialize(deal(8003)));
  cover->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return screen->positionModel != nullptr; })) << "the retry asked again";
}

}  // namespace tradehistory_test
