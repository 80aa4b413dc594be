#pragma once
// One rounded tile of the leverage grid: "1: proportion", painted in the theme's main colour with
// white text when it is the account's present leverage, else in the normal colours the grid sets.
// The grid owns its tiles. Main thread only.

#include "SETTING/ML/OVApplicationLeverageModel.h"
#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <optional>
#include <string>

class OVApplicationLeverageCollectionViewCell : public ui::CollectionViewCell {
 public:
  using ui::CollectionViewCell::CollectionViewCell;
  static std::string cellID() { return "OVApplicationLeverageCollectionViewCell"; }

  const std::optional<OVApplicationLeverageModel>& model() const { return model_; }
  void setModel(std::optional<OVApplicationLeverageModel> model);
  const ui::Color& normalBackgroundColor() const { return normalBackgroundColor_; }
  void setNormalBackgroundColor(ui::Color color);
  const ui::Color& normalTextColor() const { return normalTextColor_; }
  void setNormalTextColor(ui::Color color);
  double backgroundCornerRadius() const { return backgroundCornerRadius_; }
  void setBackgroundCornerRadius(double radius);

  std::shared_ptr<ui::Label> titleL;
  ui::ViewPtr bgView;

 protected:
  void buildViews() override;

 private:
  void p_setupViews();
  bool p_showsCurrent() const { return model_ && model_->current; }

  std::optional<OVApplicationLeverageModel> model_;
  ui::Color normalBackgroundColor_;
  ui::Color normalTextColor_;
  double backgroundCornerRadius_ = 9;
};
