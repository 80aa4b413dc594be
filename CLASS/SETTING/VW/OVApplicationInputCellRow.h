#pragma once
// What the two form-row cells share: the row as first built (the current-password placeholder)
// and its place in the cell. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <memory>

template <class Row>
std::shared_ptr<Row> makeInputCellRow() {
  auto row = OVApplicationNomalInputView::create<Row>();
  row->textField()->setPlaceholder(OVLocalizedString("Pwd_Edit_Old_PlaceHolder"));
  row->textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  return row;
}

void placeInputCellRow(OVApplicationBaseTableViewCell& cell, const std::shared_ptr<OVApplicationNomalInputView>& row);
