#pragma once
// The end of the e-mail flow: a success picture and one button, no back button. Confirm returns
// to the screen that opened the flow (the one below the first e-mail screen in the stack), or to
// the root. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>

namespace ui {
class Button;
}

class OVApplicationEmailEmailSuccessController : public OVApplicationBaseViewController {
 public:
  OVApplicationEmailEmailSuccessController() = default;
  std::shared_ptr<ui::Button> confirmButton;
  void viewDidLoad() override;
  void onConfirmAciton();
};
