#pragma once
// Page 3, the last page, of the live-account opening flow: the deposit title, the tip for
// completing the live account with its two amounts in the brand colour (the deposit promotion's
// top tier, as the deposit screen offers it; no tip before the promotion is known), and one button
// that opens the deposit route (through its guards) from the screen on top. Reports nothing back:
// the flow stays under the deposit screen. Owned by the flow; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

struct OVApplicationTopupActivityInfoModel;

class OVTradeActiveAccountFlowDepositView : public ui::View {
 public:
  static std::shared_ptr<OVTradeActiveAccountFlowDepositView> create();
  OVTradeActiveAccountFlowDepositView() = default;
  OVTradeActiveAccountFlowDepositView(const OVTradeActiveAccountFlowDepositView&) = delete;
  OVTradeActiveAccountFlowDepositView& operator=(const OVTradeActiveAccountFlowDepositView&) = delete;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::Button> nextButton;

  // Writes the tip from the promotion's top tier: its cash bonus and its amount. Without a tier the
  // tip is left out.
  void setPromotion(const std::shared_ptr<OVApplicationTopupActivityInfoModel>& promotion);

  // Opens "/account/recharge" from the screen on top.
  void p_nextAction();

 private:
  void p_setupViews();
};
