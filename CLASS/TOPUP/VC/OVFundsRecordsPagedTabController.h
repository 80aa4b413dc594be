#pragma once
// A funds records tab that lists one kind of order, 20 a page, with pull-to-refresh and load-more.
// Each request carries a ticket (page, generation) and only the newest applies; the page number
// moves only after a page arrived, so a failed load-more asks for the same page again. The kinds
// differ in the request they send and the rows they draw. Main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "TOPUP/VC/OVFundsRecordsTabController.h"

#include <cstdint>
#include <functional>
#include <memory>

struct OVResponse;
struct PageLoadConfig;

class OVFundsRecordsPagedTabController : public OVOneSectionRowList<OVFundsRecordsTabController> {
 public:
  static constexpr int64_t kPageSize = 20;
  struct Ticket {
    int64_t page = 1;
    uint64_t generation = 0;
  };

  void viewDidLoad() override;
  // Loads page `pageNo`.
  void getListData();
  void p_requestPage(int64_t page);
  const Ticket& lastTicket() const { return ticket_; }

 protected:
  // Registers the rows' classes with the table, before the first page is asked for.
  virtual void registerRecordCells(ui::TableView& table) = 0;
  // Sends the request for one page; `done` takes its answer.
  virtual void requestRecordsPage(int64_t page, int64_t pageSize, std::function<void(const OVResponse&)> done) = 0;
  // The empty state of every funds records tab.
  static std::shared_ptr<PageLoadConfig> noRecordsConfig();

 private:
  void p_apply(const Ticket& ticket, const OVResponse& response);
  Ticket ticket_;
};
