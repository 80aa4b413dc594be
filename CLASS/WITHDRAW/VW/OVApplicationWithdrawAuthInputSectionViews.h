#pragma once
// The section header and footer of the payee forms: together they draw each section as one white
// card with rounded corners, the header with a ring dot, a title and a one- or two-line
// description, the footer closing the card's bottom. Sections stand 10 points apart. The table
// owns them. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVApplicationWithdrawAuthInputHeaderView : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVApplicationWithdrawAuthInputHeaderView"; }
  static double viewHeight() { return 75; }
  void p_setupViews() override;
  void setTitle(const std::string& title, const std::string& desc);

  std::shared_ptr<ui::Label> titleL, descL;
};

class OVApplicationWithdrawAuthInputFooterView : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVApplicationWithdrawAuthInputFooterView"; }
  static double viewHeight() { return 26; }
  void p_setupViews() override;
};
