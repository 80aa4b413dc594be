#pragma once
// A cash-bonus message of the message centre: a card with the title, the text, a hairline and the
// time ("MM-dd HH:mm:ss" in the device's time zone). The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>

struct OVAdvisoryListModel;
namespace ui {
class Label;
}

class OVAdvisoryCashBonusTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryCashBonusTableViewCell)
  void qrn_onInitViews() override;
  void setModel(const OVAdvisoryListModel& model);

  ui::ViewPtr container, seperator;
  std::shared_ptr<ui::Label> titleLabel, contentLabel, timeLabel;
};
