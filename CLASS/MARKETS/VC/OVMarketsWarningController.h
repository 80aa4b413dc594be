#pragma once
// Stand-in for the price alerts of one symbol until that screen lands: it only shows which symbol
// it was opened for. Created with its quote model set, then pushed. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>

struct OVMarketsSymbolModel;

class OVMarketsWarningController : public OVApplicationBaseViewController {
 public:
  void viewDidLoad() override;
  std::shared_ptr<OVMarketsSymbolModel> model;
};
