#pragma once
// One category page of the Markets tab: the category's symbols page by page from the server,
// their prices seeded by a second request, each quote tick redrawing only the ticking symbol's
// visible row, drawn in the stored row style. The shares page carries sorting and an industry
// filter in its header. Owned by the tab root; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>
#include <optional>
#include <string>

class OVMarketsSymbolListSectionHeader;

class OVMarketsSymbolListController : public OVApplicationBaseTableViewController,
                                      public OVMarketsWebSocketDelegate,
                                      public OVTradeAccountManagerProtocol,
                                      public OVApplicationSGPageControllerProtocol {
 public:
  static constexpr int64_t kPageSize = 20;
  static std::shared_ptr<OVMarketsSymbolListController> initWithCategoryCode(const std::string& code);
  ~OVMarketsSymbolListController() override;

  void viewDidLoad() override;

  void sg_onPageControllerIsVisableChanged(bool visable) override;
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void onMTAccountManagerCurrentAccountChanged() override { syncLatestPrice(); }
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) override;

  void p_reload();
  void getListData();
  void syncLatestPrice();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::string categoryCode;
  bool isShare = false;
  std::string industryCode;
  std::optional<std::string> orderByFiled;
  std::shared_ptr<OVMarketsSymbolListSectionHeader> headerView;
  bool isVisable = false;
  // The listed symbols, in server order.
  quotelist::Symbols symbols;

 // Replaces the list (and its index by code).
  void p_setSymbols(quotelist::Symbols fresh);

 private:
  quotelist::RowIndex rows_;
  uint64_t style_ = 0;
};
