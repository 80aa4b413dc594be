#pragma once
// A page that shows a styled rules or explanation text under a navigation title, in a label as
// wide as the screen's short side less 15 on each side, scrolling vertically when long. Pushed by
// the features that show rules; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVApplicationAttributeTextController : public OVApplicationBaseViewController {
 public:
  static std::shared_ptr<OVApplicationAttributeTextController> initWithTitle(std::string title,
                                                                             ui::AttributedString attr);
  std::string titleText;
  ui::AttributedString attr;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<ui::Label> label;

 private:
  void p_setupViews();
};
