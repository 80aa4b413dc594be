#pragma once
// The base of the trade-history lists: closed deals or funds records of the current trading
// account, 20 a page, with pull-to-refresh and load-more. Every request carries a ticket (list
// kind, page, generation); only the answer to the newest one applies, and the page number moves on
// only when a page has arrived, so a failed load-more asks for the same page again. Without a usable
// account nothing is asked (the base's placeholder shows); a new current account empties the list
// and loads page 1. The paged host or the navigation stack owns it; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "TRADE/VC/OVTradeBaseStatusController.h"

#include <cstdint>
#include <memory>

struct OVTradeClosePositionModel;
struct OVTradeCapitalFLowModel;

class OVTradeHistoryListController : public OVOneSectionRowList<OVTradeBaseStatusController> {
 public:
  static constexpr uint64_t kPageSize = 20;
  struct Ticket {
    bool isFund = false;
    uint64_t page = 1;
    uint64_t generation = 0;
  };

  explicit OVTradeHistoryListController(bool fund) : isFund_(fund) {}
  void viewDidLoad() override;

  bool isFund() const { return isFund_; }
  // Page 1 from an emptied list (a new account, a switch of list).
  void loadListData() override;
  void onMTAccountManagerCurrentAccountChanged() override;
  // Only the first showing loads; later ones keep the rows.
  void listDidAppear() override;

  // Requests ---
  // Page `page` of the list shown; nothing without a usable account or with an expired demo.
  void p_requestPage(uint64_t page);
  void p_refresh() { p_requestPage(1); }
  void p_loadMore() { p_requestPage(pageNo + 1); }
  // The ticket of the request now awaited, if any.
  const Ticket& lastTicket() const { return ticket_; }

  std::shared_ptr<OVTradeClosePositionModel> closedDealAt(size_t row) const;
  std::shared_ptr<OVTradeCapitalFLowModel> fundRecordAt(size_t row) const;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 85; }
  // A closed deal opens its detail; a funds record does nothing.
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  void setIsFundValue(bool fund) { isFund_ = fund; }
  // What covers an empty list while its page loads: the single lists show the loading state.
  virtual void showWaiting();

 private:
  void p_apply(const Ticket& ticket, const OVResponse& response);
  bool isFund_;
  bool loadedOnce_ = false;
  Ticket ticket_;
};

// Closed deals only, for the route table; titled as its list, having no switch bar to say so.
class OVTradeClosePositionController : public OVTradeHistoryListController {
 public:
  OVTradeClosePositionController();
};

// Funds records only, for the route table; titled likewise.
class OVTradeCapitalFlowController : public OVTradeHistoryListController {
 public:
  OVTradeCapitalFlowController();
};
