#pragma once
// The pending-price row of the pending-order edit sheet: a caption, the price stepper and the
// hint of the bound the price must respect ("Common_Price<=1.08470"). The bound follows the live
// price of the order's trigger side and its stop distance; the owner recomputes it on each tick.
// Owned by its table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVNumberEditView;
namespace ui {
class Label;
}

class OVTradePendingHungEditCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTradePendingHungEditCell)
  void qrn_onInitViews() override;

  // A buy limit or sell stop must stay at or under `latest` less `rangeLevel`; every other type at
  // or over `latest` plus it. The field shows `defaultValue`, the price being edited.
  void updateLatest(const std::string& latest, const std::string& type, const std::string& defaultValue,
                    const std::string& step, const std::string& rangeLevel, uint64_t decimalPlace);

  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVNumberEditView> limitView;
  std::shared_ptr<ui::Label> infoLabel;
  std::function<void(const std::string&)> onValueChangeBlock;
  void setOnValueChangeBlock(std::function<void(const std::string&)> block) { onValueChangeBlock = std::move(block); }
};
