#pragma once
// One parameter row of the indicator settings screen: the parameter's label, a value field, a
// slider between the bounds and the two bound labels on a white card. Every change of the field
// or the slider stores the new whole value as the parameter's pending edit; values beyond a bound
// store the bound, text that is not digits stores the default. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/TextField.h"

#include <memory>
#include <string>

class KLineIndicators;
class KLineIndicatorsItems;
namespace ui {
class Label;
class Slider;
}

class OVMarketsIndicatorSettingCell : public OVApplicationBaseTableViewCell, public ui::TextFieldDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsIndicatorSettingCell)
  static double rowHeight() { return 100; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void qrn_onLayoutSuviews() override;

  std::shared_ptr<KLineIndicators> indicator;
  const std::shared_ptr<KLineIndicatorsItems>& item() const { return item_; }
  void setItem(std::shared_ptr<KLineIndicatorsItems> item);

  std::shared_ptr<ui::Label> titleL, minL, maxL;
  std::shared_ptr<ui::TextField> textfield;
  std::shared_ptr<ui::Slider> slider;
  std::string title, current, min, max, defaulT;

  void p_onTextFieldEditingChanged(ui::TextField& field);
  void textFieldDidEndEditing(ui::TextField& field) override;
  void p_onSliderValueChanged(ui::Slider& slider);
  // The slider's value, cut to a whole number, becomes the pending edit.
  void save();

 private:
  std::shared_ptr<KLineIndicatorsItems> item_;
};
