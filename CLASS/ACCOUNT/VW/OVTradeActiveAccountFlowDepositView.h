#pragma once
// Page 3, the last page, of the live-account opening flow: the deposit title, the tip for
// completing the live account with its two amounts in the brand colour, and one button that
// opens the deposit route (through its guards) from the screen on top. Reports nothing back: the
// flow stays under the deposit screen. Owned by the flow; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVTradeActiveAccountFlowDepositView : public ui::View {
 public:
  static std::shared_ptr<OVTradeActiveAccountFlowDepositView> create();
  OVTradeActiveAccountFlowDepositView() = default;
  OVTradeActiveAccountFlowDepositView(const OVTradeActiveAccountFlowDepositView&) = delete;
  OVTradeActiveAccountFlowDepositView& operator=(const OVTradeActiveAccountFlowDepositView&) = delete;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::Button> nextButton;

  // The two highlighted amounts of the tip.
  static constexpr const char* kBonusAmount = "$20";
  static constexpr const char* kDepositAmount = "$2,000";

  // Opens "/account/recharge" from the screen on top.
  void p_nextAction();

 private:
  void p_setupViews();
};
