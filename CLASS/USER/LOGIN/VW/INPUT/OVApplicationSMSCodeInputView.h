#pragma once
// The verification-code row: a plain form row whose field carries a send button. The owner says
// where the code goes (a phone number in the region-phone form, or an e-mail address); the
// button asks the server to send it and then counts down 59 s ... 1 s before it may be pressed
// again. A phone destination whose number is missing or too short, and an address without "@",
// are refused on the destination's row and nothing is sent. The countdown follows the timer's
// ticks; the timer and the request's answer hold the row weakly. Main thread only.

#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace foundation {
class Timer;
}

class OVApplicationSMSCodeInputView : public OVApplicationNomalInputView {
 public:
  void onInitView() override;
  // A phone-type row (type YES) outside the live-account opening flow.
  static std::shared_ptr<OVApplicationSMSCodeInputView> create(const ui::Rect& frame = {}) {
    return createWithType(frame, true, false);
  }
  static std::shared_ptr<OVApplicationSMSCodeInputView> createWithType(const ui::Rect& frame, bool type,
                                                                       bool openAccountFlow = false);
  ~OVApplicationSMSCodeInputView() override;

  const std::shared_ptr<ui::Button>& sendCodeButton() const { return sendCodeButton_; }
  int64_t currentTime() const { return currentTime_; }
  const std::optional<std::string>& dest() const { return dest_; }
  // Yes: a phone number ("PHONE"); no: an e-mail address ("EMAIL").
  bool type() const { return type_; }
  bool isInOpenAccountFlow() const { return isInOpenAccountFlow_; }

  void updateDest(const std::optional<std::string>& dest, bool type) {
    dest_ = dest;
    type_ = type;
  }
  // Where warnings about the destination go (this row when unset).
  void setDestInputView(const std::shared_ptr<OVApplicationNomalInputView>& row) { destInputView_ = row; }
  void setSendCodeSuccessBlock(std::function<void()> block) { sendCodeSuccessBlock_ = std::move(block); }

  // Countdown ---
  // Starts afresh at 60 and ticks at once (59 s).
  void startTimer();
  // Only stops and drops the timer; the button stays as it is.
  void stopTimer();
  bool isCounting() const { return timer_ != nullptr; }

  void p_sendCodeAction(ui::Button& button);
  void p_handleTimer();
  void p_showCodeTip();

 private:
  // The row that shows a warning about the destination.
  std::shared_ptr<OVApplicationNomalInputView> warningRow();
  // Why the destination is refused on the device, or nothing.
  std::optional<std::string> destRefusal() const;

  std::shared_ptr<ui::Button> sendCodeButton_;
  std::shared_ptr<foundation::Timer> timer_;
  int64_t currentTime_ = 0;
  std::optional<std::string> dest_;
  bool type_ = true;
  bool isInOpenAccountFlow_ = false;
  std::weak_ptr<OVApplicationNomalInputView> destInputView_;
  std::function<void()> sendCodeSuccessBlock_;
};
