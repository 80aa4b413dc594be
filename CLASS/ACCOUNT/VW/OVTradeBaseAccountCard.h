#pragma once
// The base of every trading-account card of the Me tab: the build hook, the theme background and
// the opening-bonus countdown, a 48-hour cycle counted from the user's registration that starts
// again at 48:00:00 after 00:00:00. Cards are made with create<T>(), which builds them completely.
// Main thread only.

#include "ACCOUNT/VW/OVRegistrationCountdown.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation {
class Timer;
}
class OVEdgeLabel;

// What the card block asks of a card: nothing beyond being a view.
class OVTradeCardProtocol {
 public:
  virtual ~OVTradeCardProtocol() = default;
};

class OVTradeBaseAccountCard : public ui::View, public OVTradeCardProtocol {
 public:
  static constexpr int64_t kCycleSeconds = kRegistrationWindowSeconds;

  // Creation ---
  template <class T>
  static std::shared_ptr<T> create() {
    auto card = std::make_shared<T>();
    static_cast<OVTradeBaseAccountCard&>(*card).onInitView();
    return card;
  }
  OVTradeBaseAccountCard() = default;
  ~OVTradeBaseAccountCard() override;

  // Countdown ---
  // Made on first use, parked: making it starts nothing.
  const std::shared_ptr<foundation::Timer>& timer();
  int64_t count() const { return count_; }
  void setCount(int64_t count) { count_ = count; }
  // Takes the count from the stored registration time and fires the timer at once.
  void startTimer();
  // One tick: down by one, and the full cycle again after zero.
  virtual void handleTimer();

  // The seconds left of the cycle for a registration `registered` seconds since 1970 at `now`.
  static int64_t countFromRegistration(double registered, double now);
  // The countdown line with the live-opening cash bonus; the countdown in FF902A.
  static ui::AttributedString countdownLineWithCount(int64_t count);
  // The padded blue tip label every card puts under its picture.
  static std::shared_ptr<OVEdgeLabel> tipLabel(const std::string& text);

 protected:
  // The build hook; overrides call the base first.
  virtual void onInitView();
  // The shorter side of the main screen.
  static double shortSide();

 private:
  std::shared_ptr<foundation::Timer> timer_;
  int64_t count_ = 0;
};
