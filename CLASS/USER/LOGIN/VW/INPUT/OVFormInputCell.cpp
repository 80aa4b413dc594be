#include "USER/LOGIN/VW/INPUT/OVFormInputCell.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include <cstdio>

ui::TableViewCellPtr ov_formInputCell(const ui::IndexPath& indexPath,
                                      const std::shared_ptr<OVApplicationNomalInputView>& row, double height) {
  char identifier[48];
  std::snprintf(identifier, sizeof identifier, "identifer-%ld-%ld", static_cast<long>(indexPath.section),
                static_cast<long>(indexPath.row));
  auto cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->contentView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  cell->contentView()->addSubview(row);
  ui::makeConstraints(*row, [height](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(0);
    m.height().equalTo(height);
    m.bottom().equalTo(0).priority(250);
  });
  return cell;
}
