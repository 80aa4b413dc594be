#include "SETTING/VW/OVApplicationPwdInputCell.h"

#include "SETTING/VW/OVApplicationInputCellRow.h"

const std::shared_ptr<OVApplicationPwdInputView>& OVApplicationPwdInputCell::pwdInputView() {
  if (!pwdInputView_) pwdInputView_ = makeInputCellRow<OVApplicationPwdInputView>();
  return pwdInputView_;
}

void OVApplicationPwdInputCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  placeInputCellRow(*this, pwdInputView());
}
