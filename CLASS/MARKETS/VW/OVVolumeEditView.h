#pragma once
// A lot stepper with four preset buttons under the field: minus and plus step the lot (plus up
// to `maxValue`, minus down to `minValue`), a preset puts its lot into the field unchecked. No
// hold-to-repeat and no default-value filling. Owned by its host; main thread only.

#include "MARKETS/VW/OVStepperField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVVolumeEditView : public OVStepperField {
 public:
  static std::shared_ptr<OVVolumeEditView> create(const ui::Rect& frame = {});

  std::vector<std::shared_ptr<ui::Button>> valuesBtnArray;  // tags 1000 to 1003

  std::string minValue;
  std::string maxValue = "10";
  std::string step = "0.1";
  std::string defaultValue;
  std::vector<std::string> optionsArray;
  // Shows the lot, without telling the host.
  void setDefaultValue(const std::string& value);
  // Titles the buttons in order; buttons beyond the list get an empty title.
  void setOptionsArray(std::vector<std::string> options);

  void p_onAddAction() override;
  void p_onMinusAction() override;
  void p_onValueButtonAction(ui::Button& sender);

 private:
  void onInitView();
};
