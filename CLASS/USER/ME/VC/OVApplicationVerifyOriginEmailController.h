#pragma once
// The first step of replacing a bound e-mail address: a code sent to the address bound now, which
// the server checks; then the edit screen follows with that code. Reads the address from the
// session each time. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <functional>
#include <memory>

class OVApplicationSMSCodeInputView;
class OVResponse;
class TransitionButton;

class OVApplicationVerifyOriginEmailController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationVerifyOriginEmailController() = default;

  std::function<void(const OVResponse&)> verifyAnswerBlock;

  const ui::ViewPtr& headView();
  const ui::ViewPtr& footView();
  const std::shared_ptr<TransitionButton>& nextButton();
  const std::shared_ptr<OVApplicationSMSCodeInputView>& smsCodeInputView();

  void viewDidLoad() override;
  void p_onNextAction();
  void p_onHelpAction();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  ui::ViewPtr headView_, footView_;
  std::shared_ptr<TransitionButton> nextButton_;
  std::shared_ptr<OVApplicationSMSCodeInputView> smsCodeInputView_;
  ui::TableViewCellPtr cell_;
};
