#pragma once
// Stand-in for the profile page until the Me tab's profile lands: the nickname and e-mail rows of
// the signed-in user, which open the nickname screen and the e-mail flow (the edit screen when no
// address is bound, else the verification of the bound one). Redraws on every user-record
// change. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>

namespace ui {
class Button;
}

class OVCustomerInfoViewController : public OVApplicationBaseViewController {
 public:
  OVCustomerInfoViewController() = default;
  std::shared_ptr<ui::Button> nicknameRow, emailRow;

  void viewDidLoad() override;
  void openNickname();
  void openEmail();

 private:
  void reloadRows();
};
