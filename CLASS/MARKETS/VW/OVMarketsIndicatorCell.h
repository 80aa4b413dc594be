#pragma once
// One row of the indicator settings screen's left list: the indicator's code, on a tinted
// background while it is the selected indicator. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVMarketsIndicatorCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsIndicatorCell)
  static double rowHeight() { return 42; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;

  bool selectFlag() const { return selectFlag_; }
  void setSelectFlag(bool flag);
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  std::shared_ptr<ui::Label> titleL;

 private:
  bool selectFlag_ = false;
  std::string text_;
};
