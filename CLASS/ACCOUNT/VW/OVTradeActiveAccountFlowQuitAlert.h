#pragma once
// The popup with which the live-account opening flow answers every attempt to leave it: it names
// the opening cash bonus and the total welcome bonus, the steps left, and counts down a 48-hour
// window that runs from the user's registration and starts again whenever it ends. Continue,
// the close cross and a background tap only close it; give up closes it and then pops the flow.
// 315 points wide. Held by the popup list while shown; its timer holds it weakly. Main thread.

#include "ACCOUNT/VW/OVQuitCardPopup.h"
#include "ACCOUNT/VW/OVRegistrationCountdown.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVEdgeLabel;

namespace foundation {
class Timer;
}

class OVTradeActiveAccountFlowQuitAlert : public OVQuitCardPopup {
 public:
  static constexpr int64_t kWindowSeconds = kRegistrationWindowSeconds;
  static constexpr const char* kRegisterSuccessTimeKey = kRegistrationTimeKey;

  ~OVTradeActiveAccountFlowQuitAlert() override;

  std::shared_ptr<OVEdgeLabel> countDownLabel;

  void setupViews() override;

  // The one-second tick, made parked on first use.
  const std::shared_ptr<foundation::Timer>& timer();
  int64_t count() const { return count_; }
  void setCount(int64_t count) { count_ = count; }
  void p_handleTimer();

  // Inputs ---
  // "$" and the amount without trailing zeros ("$0" when unknown).
  static std::string openingAmount();
  static std::string totalAmount();
  // 4 minus the flow's step when the flow is on top, else 3.
  static int64_t stepsLeft();
  // The seconds left of the window that runs from `registered` (seconds since 1970).
  static int64_t countFromRegistration(double registered, double now);
  // The stored registration time of the signed-in user, text or number alike.
  static std::optional<double> registrationTime();

 private:
  void p_updateCountDownText(const std::string& clock);

  std::shared_ptr<foundation::Timer> timer_;
  int64_t count_ = 0;
};
