#pragma once
// The SMS-code row of the payee forms and the account deletion: the user asks for a code sent to
// the signed-in account's own number and types it in. Send stays off from the tap until the
// answer; a code sent starts a 60-second countdown ("59 s" at once ... "0 s", then Resend), a
// refusal shows the server's message. The host reads `code`, and flags a missing one with
// shakeAndShowBottomRedLine (the line stays red). The countdown's timer and the request's answer
// hold the row weakly; a released row stops its timer. The table owns the row; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/TextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TransitionButton;
namespace foundation {
class Timer;
}
namespace ui {
class Label;
}

class OVApplicationWithdrawZotaFillCodeTableViewCell : public OVApplicationBaseTableViewCell,
                                                       public ui::TextFieldDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawZotaFillCodeTableViewCell)
  static constexpr int64_t kCountdownSeconds = 60;
  ~OVApplicationWithdrawZotaFillCodeTableViewCell() override;

  void qrn_onInitViews() override;
  void shakeAndShowBottomRedLine();

  // What the host reads and sets ---
  const std::string& code() const { return code_; }
  std::function<void()> valueChangedBlock;

  // Sending and counting ---
  void p_sendAction();
  void p_startTimer();
  void p_stopTimer();
  void p_onTimer();
  const std::shared_ptr<foundation::Timer>& timer() const { return timer_; }
  int64_t count() const { return count_; }

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<TransitionButton> sendButton;
  std::shared_ptr<ui::View> bottomLine;

 private:
  void fieldValueChanged();
  void p_setButtonWidth(double width);

  std::string code_;
  std::shared_ptr<foundation::Timer> timer_;
  int64_t count_ = 0;
};
