#pragma once
// Binding or replacing the e-mail address: the new address and the code sent to it. `location`
// says where the flow began (0 profile or notification settings, 1 after the old address was
// verified, with its code, 2 the account opening, 3 the analysis subscription) and so the titles
// and the step after a saved address. Made only in code (no route sets `location` or `oldCode`).
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVApplicationNomalInputView;
class OVApplicationSMSCodeInputView;
class OVResponse;
class TransitionButton;
namespace ui {
class Button;
}

class OVApplicationEmailEditController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationEmailEditController() = default;
  static std::shared_ptr<OVApplicationEmailEditController> initWithLocation(int64_t location,
                                                                            std::optional<std::string> code = {});

  const int64_t& location() const { return location_; }
  const std::optional<std::string>& oldCode() const { return oldCode_; }
  // Runs with every answer to the save, once the screen has handled it.
  std::function<void(const OVResponse&)> saveAnswerBlock;

  const ui::ViewPtr& headView();
  const std::shared_ptr<OVApplicationNomalInputView>& emailInputView();
  const std::shared_ptr<OVApplicationSMSCodeInputView>& codeInputView();
  const std::shared_ptr<TransitionButton>& nextButton();
  const std::shared_ptr<ui::Button>& needHelpButton();

  // The head title key of the location ("" above 3).
  std::string headViewTitle() const;

  void viewDidLoad() override;
  void p_onNextAction();
  void p_onNeedHelpAction();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_afterSaved();

  ui::ViewPtr headView_;
  std::shared_ptr<OVApplicationNomalInputView> emailInputView_;
  std::shared_ptr<OVApplicationSMSCodeInputView> codeInputView_;
  std::shared_ptr<TransitionButton> nextButton_;
  std::shared_ptr<ui::Button> needHelpButton_;
  ui::TableViewCellPtr cells_[2];
  std::optional<std::string> oldCode_;
  int64_t location_ = 0;
};
