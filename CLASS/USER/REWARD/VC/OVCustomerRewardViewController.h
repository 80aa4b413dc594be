#pragma once
// Stand-in for the bonus centre until its feature lands: it shows the available bonus of the
// summary it was handed (none allowed). Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

struct OVCustomerRewardModel;

class OVCustomerRewardViewController : public OVPlaceholderController {
 public:
  OVCustomerRewardViewController() : OVPlaceholderController("Bonus centre") {}
  std::shared_ptr<OVCustomerRewardModel> model;
  void viewDidLoad() override;
};
