#pragma once
// The rows of the notification lists: the time (with the year and seconds) centred above a card
// with the title and the text; the link row adds a hairline and a see-detail line (the whole row
// opens the link). The table owns them; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVAdvisoryListModel;

class OVAdvisoryListTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryListTableViewCell)
  void qrn_onInitViews() override;
  void setMsgListModel(std::shared_ptr<OVAdvisoryListModel> model);

  std::shared_ptr<OVAdvisoryListModel> msgListModel;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<OVEdgeLabel> timeLabel;
  std::shared_ptr<ui::View> container;
};

class OVAdvisoryMoreListTableViewCell : public OVAdvisoryListTableViewCell {
 public:
  using OVAdvisoryListTableViewCell::OVAdvisoryListTableViewCell;
  OV_CELL_CLASS(OVAdvisoryMoreListTableViewCell)
  void qrn_onInitViews() override;

  std::shared_ptr<ui::View> line;
  std::shared_ptr<ui::Label> moreLabel;
};
