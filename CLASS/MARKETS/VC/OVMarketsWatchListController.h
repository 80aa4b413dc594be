#pragma once
// The watch list, page 0 of the Markets tab: the user's server-side list in the stored row style,
// the visible rows kept current from the quote feed, prices refreshed by REST, a 600-second reload,
// rows with the user's positions folded out under them, and an edit mode (driven by the tab root)
// in which a signed-in user reorders by dragging and marks symbols for removal. The list itself
// lives in OVMarketsManager. Owned by the tab root; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>
#include <optional>

class OVMarketsSymbolListSectionHeader;
namespace foundation {
class Timer;
}
namespace ui {
class GestureRecognizer;
}

class OVMarketsWatchListController : public OVApplicationBaseTableViewController,
                                     public OVMarketsWebSocketDelegate,
                                     public OVTradeAccountManagerProtocol,
                                     public OVApplicationSGPageControllerProtocol {
 public:
  static constexpr double kRefreshInterval = 600;
  ~OVMarketsWatchListController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Edit mode (the tab root drives it) ---
  bool editFlag() const { return editFlag_; }
  void setEditFlag(bool flag);

  void sg_onPageControllerIsVisableChanged(bool visable) override;
  // The fold-out of a row flipped: reload that symbol's row so it takes its new height.
  void updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& model);

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void onMTAccountManagerCurrentAccountChanged() override { syncLatestPrice(); }
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) override;

  void getListData();
  void getWatchListFromCache();
  void syncLatestPrice();
  void p_reload();
  void handlelongGesture(ui::GestureRecognizer& gesture);
  void p_updateWatchListToServer();
  const ui::ViewPtr& footView();
  void p_onAddSymbolAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::shared_ptr<OVMarketsSymbolListSectionHeader> headerView;
  // The entries, the manager's own models, in watch-list order.
  quotelist::Symbols symbols;

  // The drag, one at a time for the whole process.
  static ui::ViewPtr& snapshot();
  static std::optional<ui::IndexPath>& sourceIndexPath();

 // Replaces the list (and its index by code).
  void p_setSymbols(quotelist::Symbols fresh);

 private:
  size_t positionCount(const std::string& code) const;
  void scheduleRefresh();
  void p_layoutTable();

  bool editFlag_ = false;
  ui::ViewPtr footView_;
  quotelist::RowIndex rows_;
  uint64_t style_ = 0;
  std::shared_ptr<foundation::Timer> refresh_;
};
