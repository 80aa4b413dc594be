#pragma once
// Changing the password of the signed-in user: the current password, the new one twice. Success
// ends the session on the device and leaves the stack as [root, a fresh log-in screen]. The target
// of "/app/setpwd" (behind the log-in guard); no route query sets anything. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationPwdInputView;
class OVResponse;
class TransitionButton;

class OVApplicationEditPwdController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationEditPwdController() = default;

  // Runs with every answer to the change, once the screen has handled it (after the button's
  // animation).
  std::function<void(const OVResponse&)> modifyAnswerBlock;

  const ui::ViewPtr& headView();
  const std::shared_ptr<TransitionButton>& nextButton();
  // Set each time their cells are configured.
  std::shared_ptr<OVApplicationPwdInputView> originInputView, pwdNewInputView, confirmInputView;

  static std::string reuseidentiferWithIndex(int64_t row) { return "idenfier-" + std::to_string(row); }

  void viewDidLoad() override;
  void p_onNextAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_handleModifyResponse(const OVResponse& response);

  ui::ViewPtr headView_;
  std::shared_ptr<TransitionButton> nextButton_;
};
