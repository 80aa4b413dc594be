#pragma once
// The card of one published order in the copy-trading feed and in the user's copied orders: the
// master strip (avatar, nickname, weekly profit, Follow), the symbol, side and age, then open
// price, lots, profit, open time, stops and copiers. While the order is open the profit follows
// the quote and rate pushes of its own symbol and currency; every card, in the reuse pool too,
// listens for its whole life. Taps go to the host through the two blocks. The table owns it;
// main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>

struct OVMasterFollowListModel;
class OVEdgeLabel;

class OVMasterHomeFollowCell : public OVApplicationBaseTableViewCell, public OVMarketsWebSocketDelegate {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVMasterHomeFollowCell)
  static double rowHeight() { return 274; }
  double classRowHeight() const override { return rowHeight(); }

  // Filling ---
  void qrn_onInitViews() override;
  // Stores the order, then redraws everything; nil leaves the card as it was.
  void setModel(const std::shared_ptr<OVMasterFollowListModel>& model);
  // YES hides a visible Follow button; NO waits for the next setModel.
  void setIsFollowed(bool isFollowed);

  // Live values ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& rate) override;

  std::shared_ptr<OVMasterFollowListModel> model;
  bool isFollowed = false;
  std::function<void()> followBlock;  // the Follow button
  std::function<void()> detailBlock;  // the master strip

  // Views ---
  ui::ViewPtr bgView;
  ui::ViewPtr masterStrip;
  std::shared_ptr<ui::ImageView> avatarImageV;
  std::shared_ptr<ui::Label> nickNameL, recentlyProfitRateL;
  std::shared_ptr<ui::Button> followB;
  std::shared_ptr<ui::Label> symbolL;
  std::shared_ptr<OVEdgeLabel> typeL;
  std::shared_ptr<ui::Label> timeL, openPriceL, lotsL, profitL, openTimeL, sltpL, followsL;

 private:
  void p_setupStrip();
  void p_setupFigures();
  void p_showProfit();
};
