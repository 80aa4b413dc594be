#pragma once
// The symbol catalogue (every tradable symbol by category, cached on the device) and the user's
// watch list, shared by every quote screen. Concurrent catalogue requests are merged into one;
// watch-list edits apply at once and then send the whole list. The app uses the one shared
// manager; tests make their own. Main thread only.

#include "Foundation/NotificationCenter.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "Network/Reachability.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kWatchListChangedNotification = "kWatchListChangedNotification";
inline constexpr const char* kZUDCategorySymbolList = "kZUDCategorySymbolList";

class OVMarketsManager : public std::enable_shared_from_this<OVMarketsManager> {
 public:
  using Symbol = std::shared_ptr<OVMarketsSymbolModel>;
  using Category = std::shared_ptr<OVMarketsCategorySymbolModel>;
  using CategoryBlock = std::function<void(const std::vector<Category>&)>;
  using SuccessBlock = std::function<void(bool)>;

  static OVMarketsManager& sharedInstance();
  OVMarketsManager() = default;
  OVMarketsManager(const OVMarketsManager&) = delete;
  OVMarketsManager& operator=(const OVMarketsManager&) = delete;

  // Life cycle ---

  // Reads the cached catalogue, fetches both lists and starts observing log-in, reachability and
  // activation. Once.
  void config();
  // Forgets both lists and the cache, then fetches both.
  void reset();

  // Catalogue ---

  const std::vector<Category>& categorySymbolList() const { return categorySymbolList_; }
  // Closures run once, in call order, when the one request in flight ends (with the old catalogue
  // after a failure).
  void syncMarketSymbolListOnCompletionBlock(CategoryBlock block);
  std::optional<std::vector<Symbol>> filterSymbolsWithCategoryCode(const std::string& code) const;
  Symbol filterSymbolsWithSymbolCode(const std::string& code) const;

  // Watch list ---

  // None until the signed-in user's own list has arrived; edits are refused until then.
  const std::optional<std::vector<Symbol>>& watchList() const { return watchList_; }
  bool isWatchedWithSymbolCode(const std::string& code) const;
  // Both always answer: at once with true when the symbol already has the wanted state, with
  // false when the edit is refused (no list yet, a code the catalogue lacks); otherwise after the
  // store, which on failure takes the local edit back (and posts the change again).
  void addWatch(const std::string& code, SuccessBlock completion);
  void removeWatch(const std::string& code, SuccessBlock completion);
  void updateWatchListWithSymbols(const std::vector<Symbol>& symbols, SuccessBlock completion);
  void syncWatchListFromServer(SuccessBlock completion);
  void updateWatchListToServer(SuccessBlock completion);
  void updateWatchList(const std::vector<std::string>& codes, SuccessBlock completion);

 private:
  void p_refreshDataIfNeed();
  void onLoginStateChange();

  std::optional<std::vector<Symbol>> watchList_;
  std::vector<Category> categorySymbolList_;
  QDLTask categoryTask_;
  std::vector<CategoryBlock> categorySymbolBlocks_;
  // Moves on every local edit and log-in change: a fetch answer from before it is stale and
  // would drop the edit or show the previous user's list.
  std::uint64_t watchListEpoch_ = 0;
  bool configured_ = false;
  std::shared_ptr<net::Reachability> reachability_;
  std::vector<foundation::NotificationCenter::Token> tokens_;
};
