#pragma once
// One preset tile of the deposit amount grid: a bordered label, blue when chosen. A preset the
// server gave no dollar value for shows greyed and cannot be chosen. The grid owns its tiles.
// Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Text/AttributedString.h"

#include <memory>
#include <string>
#include <vector>

class OVApplicationTopupGridCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationTopupGridCell"; }
  // Three to a line: (short side − 90) / 3 by 56.
  static ui::Size itemSize();
  // The bold amount font, smaller where a long amount ("HK$39,000.00") would not fit the tile's
  // width on one line.
  static ui::Font amountFont(const std::string& amount);
  // One size for a set of tiles: the one the widest amount needs, so no tile stands out.
  static ui::Font amountFont(const std::vector<std::string>& amounts);

  void qrn_onInitViews() override;
  void layoutSubviews() override;

  bool selectFlag() const { return selectFlag_; }
  void setSelectFlag(bool chosen);
  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);
  const ui::AttributedString& attr() const { return attr_; }
  void setAttr(ui::AttributedString text);

  std::shared_ptr<ui::Label> textL;

 private:
  void restyle();
  bool selectFlag_ = false;
  bool disabled_ = false;
  ui::AttributedString attr_;
};
