#pragma once
// One line of the receiving account on the remittance order screen: its title, its value (two
// lines at most, shrinking to fit) and a copy button that puts the value on the pasteboard. The
// receiver card's inner list owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}

class OVTransferReveiverInfoItemCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTransferReveiverInfoItemCell)
  static double rowHeight() { return 50; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setTitle(const std::string& title);
  void setValue(const std::string& value);
  const std::string& title() const { return title_; }
  const std::string& value() const { return value_; }

  // Copies the value; the success message only when there was one to copy.
  void p_onCopyButtonAction(ui::Button& sender);

  std::shared_ptr<ui::Label> titleLabel, contentLabel;
  std::shared_ptr<ui::Button> cpyButton;

 private:
  std::string title_, value_;
};
