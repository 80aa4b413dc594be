#pragma once
// The bar under the promotion page's list: the chosen amount in dollars with its cash bonus and
// cash back, and the Deposit button. It shows the figures the page computed into `model` and
// computes nothing. Owned by the page; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

struct OVInitialTopupNoviceRechargeModel;

class OVInitialTopupBottomView : public ui::View {
 public:
  static std::shared_ptr<OVInitialTopupBottomView> init();

  // None leaves the shown texts as they are.
  void setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& model() const { return model_; }
  void handleDepositButtonEnabled(bool enabled);
  std::function<void()> depositBlock;

  std::shared_ptr<ui::Label> amountL, cashL, cashBackL;
  std::shared_ptr<ui::Button> depositB;

 protected:
  void layoutSubviews() override;

 private:
  // The smallest scale a figure shrinks to before the bar gives it another line.
  static constexpr double kFloor = 0.8;
  void p_setupViews();
  void handle();
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model_;
};
