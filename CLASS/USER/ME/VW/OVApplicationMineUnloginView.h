#pragma once
// The header of the logged-out Me tab: a picture with a title and a short text, a card of five
// selling points, and the log-in and register buttons; a settings button sits in the corner.
// Every element of the vertical chain has a fixed height, so the header is 598 points plus the
// extra top inset high, whatever its texts. The screen wires the buttons. Main thread only.

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <vector>

class OVApplicationMineUnloginItemView;

class OVApplicationMineUnloginView : public ui::View {
 public:
  static constexpr double kItemHeight = 58;
  static constexpr int kItemCount = 5;

  static std::shared_ptr<OVApplicationMineUnloginView> create();
  // 598 plus the extra top inset.
  static double headerHeight();

  const std::shared_ptr<ui::ImageView>& backgroudImageView() const { return backgroudImageView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
  const std::shared_ptr<ui::Button>& registerButton() const { return registerButton_; }
  const ui::ViewPtr& container() const { return container_; }
  const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
  const std::vector<std::shared_ptr<OVApplicationMineUnloginItemView>>& items() const { return items_; }
  // Ends both buttons `width` points short of the right edge (0: their own 25-point margin), for a
  // screen whose floating tab stands beside them.
  void setButtonsRightClearance(double width);

 private:
  void p_setupViews();

  std::shared_ptr<ui::ImageView> backgroudImageView_;
  std::shared_ptr<ui::Label> titleLabel_, descriptionLabel_;
  std::shared_ptr<ui::Button> loginButton_, registerButton_;
  std::shared_ptr<ui::ConstraintGroup> loginRight_, registerRight_;
  ui::ViewPtr container_;
  std::shared_ptr<ui::Button> settingButton_;
  std::vector<std::shared_ptr<OVApplicationMineUnloginItemView>> items_;
};
