#pragma once
// The header of a member-list section: a title on a card whose upper corners are rounded in the
// first section. Built once per section by the list; main thread.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVIMTeamMemberListSectionHeader : public ui::View {
 public:
  static std::shared_ptr<OVIMTeamMemberListSectionHeader> initWithTitle(const std::string& title, bool isTop);
  static double heightWithIsTop(bool isTop) { return isTop ? 41 : 36; }

  std::string title;
  bool isTop = false;
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel;

  using ui::View::View;
};
