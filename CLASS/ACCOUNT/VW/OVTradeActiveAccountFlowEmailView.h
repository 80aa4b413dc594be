#pragma once
// Page 1 of the live-account opening flow: the user types an e-mail address (with domain
// suggestions), has a code sent to it, types the code and taps Next; the address is bound to the
// account on the server and, on success, `block` moves the flow on. After a code went out a tip
// in a speech bubble says where to look for the mail. Errors stay on the page. Owned by the flow;
// main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationEmailTipView;
class OVApplicationNomalInputView;
class OVApplicationSMSCodeInputView;
class OVEdgeLabel;

class OVTradeActiveAccountFlowEmailView : public ui::View {
 public:
  static std::shared_ptr<OVTradeActiveAccountFlowEmailView> create();
  OVTradeActiveAccountFlowEmailView() = default;
  OVTradeActiveAccountFlowEmailView(const OVTradeActiveAccountFlowEmailView&) = delete;
  OVTradeActiveAccountFlowEmailView& operator=(const OVTradeActiveAccountFlowEmailView&) = delete;

  // Called once the server has bound the address (code 200), never otherwise.
  std::function<void()> block;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVApplicationNomalInputView> emailInputView;
  std::shared_ptr<OVApplicationSMSCodeInputView> codeInputView;
  std::shared_ptr<OVEdgeLabel> tipLabel;
  std::shared_ptr<ui::ImageView> bubbleImageView;
  std::shared_ptr<ui::Button> nextButton;
  std::shared_ptr<ui::Button> serviceButton;
  std::shared_ptr<OVApplicationEmailTipView> emailTipView;

  // Next is enabled exactly when both rows hold text.
  void p_handleNextButtonStatus();
  // Checks the address and the code, then binds the address.
  void p_nextAction();

 private:
  void p_setupViews();
  void p_emailChanged(const std::string& text);
  void p_suggestionChosen(const std::string& address);
};
