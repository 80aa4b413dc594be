#include "SETTING/VW/OVApplicationNormalInputCell.h"

#include "SETTING/VW/OVApplicationInputCellRow.h"

const std::shared_ptr<OVApplicationNomalInputView>& OVApplicationNormalInputCell::normalInputView() {
  if (!normalInputView_) normalInputView_ = makeInputCellRow<OVApplicationNomalInputView>();
  return normalInputView_;
}

void OVApplicationNormalInputCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  placeInputCellRow(*this, normalInputView());
}
