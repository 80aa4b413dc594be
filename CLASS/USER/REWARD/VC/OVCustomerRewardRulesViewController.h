#pragma once
// The bonus rules: the rule texts of front configuration 104 on one illustrated page over a blue
// gradient, under the reward bar titled "Bonus_Rules" without the history button. The opener
// sets `rulesModel` before pushing it. The navigation stack owns it; main thread only.

#include "USER/REWARD/VC/OVCustomerRewardScrollScreen.h"

#include <memory>

struct OVCustomerRewardRuleModel;
class OVCustomerRewardRulesView;

class OVCustomerRewardRulesViewController : public OVCustomerRewardScrollScreen {
 public:
  void viewDidLoad() override;

  std::shared_ptr<OVCustomerRewardRuleModel> rulesModel;
  std::shared_ptr<OVCustomerRewardRulesView> rulesView;
};
