#pragma once
// The search field row at the top of a list: a rounded field with a magnifier. Editable, it
// reports every edit, a tap and the return key through its blocks; not editable, a tap only runs
// the begin block (the all-chats list opens the chat search with it). The list holds it; main
// thread.

#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVAdvisorySearchView : public ui::View, public ui::TextFieldDelegate {
 public:
  static constexpr double kHeight = 57;
  static std::shared_ptr<OVAdvisorySearchView> init();

  std::shared_ptr<ui::TextField> field;
  std::function<void(const std::string&)> block;
  std::function<void()> beginEditBlock;
  bool canEdit = true;
  void setReturnBlock(std::function<void()> b) { returnBlock_ = std::move(b); }

  // The field keeps its margins at any width the list gives the row.
  void layoutSubviews() override;
  bool textFieldShouldBeginEditing(ui::TextField&) override;
  bool textFieldShouldReturn(ui::TextField&) override;

  using ui::View::View;

 private:
  void p_setupViews();
  std::function<void()> returnBlock_;
};
