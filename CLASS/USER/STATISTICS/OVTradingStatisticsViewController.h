#pragma once
// The trading statistics screen: loads the statistics and the master progress together and shows
// both once both have answered, on a page that is its table's header. A failed statistics request
// shows the failed page state, whose retry loads both again. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

class OVTradingStatisticsView;
struct OVTradingStatisticsModel;

class OVTradingStatisticsViewController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;

  std::shared_ptr<OVTradingStatisticsView> statisticsView;
  std::shared_ptr<OVTradingStatisticsModel> model;

 private:
  void p_setupViews();
  void p_setupHeader();
  void p_request();
};
