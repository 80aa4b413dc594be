#pragma once
// The watch list, page 0 of the Markets tab: the user's server-side list in the stored row style,
// the visible rows kept current from the quote feed, prices refreshed by REST, a 600-second reload,
// rows with the user's positions folded out under them, and an edit mode (driven by the tab root)
// in which a signed-in user reorders by dragging and marks symbols for removal. The list itself
// lives in OVMarketsManager. Owned by the tab root; main thread only.

#include "MARKETS/VC/OVMarketsQuoteListController.h"

#include <memory>
#include <optional>

namespace foundation {
class Timer;
}
namespace ui {
class GestureRecognizer;
}

class OVMarketsWatchListController : public OVMarketsQuoteListController {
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
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) override;

  void getListData();
  void getWatchListFromCache();
  void syncLatestPrice() override;
  void p_reload() override;
  void handlelongGesture(ui::GestureRecognizer& gesture);
  void p_updateWatchListToServer();
  const ui::ViewPtr& footView();
  void p_onAddSymbolAction();

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  // The inherited `symbols` are the manager's own models, in watch-list order.

  // The drag, one at a time for the whole process.
  static ui::ViewPtr& snapshot();
  static std::optional<ui::IndexPath>& sourceIndexPath();

 private:
  size_t positionCount(const std::string& code) const;
  void scheduleRefresh();
  void p_layoutTable();

  bool editFlag_ = false;
  ui::ViewPtr footView_;
  std::shared_ptr<foundation::Timer> refresh_;
};
