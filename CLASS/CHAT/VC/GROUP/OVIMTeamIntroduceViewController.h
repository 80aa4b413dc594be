#pragma once
// The editor of a group's introduction: a text view and a save button that sends the text and
// hands it back to the opener, then closes. Every role may open it; the server decides whose save
// it accepts. Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVIMTeamIntroduceViewController : public OVApplicationBaseViewController, public ui::TextViewDelegate {
 public:
  // Set by the opener ---
  int64_t groupId = 0;
  bool owner = false;
  std::string intoduce;  // the current introduction
  std::function<void(const std::string&)> introduceBlock;  // the saved text

  std::shared_ptr<ui::TextView> textView;
  std::shared_ptr<ui::Button> completeButton;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;
  void p_save();
  void textViewDidChange(ui::TextView& view) override;

 private:
  void p_setupViews();
};
