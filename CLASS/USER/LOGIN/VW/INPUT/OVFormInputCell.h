#pragma once
// The cell that holds one input row of a form list, built once per row so that what the user
// typed survives reloads: no selection style, the theme's page colour, the row 20 points from the
// sides and `height` high, reuse identifier "identifer-<section>-<row>". Main thread only.

#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Lists/TableViewCell.h"

#include <memory>

class OVApplicationNomalInputView;

ui::TableViewCellPtr ov_formInputCell(const ui::IndexPath& indexPath,
                                      const std::shared_ptr<OVApplicationNomalInputView>& row, double height);
