#pragma once
// The rows of the four movers rankings. The base row (top risers and fallers) shows the symbol,
// its live sell and buy quotes, a mini price line and the size of the move; the volume row shows
// the traded volume instead, the consecutive row the move with a badge of days. Every row hears
// every quote and compares the symbol before touching anything. The table owns them; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>

class OVEdgeLabel;
class OVMarketsLineView;
struct OVMarketsTrackingListModel;

class OVMarketsTrackingUpDownListCell : public OVApplicationBaseTableViewCell, public OVMarketsWebSocketDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsTrackingUpDownListCell)
  ~OVMarketsTrackingUpDownListCell() override;
  static double rowHeight() { return 60; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Shows a model; none changes nothing.
  void setModel(const std::shared_ptr<OVMarketsTrackingListModel>& model);
  const std::shared_ptr<OVMarketsTrackingListModel>& model() const { return model_; }
  // The right-hand column for a model.
  virtual void p_handleChg(const OVMarketsTrackingListModel& model);
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;

  std::shared_ptr<ui::Label> symbolLabel, priceLabel, chgLabel;
  std::shared_ptr<OVMarketsLineView> lineView;

 protected:
  // Both quotes at one number of decimals: the most that the row's quotes and line carry, since
  // the row model drops a price's trailing zeros.
  void p_showQuotes(const std::string& bid, const std::string& ask);
  std::shared_ptr<OVMarketsTrackingListModel> model_;
  size_t quoteDecimals_ = 0;
  bool listening_ = false;
};

class OVMarketsTrackingTradeVolumeListCell : public OVMarketsTrackingUpDownListCell {
 public:
  using OVMarketsTrackingUpDownListCell::OVMarketsTrackingUpDownListCell;
  OV_CELL_CLASS(OVMarketsTrackingTradeVolumeListCell)
  void qrn_onInitViews() override;
  void p_handleChg(const OVMarketsTrackingListModel& model) override;
};

class OVMarketsTrackingContinueListCell : public OVMarketsTrackingUpDownListCell {
 public:
  using OVMarketsTrackingUpDownListCell::OVMarketsTrackingUpDownListCell;
  OV_CELL_CLASS(OVMarketsTrackingContinueListCell)
  void qrn_onInitViews() override;
  void p_handleChg(const OVMarketsTrackingListModel& model) override;

  std::shared_ptr<OVEdgeLabel> daysLabel;
  std::shared_ptr<ui::ImageView> arrowImageView;
};
