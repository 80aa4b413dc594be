#pragma once
// Changing the live MT5 account's password: the current one, the new one twice, checked on the
// device and sent for the live account only. The passwords live only in the three fields and the
// one request. The target of "/app/mt5/setpwd" (behind the log-in and live-account gates). Main
// thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class OVApplicationPwdInputView;
class OVResponse;
class TransitionButton;

class OVTradeMT5PwdChangeViewController : public OVApplicationBaseTableViewController {
 public:
  OVTradeMT5PwdChangeViewController() = default;

  const ui::ViewPtr& headView();
  const std::shared_ptr<TransitionButton>& nextButton();
  // Set each time their cells are configured.
  std::shared_ptr<OVApplicationPwdInputView> originInputView, pwdNewInputView, confirmInputView;

  static std::string reuseidentiferWithIndex(int64_t row) { return "idenfier-" + std::to_string(row); }
  // 8 to 16 UTF-16 units holding at least two of: a decimal digit (any script), a lower-case and
  // an upper-case ASCII letter, and printable ASCII punctuation other than the backslash.
  static bool p_checkIsVaildPwdFormat(std::string_view password);

  void viewDidLoad() override;
  void p_onNextAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_handleChangeResponse(const OVResponse& response);

  ui::ViewPtr headView_;
  std::shared_ptr<TransitionButton> nextButton_;
};
