#pragma once
// The head row of the stop sheets: a rounded box in the main colour with a title over the open
// price and the current price side by side. It only shows the two texts it is given. Owned by its
// table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <string>

class OVTitleValueView;
namespace ui {
class Label;
}

class OVTradePositionSettingPriceCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradePositionSettingPriceCell)

  // Builds the face; run once by the base's build hook.
  void setupView();
  void qrn_onInitViews() override { setupView(); }
  void updateOpenPrice(const std::string& openPrice, const std::string& currentPrice);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVTitleValueView> openPriceView;
  std::shared_ptr<OVTitleValueView> currentPriceView;
  std::shared_ptr<ui::View> bgView;
};
