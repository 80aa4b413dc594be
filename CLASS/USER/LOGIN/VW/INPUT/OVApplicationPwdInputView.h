#pragma once
// The password row: a plain form row whose field hides its text, with a toggle that shows or
// hides the password (selected: shown) and the platform's clear button while editing. Made by
// OVApplicationNomalInputView::create<OVApplicationPwdInputView>(). Main thread only.

#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

class OVApplicationPwdInputView : public OVApplicationNomalInputView {
 public:
  void onInitView() override;
  const std::shared_ptr<ui::Button>& visibleButton() const { return visibleButton_; }
  // The toggle's action.
  void p_onChangePwdVisable(ui::Button& button);

 private:
  std::shared_ptr<ui::Button> visibleButton_;
};
