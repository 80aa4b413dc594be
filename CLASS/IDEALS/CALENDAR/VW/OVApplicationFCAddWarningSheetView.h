#pragma once
// The bottom sheet in which a signed-in user adds, changes or cancels the reminder of a coming
// release: the release in a grey box, a picker of the offsets still ahead, the line with the time
// the reminder fires, and the buttons of its mode (add; or cancel and save). A successful request
// writes the release's reminder fields and announces the release, even when the sheet has gone by
// then; only the HUD and the closing need the sheet. Held by the popup list while shown; main
// thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PickerView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVStarRatingView;

class OVApplicationFCAddWarningSheetView : public OVBasePopup,
                                           public ui::PickerViewDataSource,
                                           public ui::PickerViewDelegate {
 public:
  static constexpr double kDismissDelay = 0.25;

  // Creation ---
  static std::shared_ptr<OVApplicationFCAddWarningSheetView> viewWithModel(std::shared_ptr<OVApplicationFCListModel> model);
  static std::shared_ptr<OVApplicationFCAddWarningSheetView> viewWithModel(std::shared_ptr<OVApplicationFCListModel> model,
                                                                           bool isModify);
  double widthAdaptePercent() const override { return 1; }

  // Picker ---
  int numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
  int numberOfRowsInComponent(ui::PickerView&, int) override { return static_cast<int>(dataModels.size()); }
  std::optional<ui::AttributedString> attributedTitleForRow(ui::PickerView& picker, int row, int component) override;
  void didSelectRow(ui::PickerView& picker, int row, int component) override;
  void customSelectedRow();

  // Actions ---
  void p_addRemind();
  void p_changeRemind();
  void p_cancelRemind();
  void p_handleRemind(const std::string& type, const std::string& status);
  void p_handleSendTimeLabelText(int64_t minutes);
  // The offset of the picker's row; none while no offset is left.
  const OVApplicationFCPickerDataModel* selectedOffset() const;

  std::shared_ptr<OVApplicationFCListModel> model;
  bool isModify = false;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> closeButton;
  ui::ViewPtr grayContainer;
  std::shared_ptr<ui::Label> currencyLabel;
  std::shared_ptr<OVStarRatingView> starView;
  std::shared_ptr<ui::Label> publishTimeLabel, eventTitleLabel;
  std::shared_ptr<ui::Label> selectTimeTextLabel, sendTimeLabel;
  std::shared_ptr<ui::PickerView> picker;
  std::shared_ptr<ui::Button> bottomButton;
  std::shared_ptr<ui::Button> cancelButton, modifyButton;
  std::vector<OVApplicationFCPickerDataModel> dataModels;

 private:
  void p_setupViews();
  void p_setupButtons();
};
