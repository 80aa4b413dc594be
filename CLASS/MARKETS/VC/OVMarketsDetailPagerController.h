#pragma once
// Stand-in for the paged symbol detail screen until the detail page lands: an empty screen that
// keeps the parameters it was made with, the chart page its blocks read the contract from, and a
// count of the reloads its blocks asked for. Main thread.

#include "UIKit/Controllers/ViewController.h"

#include <boost/json/object.hpp>

#include <memory>

class OVBaseMarketsDetailController;

class OVMarketsDetailPagerController : public ui::ViewController {
 public:
  static std::shared_ptr<OVMarketsDetailPagerController> instanceWithParms(const boost::json::object& parms) {
    auto c = std::make_shared<OVMarketsDetailPagerController>();
    c->parms = parms;
    return c;
  }
  // Fetches the symbol's payload again; the stand-in only counts.
  virtual void reload() { ++reloadCount; }

  boost::json::object parms;
  std::shared_ptr<OVBaseMarketsDetailController> chart;  // none on the stand-in until a test sets one
  int reloadCount = 0;
};
