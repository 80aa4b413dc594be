#pragma once
// The fold-out block of the symbol detail screen with the user's positions and pending orders in
// the symbol: a header with the symbol, the number of orders and the total profit on a tint of
// its sign, a positions / pending orders switch, and the rows, each with a close (or cancel)
// icon and a tap to its detail page. Listens to the symbol's quotes and rates itself and updates
// the payload's order objects in place. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/SegmentedControl.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <string>

class OVTitleValueNewView;
struct OVMarketsSymbolDetailNewModel;
struct OVTradePendingModel;
struct OVTradePositionModel;
namespace ui {
class GradientLayer;
}

class OVMarketsDetailPositionListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsDetailPositionListCell)
  static double rowHeight() { return 66; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  // None only forgets the order.
  void setModel(const std::shared_ptr<OVTradePositionModel>& position);

  std::shared_ptr<ui::Label> titleLabel, profitLabel, priceLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<OVTradePositionModel> model;
  std::function<void()> closeBlock;
};

class OVMarketsDetailPendingListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsDetailPendingListCell)
  static double rowHeight() { return 84; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVTradePendingModel>& pending);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<OVTitleValueNewView> pendingPriceView, currentPriceView;
  std::shared_ptr<OVTradePendingModel> model;
  std::function<void()> closeBlock;
};

class OVMarketsDetailPositionView : public ui::View,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public OVMarketsWebSocketDelegate {
 public:
  static constexpr double kHeight = 332, kHeaderHeight = 44;
  static std::shared_ptr<OVMarketsDetailPositionView> initWithModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);

  void updateModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);
  // 0 none or zero, 1 gain, 2 loss; the header's tint follows a change.
  void setType(int64_t type);
  void p_segmentChanged();
  void p_close(const std::shared_ptr<OVTradePositionModel>& position);
  void p_closePending(const std::shared_ptr<OVTradePendingModel>& pending);
  void p_toggle();

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& rate) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  ui::ViewPtr topView;
  std::shared_ptr<ui::Label> topLabel, topPriceLabel;
  std::shared_ptr<ui::SegmentedControl> segment;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
  std::string symbolCode;
  int64_t type = 0;
  std::shared_ptr<ui::GradientLayer> gradientLayer;
  std::shared_ptr<ui::Button> topButton;
  std::function<void(bool)> block;  // the fold button's new state

 private:
  void p_setupViews();
  bool showsPending() const;
};
