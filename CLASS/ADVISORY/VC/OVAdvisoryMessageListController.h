#pragma once
// What the notification list and the announcement list share: 20 a page pulled down and up, the
// plain or link row per notification, a tap opening the row's link, and the message banner above
// the rows until the user closes it. Subclasses send the page's request. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVAdvisoryMessageListController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  static constexpr std::uint64_t kPageSize = 20;
  void viewDidLoad() override;
  void p_request();

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  // Sends the request of page `pageNo`; `done` takes the answer.
  virtual void requestPage(OVCompletionClosure done) = 0;

 private:
  void p_handleResult(const OVResponse& response);
  void p_offerBanner();
};
