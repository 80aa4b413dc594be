// The catalogue and watch list against the simulated back end: merged catalogue requests, the
// cache, failures that keep what is known, and watch-list edits across log-in changes.
#include "RestFixture.h"

#include "Foundation/UserDefaults.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "Network/Reachability.h"

#include <algorithm>

namespace {

using resttest::RestTest;

std::vector<std::string> codesOf(const std::optional<std::vector<OVMarketsManager::Symbol>>& list) {
  std::vector<std::string> codes;
  if (list)
    for (const auto& s : *list) codes.push_back(s->symbolCode);
  return codes;
}

class MarketsManager : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    previousMaker_ = net::Reachability::setMaker([] { return std::shared_ptr<net::Reachability>(); });
    token_ = foundation::NotificationCenter::defaultCenter().addObserver(
        kWatchListChangedNotification, [this](const foundation::Notification& n) {
          // The process's shared manager may post too, when an earlier test configured it.
          if (n.object == manager_) ++changes_;
        });
    logIn();
    // The demo user's list as the world starts it, whatever an earlier test left.
    answer([](OVCompletionClosure d) { return OVMarketsNetwork::updateWatchList({"EURUSD", "XAUUSD", "BTCUSD"}, std::nullopt, d); });
    control().clearRequests();
  }
  void TearDown() override {
    manager_.reset();
    net::Reachability::setMaker(previousMaker_);
    RestTest::TearDown();
  }

  // A configured manager whose first catalogue and watch-list answers have arrived.
  OVMarketsManager& configured() {
    manager_->config();
    EXPECT_TRUE(waitFor([&] { return manager_->watchList() && !manager_->categorySymbolList().empty(); }));
    control().clearRequests();
    changes_ = 0;
    return *manager_;
  }
  size_t sent(const std::string& path) { return control().requests(path).size(); }
  std::string lastWatchlistSent() {
    return std::string(lastRequest("/market/watchlist/update").at("params").at("watchlist").as_string());
  }

  std::shared_ptr<OVMarketsManager> manager_ = std::make_shared<OVMarketsManager>();
  int changes_ = 0;
  net::Reachability::Maker previousMaker_;
  foundation::NotificationCenter::Token token_;
};

TEST_F(MarketsManager, ConcurrentCatalogueRequestsShareOneAnswerInCallOrderAndAFailureKeepsTheOldOne) {
  control().fault({{"path", "/symbol/category/list"}, {"hold", true}});
  std::vector<std::pair<int, size_t>> calls;
  for (int i = 1; i <= 3; ++i)
    manager_->syncMarketSymbolListOnCompletionBlock([&, i](const auto& list) { calls.push_back({i, list.size()}); });
  releaseWhenHeld("/symbol/category/list");
  ASSERT_TRUE(waitFor([&] { return calls.size() == 3; }));
  EXPECT_EQ(sent("/symbol/category/list"), 1u);
  const size_t size = manager_->categorySymbolList().size();
  ASSERT_GT(size, 0u);
  EXPECT_EQ(calls, (std::vector<std::pair<int, size_t>>{{1, size}, {2, size}, {3, size}}));

  // A later manager starts from the stored copy.
  auto next = std::make_shared<OVMarketsManager>();
  control().fault({{"path", "/symbol/category/list"}, {"code", 500}});
  next->config();
  EXPECT_EQ(next->categorySymbolList().size(), size) << "read from the defaults at start";
  std::optional<size_t> afterFailure;
  next->syncMarketSymbolListOnCompletionBlock([&](const auto& list) { afterFailure = list.size(); });
  ASSERT_TRUE(waitFor([&] { return afterFailure.has_value(); }));
  EXPECT_EQ(*afterFailure, size) << "a failure keeps the old catalogue";

  const auto first = manager_->categorySymbolList().front();
  EXPECT_EQ(manager_->filterSymbolsWithCategoryCode(first->categoryCode)->size(), first->symbolList.size());
  EXPECT_FALSE(manager_->filterSymbolsWithCategoryCode(""));
  EXPECT_FALSE(manager_->filterSymbolsWithCategoryCode("NOPE"));
  EXPECT_EQ(manager_->filterSymbolsWithSymbolCode(first->symbolList.front()->symbolCode), first->symbolList.front());
  EXPECT_FALSE(manager_->filterSymbolsWithSymbolCode(""));
}

