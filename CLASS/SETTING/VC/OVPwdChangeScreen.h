#pragma once
// What the two password-change screens share: a table of three password rows (the current one,
// the new one, the new one again) under a head of title and rule, the save button at the foot, the
// check of the repeated password, and how a refused change is shown. A screen gives its head, its
// rows' limits and placeholders, its checks of the new password, its request and what success
// does. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVApplicationPwdInputView;
class TransitionButton;

class OVPwdChangeScreen : public OVApplicationBaseTableViewController {
 public:
  const ui::ViewPtr& headView();
  const std::shared_ptr<TransitionButton>& nextButton();
  // Set each time their cells are configured.
  std::shared_ptr<OVApplicationPwdInputView> originInputView, pwdNewInputView, confirmInputView;

  static std::string reuseidentiferWithIndex(int64_t row) { return "idenfier-" + std::to_string(row); }

  void viewDidLoad() override;
  // The save button's tap: the screen's checks, then its request.
  virtual void p_onNextAction() = 0;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 protected:
  // One row's own settings: its length limit (0: none), its placeholder text and its title's key.
  struct Row {
    int64_t limit;
    std::string placeholder;
    const char* titleKey;
  };
  OVPwdChangeScreen(const char* titleKey, const char* ruleKey) : titleKey_(titleKey), ruleKey_(ruleKey) {}
  virtual Row rowAt(int64_t row) const = 0;

  // The repeated password: empty, or not `fresh`, warns under its field and answers false.
  bool p_confirmationMatches(const std::string& fresh);
  // A change the back end refused with `code`: 500 ends the button as failed; otherwise the field
  // it names (604 the current password, else the new one) shakes and the button ends. `show` runs
  // once the button has ended.
  void p_showRefusal(int64_t code, std::function<void()> show);

 private:
  const char* titleKey_;
  const char* ruleKey_;
  ui::ViewPtr headView_;
  std::shared_ptr<TransitionButton> nextButton_;
};
