#pragma once
// The header of a removal section: its title, "select all" while unfolded, and the fold arrow; a
// tap anywhere else folds or unfolds too. The screen makes one per section and reads the blocks;
// main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVIMTeamDeleteMemberHeader : public ui::View {
 public:
  static std::shared_ptr<OVIMTeamDeleteMemberHeader> create(bool roundTop);
  static double viewHeight() { return 52; }

  void setTitle(const std::string& text);
  void setOpen(bool isOpen);
  const std::string& title() const { return title_; }
  bool open() const { return open_; }

  std::function<void()> block;           // fold or unfold
  std::function<void()> allSelectBlock;  // mark every member of the section
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> allSelectButton;
  std::shared_ptr<ui::Button> arrowButton;

  using ui::View::View;

 private:
  void p_setupViews(bool roundTop);
  std::string title_;
  bool open_ = false;
};
