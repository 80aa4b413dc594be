#pragma once
// An order-entry row that no screen places yet: a market/pending tab switch above a sell and a
// buy price button with the spread between them (OVMarketView in OVMarketsPriceCell); choosing a
// tab or a button reports the order kind and side to the owner. Owned by its table or host view;
// main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include "UIKit/Views/Label.h"
#include "UIKit/Views/PagingTitleBar.h"

#include <functional>
#include <memory>
#include <string>

// One price button: a caption over a price, bordered in mainColor while selected.
class OVApplicationPriceView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationPriceView> create();
  std::shared_ptr<ui::Label> nameLabel, priceLabel;
  bool selected = false;
  std::function<void()> onSelectBlock;
  void setPrice(const std::string& price) { priceLabel->setText(price); }
  void setSelected(bool on);
  // What a tap does: selects and reports, only when someone listens.
  void p_onTap();
};

class OVMarketView : public ui::View {
 public:
  static std::shared_ptr<OVMarketView> create();
  std::shared_ptr<ui::PagingTitleBar> titleView;
  std::shared_ptr<OVApplicationPriceView> bView, aView;  // sell, buy
  std::shared_ptr<ui::Label> mLabel;                     // spread
  bool isPending = false;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::function<void(bool pending, int64_t side)> onSideChangeBlock;

  // `tickSize` plays no part.
  void updateSymbolAskAndBid(const std::shared_ptr<OVMarketsSymbolModel>& symbol, int64_t side,
                             const std::string& tickSize);
  void setIsPending(bool pending);
  void p_onTabSelected(int64_t index);
  void p_onPriceSelected(bool buy);

 private:
  void p_build();
  void p_report();
};

class OVMarketsPriceCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMarketsPriceCell)
  void qrn_onInitViews() override;
  std::shared_ptr<OVMarketView> marketView;
};
