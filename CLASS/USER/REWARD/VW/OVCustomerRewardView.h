#pragma once
// The content of the bonus centre, one tall view: the blue band with the available and received
// bonus, the rules button, the exchange card, the my-bonus card (the friends-help card is built
// hidden), and the recommended tasks. The centre owns it; it holds the centre weakly. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVCustomerRewardCardView;
class OVCustomerRewardTaskView;
class OVCustomerRewardTypeCardView;
class OVCustomerRewardViewController;
struct OVCustomerRewardModel;
struct OVCustomerRewardRuleModel;

class OVCustomerRewardView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerRewardView> init();

  void setModel(std::shared_ptr<OVCustomerRewardModel> model);
  void setRulesModel(std::shared_ptr<OVCustomerRewardRuleModel> rules);
  void setWeakSuperVC(const std::shared_ptr<OVCustomerRewardViewController>& screen);
  void p_ruleAction();

  std::shared_ptr<ui::Label> ownedL, receivedL;
  std::shared_ptr<ui::Button> rulesB;
  std::shared_ptr<OVCustomerRewardCardView> cardView;
  std::shared_ptr<OVCustomerRewardTypeCardView> mygotView, firendsHelpView;
  std::shared_ptr<OVCustomerRewardTaskView> taskView;
  std::shared_ptr<OVCustomerRewardModel> model;
  std::shared_ptr<OVCustomerRewardRuleModel> rulesModel;
  std::weak_ptr<OVCustomerRewardViewController> weakSuperVC;

 private:
  void setupView();
  // "$ " and the amount over the caption; before any summary the amount reads "0.00".
  static ui::AttributedString amountText(const std::string& amount, const std::string& captionKey);
};
