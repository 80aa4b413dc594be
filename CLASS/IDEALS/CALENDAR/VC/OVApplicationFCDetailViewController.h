#pragma once
// A release's detail page: loads the release's detail once, then shows the header (title, time,
// the three values, the explanation, the trend chart) over the list of past releases; a failed
// load shows the network-error state with a retry. The share button sends a web link to the
// release at any time; a release without past values says so under its header. Opened by the calendar list, a release row and the calendar-detail route;
// owned by its navigation stack; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCDetailModel.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVApplicationFCDetailHeader;

class OVApplicationFCDetailViewController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;

  void p_setupTable();
  void p_requestDetail();
  void p_setupHeader();
  void p_share();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;

  std::shared_ptr<OVApplicationFCListModel> listModel;
  std::shared_ptr<OVApplicationFCDetailModel> model;
  std::shared_ptr<OVApplicationFCDetailHeader> header;
  // The line under a header without history; none while the history shows.
  std::shared_ptr<ui::Label> noHistoryLabel;

 private:
  bool showsHistory() const { return model && model->u_showChart(); }
};
