#pragma once
// Stand-in for the paged symbol detail screen until the detail page lands: an empty screen that
// keeps the parameters it was made with. Main thread.

#include "UIKit/Controllers/ViewController.h"

#include <boost/json/object.hpp>

#include <memory>

class OVMarketsDetailPagerController : public ui::ViewController {
 public:
  static std::shared_ptr<OVMarketsDetailPagerController> instanceWithParms(const boost::json::object& parms) {
    auto c = std::make_shared<OVMarketsDetailPagerController>();
    c->parms = parms;
    return c;
  }
  boost::json::object parms;
};
