#pragma once
// One folder tab: title and image in a stack placed as the model's image type says, then a gap
// and the number badge when the count is not 0. Images are loaded only when they change. A long
// press runs the model's block with the cell. Main thread only.

#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCellModel.h"
#include "UIKit/Layout/StackView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PagingTitleBar.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ConstraintGroup;
}

class OVAdvisoryCategoryTitleCell : public ui::PagingTitleCell {
 public:
  OVAdvisoryCategoryTitleCell();
  void reloadData(const std::shared_ptr<ui::PagingTitleCellModel>& model) override;
  void prepareForReuse() override;

  std::optional<std::string> currentImageInfo;
  std::optional<std::string> currentImageName;
  std::optional<std::string> currentImageURL;
  std::shared_ptr<ui::StackView> stackView;
  std::shared_ptr<ui::ConstraintGroup> imageViewWidthConstraint;
  std::shared_ptr<ui::ConstraintGroup> imageViewHeightConstraint;
  std::shared_ptr<ui::ConstraintGroup> numberHeightConstraint;
  std::shared_ptr<ui::ConstraintGroup> numberWidthConstraint;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> numberLabel;
  std::shared_ptr<ui::View> numberSpaceView;

 private:
  void arrange(const OVAdvisoryCategoryTitleCellModel& model);
  void loadImage(const OVAdvisoryCategoryTitleCellModel& model);
  void drawBadge(const OVAdvisoryCategoryTitleCellModel& model);
  bool set_ = false;
};
