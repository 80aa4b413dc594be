#pragma once
// The promotion strip of the first-deposit amount row: a badge with the promotion's bonus tag and,
// beside it, the cash back and cash bonus the chosen tier earns, as the server wrote them. Owned
// by its row. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

struct OVInitialTopupNoviceRechargeModel;

class OVApplicationTopupFirstDepositCashBackView : public ui::View {
 public:
  // Short side − 60 by 21.
  static std::shared_ptr<OVApplicationTopupFirstDepositCashBackView> init();
  OVApplicationTopupFirstDepositCashBackView();

  // The badge shows exactly the tag; an empty badge without one.
  void setBonusTag(const std::optional<std::string>& tag);
  const std::optional<std::string>& bonusTag() const { return bonusTag_; }
  // Rebuilds the rewards text when a tier is given.
  void setModel(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& model() const { return model_; }

  std::shared_ptr<ui::ImageView> bgImageV;
  std::shared_ptr<ui::Label> firstDepositL, cashBackL;

 private:
  void buildViews();
  std::optional<std::string> bonusTag_;
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model_;
};
