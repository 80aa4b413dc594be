#pragma once
// The live-account opening flow: binding an e-mail address, accepting the legal agreements and
// going to the first deposit, as three pages of a pager the user cannot drag, under a step
// counter and a bonus banner. Steps already done (a bound address, accepted agreements) are
// skipped when the pages are built. Every way out (back button, a quick right swipe, the
// agreements' Cancel) asks first with the quit alert, whose give-up pops the flow. Pushed with
// the bottom bar hidden by the trading-account manager and the registration-success popup;
// reads everything it needs itself. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/NAVIGATION/OVQuitSwipeScreen.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationLeverageModel;
struct OVApplicationTopupActivityInfoModel;
class OVTradeActiveAccountFlowProgressView;
class OVTradeActiveAccountFlowEmailView;
class OVTradeActiveAccountFlowProtocolView;
class OVTradeActiveAccountFlowDepositView;

class OVTradeActiveAccountFlowController : public OVQuitSwipeScreen<OVApplicationBaseViewController> {
 public:
  // After the pager is built, the skip waits this long.
  static constexpr double kSkipDelay = 0.25;

  OVTradeActiveAccountFlowController() = default;

  std::shared_ptr<OVTradeActiveAccountFlowProgressView> progressView;
  ui::ViewPtr bonusView;
  std::shared_ptr<ui::Label> bonusLabel;
  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<OVTradeActiveAccountFlowEmailView> emailView;
  std::shared_ptr<OVTradeActiveAccountFlowProtocolView> protocolView;
  std::shared_ptr<OVTradeActiveAccountFlowDepositView> depositView;
  std::shared_ptr<OVApplicationTopupActivityInfoModel> promotion;  // null until (unless) it loads
  // Set only from a successful, non-empty answer.
  std::optional<std::vector<std::shared_ptr<OVApplicationLeverageModel>>> leverages;
  std::optional<std::string> leverageText;
  ui::Point offset;

  // The banner's amount: the opening cash bonus when known, else "+$20".
  static std::string bonusBannerAmount();

  bool zud_navigationShadowImageHidden() const override { return false; }
  bool zud_titleInLeft() const override { return true; }
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Steps ---
  // Slides one page on and moves the counter with it.
  void p_nextPage();
  // A new quit alert over the flow, each time.
  void p_showQuitAlert() override;
  // The banner from the cached welcome-bonus summary, or its own amount without one.
  void p_updateBonusLabel();

 private:
  void p_setupNavigation();
  void p_setupProgessView();
  void p_setupBonusView();
  void p_request();
  void p_requestLeverage(const std::function<void()>& completion);
  void p_requestLeverageText(const std::function<void()>& completion);
  void p_requestPromotion(const std::function<void()>& completion);
  void p_setupViews();
  void p_setupScrollView();
  void p_skipDoneSteps();
};
