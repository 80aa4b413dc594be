#include "SETTING/VW/OVApplicationInputCellRow.h"

#include "UIKit/Layout/Constraint.h"

void placeInputCellRow(OVApplicationBaseTableViewCell& cell, const std::shared_ptr<OVApplicationNomalInputView>& row) {
  cell.contentView()->addSubview(row);
  ui::makeConstraints(*row, [](ui::ConstraintMaker& m) { m.edges().equalTo(0).insets({0, 20, 0, 20}); });
  cell.setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}