TEST_F(MarketsManager, EditsApplyAtOnceSendTheWholeListAndRefuseWhatCannotBeWatched) {
  auto& m = configured();
  EXPECT_EQ(codesOf(m.watchList()), (std::vector<std::string>{"EURUSD", "XAUUSD", "BTCUSD"}));
  EXPECT_FALSE(m.isWatchedWithSymbolCode(""));

  // Each no-op answers at once: refused for a code the catalogue lacks, done for a state it has.
  std::vector<bool> answers;
  m.addWatch("NOPE", [&](bool ok) { answers.push_back(ok); });
  m.addWatch("EURUSD", [&](bool ok) { answers.push_back(ok); });
  m.removeWatch("AAPL", [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(sent("/market/watchlist/update"), 0u);

  std::optional<bool> added;
  m.addWatch("AAPL", [&](bool ok) { added = ok; });
  EXPECT_TRUE(m.isWatchedWithSymbolCode("AAPL")) << "applied before the answer";
  EXPECT_EQ(changes_, 1);
  ASSERT_TRUE(waitFor([&] { return added.has_value(); }));
  EXPECT_TRUE(*added);
  EXPECT_EQ(lastWatchlistSent(), "EURUSD,XAUUSD,BTCUSD,AAPL");
  EXPECT_EQ(m.watchList()->back(), m.filterSymbolsWithSymbolCode("AAPL")) << "the catalogue's own model";

  std::optional<bool> replaced;
  auto reordered = *m.watchList();
  std::reverse(reordered.begin(), reordered.end());
  reordered.resize(1);
  m.updateWatchListWithSymbols(reordered, [&](bool ok) { replaced = ok; });
  ASSERT_TRUE(waitFor([&] { return replaced.has_value(); }));
  EXPECT_EQ(lastWatchlistSent(), "AAPL");
  EXPECT_EQ(changes_, 1) << "a replacement posts nothing";

  control().fault({{"path", "/market/watchlist/update"}, {"code", 500}});
  std::optional<bool> removed;
  m.removeWatch("AAPL", [&](bool ok) { removed = ok; });
  ASSERT_TRUE(waitFor([&] { return removed.has_value(); }));
  EXPECT_FALSE(*removed);
  EXPECT_EQ(lastWatchlistSent(), "") << "the last one removed sends the empty text";
  EXPECT_EQ(codesOf(m.watchList()), (std::vector<std::string>{"AAPL"})) << "a failed send takes the edit back";
  EXPECT_EQ(changes_, 3) << "the removal and its rollback are both announced";
}

TEST_F(MarketsManager, AFetchAnswerFromBeforeALocalEditKeepsTheEdit) {
  auto& m = configured();
  control().fault({{"path", "/market/watchlist"}, {"hold", true}});
  std::optional<bool> fetched;
  m.syncWatchListFromServer([&](bool ok) { fetched = ok; });
  m.addWatch("AAPL", nullptr);
  releaseWhenHeld("/market/watchlist");
  ASSERT_TRUE(waitFor([&] { return fetched.has_value(); }));
  EXPECT_TRUE(m.isWatchedWithSymbolCode("AAPL"));
}

TEST_F(MarketsManager, ALoginChangeRefusesEditsUntilTheUsersOwnListArrives) {
  auto& m = configured();
  control().fault({{"path", "/market/watchlist"}, {"hold", true}});
  OVCustomerManager::sharedManager().logout();
  EXPECT_FALSE(m.watchList()) << "nothing to show before the answer";
  EXPECT_EQ(changes_, 1) << "the screens redraw at once on log-out";
  std::optional<bool> refused;
  m.addWatch("AAPL", [&](bool ok) { refused = ok; });
  EXPECT_EQ(refused, false) << "a refused edit answers at once";
  EXPECT_EQ(sent("/market/watchlist/update"), 0u);
  // The guest list's request may still be on its way: release it before the hold is lifted.
  releaseWhenHeld("/market/watchlist");
  control().clearFaults();

  logIn();
  ASSERT_TRUE(waitFor([&] { return m.watchList().has_value(); }));
  EXPECT_EQ(codesOf(m.watchList()), (std::vector<std::string>{"EURUSD", "XAUUSD", "BTCUSD"}));
  std::optional<bool> added;
  m.addWatch("AAPL", [&](bool ok) { added = ok; });
  ASSERT_TRUE(waitFor([&] { return added.has_value(); }));
  EXPECT_TRUE(*added);
}

TEST_F(MarketsManager, ResetForgetsTheCacheAndFetchesBoth) {
  auto& m = configured();
  m.reset();
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().stringForKey(kZUDCategorySymbolList));
  EXPECT_FALSE(m.watchList());
  ASSERT_TRUE(waitFor([&] { return m.watchList() && !m.categorySymbolList().empty(); }));
  EXPECT_EQ(sent("/symbol/category/list"), 1u);
  EXPECT_EQ(sent("/market/watchlist"), 1u);
}

}  // namespace
