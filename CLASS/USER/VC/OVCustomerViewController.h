#pragma once
// Stand-in for the signed-in Me tab's first screen until its feature lands: a table whose header
// is the trading-account card block, laid out again whenever the block changes card. It asks for
// the welcome-bonus summary the cards show. Main thread.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

class OVTradeAccountView;

class OVCustomerViewController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;
  const std::shared_ptr<OVTradeAccountView>& accountView() const { return accountView_; }

 private:
  std::shared_ptr<OVTradeAccountView> accountView_;
};
