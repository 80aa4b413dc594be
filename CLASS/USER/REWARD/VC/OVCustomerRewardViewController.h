#pragma once
// The bonus centre: the user's bonus, its exchange into account cash, the my-bonus card with its
// explanation, the recommended tasks, the rules and (from the bar) the history. The Me tab hands
// over the summary it holds (none allowed): with one only the rules load, without one the summary
// and the rules load together, behind one loading HUD. It reloads the summary after an exchange.
// The navigation stack owns it; main thread only.

#include "USER/REWARD/VC/OVCustomerRewardScrollScreen.h"

#include <memory>

class OVCustomerRewardView;
class OVDispatchGroup;
struct OVCustomerRewardModel;
struct OVCustomerRewardRuleModel;

class OVCustomerRewardViewController : public OVCustomerRewardScrollScreen {
 public:
  void viewDidLoad() override;

  void setModel(std::shared_ptr<OVCustomerRewardModel> model);
  void setRulesModel(std::shared_ptr<OVCustomerRewardRuleModel> rules);
  // Loads the summary inside `group`; without one it hides the HUD itself (the exchange showed it).
  void requetBonusInfo(const std::shared_ptr<OVDispatchGroup>& group);

  std::shared_ptr<OVCustomerRewardModel> model;
  std::shared_ptr<OVCustomerRewardRuleModel> rulesModel;
  std::shared_ptr<OVCustomerRewardView> header;

 private:
  void p_request();
  void p_requestConfig(const std::shared_ptr<OVDispatchGroup>& group);
};
