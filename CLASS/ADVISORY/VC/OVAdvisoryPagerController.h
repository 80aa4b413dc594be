#pragma once
// Stand-in for the message centre until the inbox lands: the page under its route with the
// navigation bar's more button, whose menu offers what is built of it (starting a group chat,
// when the chat identity may). Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>

class OVApplicationOptionsView;

class OVAdvisoryPagerController : public OVApplicationBaseViewController {
 public:
  void viewDidLoad() override;
  // Shows the more menu, built anew each time so that it follows the identity's permissions.
  void p_moreAction();
  const std::shared_ptr<OVApplicationOptionsView>& menuView() const { return menuView_; }

 private:
  std::shared_ptr<OVApplicationOptionsView> menuView_;
};
