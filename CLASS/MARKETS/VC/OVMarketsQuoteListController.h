#pragma once
// What the quote list pages of the Markets tab (a category page, the watch list) share: the listed
// symbols with their index by code, the row style they are drawn in, the section header above
// them, and following the quote feed and the trading account: a new account or a return to the
// foreground asks for prices again, a changed row style restyles the list. Owned by the tab root;
// main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/VC/OVMarketsQuoteList.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <cstdint>
#include <memory>

class OVMarketsSymbolListSectionHeader;

class OVMarketsQuoteListController : public OVApplicationBaseTableViewController,
                                     public OVMarketsWebSocketDelegate,
                                     public OVTradeAccountManagerProtocol,
                                     public OVApplicationSGPageControllerProtocol {
 public:
  // Asks the server for the listed symbols' prices.
  virtual void syncLatestPrice() = 0;
  // Takes the stored row style and lays the list out for it.
  virtual void p_reload() = 0;
  void onMTAccountManagerCurrentAccountChanged() override { syncLatestPrice(); }

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }

  std::shared_ptr<OVMarketsSymbolListSectionHeader> headerView;
  quotelist::Symbols symbols;

  // Replaces the list (and its index by code).
  void p_setSymbols(quotelist::Symbols fresh);

 protected:
  // Joins the quote feed and the trading account's listeners and observes the foreground and the
  // row-style setting.
  void p_followQuotes();

  quotelist::RowIndex rows_;
  uint64_t style_ = 0;
};
