#pragma once
// A bonus card of the bonus centre, of type 0 (my bonus: the bonus of the own trading and the lots
// traded this month; its details open the explanation sheet once the rules have loaded) or 1
// (friends help: the friends' bonus and their number; its details open friends help). The
// centre's content owns it; it holds the centre weakly. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

class OVEdgeLabel;
struct OVCustomerRewardModel;
struct OVCustomerRewardRuleModel;

class OVCustomerRewardTypeCardView : public ui::View {
 public:
  static constexpr double kHeight = 200;
  static std::shared_ptr<OVCustomerRewardTypeCardView> init();

  void setViewType(uint64_t type);
  void setModel(std::shared_ptr<OVCustomerRewardModel> model);
  void setRulesModel(std::shared_ptr<OVCustomerRewardRuleModel> rules) { rulesModel = std::move(rules); }
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC = screen; }
  void p_detailAction();
  // The my-bonus explanation: the bonus, the lots of the month and the exchangeable stage.
  static ui::AttributedString myBonusExplanation(const OVCustomerRewardModel* model);

  uint64_t viewType = 0;
  std::shared_ptr<ui::Label> titleL, amountL;
  std::shared_ptr<OVEdgeLabel> quantityL;
  std::shared_ptr<ui::Button> detailB;
  std::shared_ptr<OVCustomerRewardModel> model;
  std::shared_ptr<OVCustomerRewardRuleModel> rulesModel;
  std::weak_ptr<ui::ViewController> weakSuperVC;

 private:
  void setupView();
  void fill(const std::string& amount, const std::string& figure);
};
