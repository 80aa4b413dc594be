#pragma once
// The page on which the signed-in user types the four-digit SMS code that confirms another
// feature's sensitive action. The caller sets `type` (0 account deletion, 1 another account
// manager; others leave both texts empty) and `submitBlock`, which receives the code; the page
// itself neither pops nor clears. Pushed by its caller; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVApplicationCommonCodeView;
namespace ui {
class Button;
}

class OVApplicationCommonCodeController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationCommonCodeController() = default;

  std::shared_ptr<OVApplicationCommonCodeView> codeView;
  std::shared_ptr<ui::Button> submitButton;
  uint64_t type = 0;
  std::function<void(const std::string&)> submitBlock;

  void viewDidLoad() override;
  void p_resend();
  void p_writeOffAction();

 private:
  void p_setupViews();
};
