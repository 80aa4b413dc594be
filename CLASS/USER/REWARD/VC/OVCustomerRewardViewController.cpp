#include "USER/REWARD/VC/OVCustomerRewardViewController.h"

#include "USER/REWARD/ML/OVCustomerRewardModel.h"

void OVCustomerRewardViewController::viewDidLoad() {
  setPlaceholderName("Bonus centre: $" + (model && !model->bonus.empty() ? model->bonus : std::string("0")));
  OVPlaceholderController::viewDidLoad();
}
