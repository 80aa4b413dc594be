#pragma once
// One row of the rapid-fluctuation timeline: the time, the symbol with a bell that subscribes to
// the symbol's fluctuation pushes, rise or fall and by how much, on a vertical timeline. The bell
// follows "kMarketFluctuationSubscribeStatedChangedNotification" from anywhere in the app; a long
// press opens the order ticket. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>

struct OVMarketsTrackingListModel;

inline constexpr const char* kMarketFluctuationSubscribeStatedChangedNotification =
    "kMarketFluctuationSubscribeStatedChangedNotification";

class OVMarketsTrackingFluctuationListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsTrackingFluctuationListCell)
  static double rowHeight() { return 80; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVMarketsTrackingListModel>& model);
  const std::shared_ptr<OVMarketsTrackingListModel>& model() const { return model_; }
  void handleTopLine(bool shown);
  void handleBottomLine(bool shown);

  // The bell's tap: log in first, else ask the back end; the bell moves with its answer.
  void p_onSubscribe();

  std::shared_ptr<ui::Label> timeLabel, symbolLabel, contentLabel, chgLabel;
  std::shared_ptr<ui::Button> subscribeButton;
  ui::ViewPtr line, bottomLine, cycleOutView, cycleInView;

 private:
  void p_applySubscribed(bool on);
  std::shared_ptr<OVMarketsTrackingListModel> model_;
  foundation::NotificationCenter::Token observer_;
};
