#pragma once
// The bonus rules page: a white card under the rules banner, with the introduction, its
// emphasised sentence, the shaded rules box and three closing paragraphs, all from the rule texts
// it was made with (read once). The rules screen owns it; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVEdgeLabel;
struct OVCustomerRewardRuleModel;

class OVCustomerRewardRulesView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerRewardRulesView> initWithRulesModel(const OVCustomerRewardRuleModel& model);

  ui::ViewPtr contentView;
  std::shared_ptr<ui::ImageView> topImageView;
  std::shared_ptr<OVEdgeLabel> topColorBgL, rulesL;
  std::shared_ptr<ui::Label> topL, bottomL;

 private:
  void buildViews(const OVCustomerRewardRuleModel& model);
};
