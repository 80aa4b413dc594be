#pragma once
// The feedback screen: the feedback form scrolling as the header of an empty table. Reached at
// "/app/feedback" and from the Me tab; a successful send pops it. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"

#include <memory>

class OVApplicationFeedbackView;
namespace ui {
class TableView;
}

class OVApplicationFeedbackController : public OVApplicationBaseViewController {
 public:
  void viewDidLoad() override;

  std::shared_ptr<OVApplicationFeedbackView> feedbackView;
  std::shared_ptr<ui::TableView> tableView;

 private:
  void p_setupViews();
};
