#pragma once
// The round choice button of the alert editor: a ring with a dot and a title. The buttons that
// share a parent view act as one radio group: a tap selects this one, clears the others and then
// runs `block`; a tap on the selected one does nothing. Owned by its parent; main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVMarketsWarningAddGridView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsWarningAddGridView> viewWithTitle(const std::string& title, bool selected,
                                                                    std::function<void()> selectBlock);
  void initWithTitle(const std::string& title, bool selected, std::function<void()> selectBlock);

  // Recolours the ring and the dot; never runs the block.
  void setSelectFlag(bool selectFlag);
  bool selectFlag() const { return selectFlag_; }
  // What a tap does.
  void tap();

  std::string title;
  std::function<void()> block;
  ui::ViewPtr outCircle;
  ui::ViewPtr inCircle;
  std::shared_ptr<ui::Label> titleLabel;

 private:
  bool selectFlag_ = false;
};
