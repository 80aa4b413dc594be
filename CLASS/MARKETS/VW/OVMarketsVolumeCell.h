#pragma once
// The lots row of an order ticket: caption, the lots stepper, the margin and free-margin line and
// up to four preset lots. It computes nothing: every lot the user produces goes to the owner,
// which feeds margin and limits back. Owned by its table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/VW/OVNumberEditView.h"

#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVMarketsVolumeCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsVolumeCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::Label> nameLabel;
  // The stepper, made on first use with 0.01, step 0.1, 2 places, 0.01 to 40.
  const std::shared_ptr<OVNumberEditView>& digigtalView();
  std::shared_ptr<ui::Label> infoLabel;
  std::vector<std::shared_ptr<ui::Button>> valuesBtnArray;
  std::vector<std::string> optionsArray;
  std::function<void(const std::string&)> onLotChangedBlock;
  void setOnLotChangedBlock(std::function<void(const std::string&)> block) { onLotChangedBlock = std::move(block); }

  // Configures the stepper and shows the lots and presets; reports nothing.
  void updateLots(const std::string& lots, const std::string& step, uint64_t decimalPlace, const std::string& minValue,
                  const std::string& maxValue, const std::vector<std::string>& options);
  void setOptionsArray(std::vector<std::string> options);
  // "Deal_Margin:<money>\nCapital_FreeMargin:<money>".
  void updateMargin(const std::string& margin, const std::string& freeMargin);

  void p_onValueButtonAction(ui::Button& sender);

 private:
  std::shared_ptr<OVNumberEditView> digigtalView_;
};
