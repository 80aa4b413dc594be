#pragma once
// The action bar under multi-selected conversations: delete, and (when offered) remove from the
// folder and add to folders, all enabled only while something is ticked, the two titles carrying
// the count. The host keeps the count current; the bar runs the host's blocks. The host's view
// holds it; main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVAdvisoryEditOperationView : public ui::View {
 public:
  // As wide as the screen's shorter side, 54 high plus the bottom inset.
  static std::shared_ptr<OVAdvisoryEditOperationView> init() { return initWithCanRemove(true); }
  static std::shared_ptr<OVAdvisoryEditOperationView> initWithCanRemove(bool canRemove);

  bool canRemove = true;
  int64_t selectionCount = 0;
  std::shared_ptr<ui::Button> deleteButton, removeButton, addToButton;

  void setSelectionCount(int64_t count);
  void setDeleteBlock(std::function<void()> block) { deleteBlock_ = std::move(block); }
  void setRemoveBlock(std::function<void()> block) { removeBlock_ = std::move(block); }
  void setAddtoBlock(std::function<void()> block) { addtoBlock_ = std::move(block); }

  using ui::View::View;

 private:
  void p_setupViews();
  void p_fitAddTo();
  std::function<void()> deleteBlock_, removeBlock_, addtoBlock_;
};
