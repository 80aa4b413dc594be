#pragma once
// The selectable card of one promotion tier: its amount, the cash bonus and cash back it earns,
// how many chose it, and a checkbox. A tap reports itself through `selectBlock`; the header, not
// the card, decides which card is selected. Owned by the promotion header; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

struct OVInitialTopupNoviceRechargeModel;

class OVInitialTopupStarterCreditView : public ui::View {
 public:
  static std::shared_ptr<OVInitialTopupStarterCreditView> init();

  void setModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& model() const { return model_; }
  void setSelected(bool selected);
  bool selected() const { return selected_; }
  std::function<void()> selectBlock;
  void p_tapAction();

  std::shared_ptr<ui::Label> amountL, cashL, cashbackL, chooseL;
  std::shared_ptr<ui::ImageView> selectedImageV;

 protected:
  void layoutSubviews() override;

 private:
  void p_setupViews();
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> model_;
  bool selected_ = false;
};
