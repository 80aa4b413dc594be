#pragma once
// The centred popup in which the user picks a new card's issuer from the list the card form
// fetched: one wheel of the issuers' display texts, opening on the first row. Confirm hands the
// issuer of the selected row back and closes; a tap outside closes without an answer.
// Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/PickerView.h"

#include <functional>
#include <memory>
#include <vector>

struct OVBankCardIssureModel;

class OVBankCardIssureSelectView : public OVBasePopup, public ui::PickerViewDataSource, public ui::PickerViewDelegate {
 public:
  using SelectBlock = std::function<void(const std::shared_ptr<OVBankCardIssureModel>&)>;
  static std::shared_ptr<OVBankCardIssureSelectView> showIssureSelectView(
      std::vector<std::shared_ptr<OVBankCardIssureModel>> issuers, ui::ViewControllerPtr onController,
      SelectBlock onSelectBlock);

  std::shared_ptr<ui::PickerView> pickerView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Button> confirmButton;
  std::vector<std::shared_ptr<OVBankCardIssureModel>> dataSourceArray;
  SelectBlock selectBlock;

  void setupViews() override;
  void p_onConfirmAction();

  // The wheel ---
  int numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int numberOfRowsInComponent(ui::PickerView&, int) override { return int(dataSourceArray.size()); }
  std::string titleForRow(ui::PickerView&, int row, int component) override;
};
