#pragma once
// The header above the search history chips: its title and the delete button, inside the same
// 15-point margins as the chips. Main thread only.

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

class OVIMSearchHistoryHeader : public ui::CollectionReusableView {
 public:
  using ui::CollectionReusableView::CollectionReusableView;
  static std::string viewID() { return "OVIMSearchHistoryHeader"; }
  static double viewHeight() { return 42; }

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> deleteButton;
  std::function<void()> deleteBlock;

  // With no history the heading says what will gather here instead, and there is nothing to delete.
  void setHistoryEmpty(bool empty);

 protected:
  void buildViews() override;
};
