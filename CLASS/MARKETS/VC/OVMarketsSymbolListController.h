#pragma once
// One category page of the Markets tab: the category's symbols page by page from the server,
// their prices seeded by a second request, each quote tick redrawing only the ticking symbol's
// visible row, drawn in the stored row style. The shares page carries sorting and an industry
// filter in its header. Owned by the tab root; main thread only.

#include "MARKETS/VC/OVMarketsQuoteListController.h"

#include <memory>
#include <optional>
#include <string>

class OVMarketsSymbolListController : public OVMarketsQuoteListController {
 public:
  static constexpr int64_t kPageSize = 20;
  static std::shared_ptr<OVMarketsSymbolListController> initWithCategoryCode(const std::string& code);
  ~OVMarketsSymbolListController() override;

  void viewDidLoad() override;

  void sg_onPageControllerIsVisableChanged(bool visable) override;
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) override;

  void p_reload() override;
  void getListData();
  void syncLatestPrice() override;

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::string categoryCode;
  bool isShare = false;
  std::string industryCode;
  std::optional<std::string> orderByFiled;
  bool isVisable = false;
  // The inherited `symbols` are in server order.
};
