#pragma once
// The body of the code-entry page: what to do, where the code went (the signed-in user's number,
// masked), the resend button with its countdown and four code boxes. The countdown starts at once
// (59 ... 00, then the button is free again) and again after each resend; the timer holds the
// view weakly and ends with it. Made by create(); main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVCodeBoxInputView;
namespace foundation {
class Timer;
}

class OVApplicationCommonCodeView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationCommonCodeView> create();
  OVApplicationCommonCodeView() = default;
  ~OVApplicationCommonCodeView() override;
  OVApplicationCommonCodeView(const OVApplicationCommonCodeView&) = delete;
  OVApplicationCommonCodeView& operator=(const OVApplicationCommonCodeView&) = delete;

  std::shared_ptr<ui::Label> titleLabel, descLabel, phoneLabel;
  std::shared_ptr<ui::Button> codeButton;
  std::shared_ptr<OVCodeBoxInputView> codeView;
  int64_t count() const { return count_; }
  // Run when the user taps the free resend button.
  std::function<void()> resendBlock;

  // A new code went out: the button is taken and the countdown starts again from 60.
  void requestCodeCompletion();
  void p_tick();

 private:
  void p_setupViews();
  void p_setupTimer();

  std::shared_ptr<foundation::Timer> timer_;
  int64_t count_ = 60;
};
