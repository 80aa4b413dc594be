#pragma once
// What the payee form and the payee summary share around their list: the header band behind
// everything, an own navigation bar (white title, back pops the screen) under the status bar, the
// Confirm button at the bottom, and the list between them, inset from the sides. Built once in the
// screen's set-up; the screen owns the views. Main thread only.

#include <functional>
#include <memory>
#include <string>

class OVApplicationBaseTableViewController;
class OVNavigationBar;
namespace ui {
class Button;
}

struct OVWithdrawPayeeScreenFrame {
  std::shared_ptr<OVNavigationBar> navigationBar;
  std::shared_ptr<ui::Button> confirmButton;
};

OVWithdrawPayeeScreenFrame ov_buildWithdrawPayeeScreenFrame(OVApplicationBaseTableViewController& screen,
                                                           const std::string& title, double listInset,
                                                           std::function<void()> onConfirm);
