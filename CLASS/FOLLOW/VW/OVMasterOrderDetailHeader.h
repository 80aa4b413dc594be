#pragma once
// The content of the copy order detail: the master (avatar, nickname, weekly profit), the symbol
// with a shortcut to its market page, the profit, side and lots, copiers, and a box of open and
// current price, open time, margin and stops. The current price and, while the order is open, the
// profit follow the pushes of its symbol and profit currency. The screen owns it; main thread.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>

struct OVMasterFollowListModel;

class OVMasterOrderDetailHeader : public ui::View, public OVMarketsWebSocketDelegate {
 public:
  static constexpr double kHeight = 345;
  // Built and listening to the market pushes.
  static std::shared_ptr<OVMasterOrderDetailHeader> init();

  // Stores the order, then fills every view; none changes nothing on screen.
  void setModel(const std::shared_ptr<OVMasterFollowListModel>& model);
  // Redraws the live values.
  void p_handle();

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;
  void socket_onReceivedLatestRate(const OVLatestRateModel& rate) override;

  std::shared_ptr<OVMasterFollowListModel> model;
  std::function<void()> quotationBlock;  // the markets button
  std::function<void()> infoBlock;       // the avatar

  std::shared_ptr<ui::ImageView> avatar;
  std::shared_ptr<ui::Label> nickNameL, recentProfitRateL, symbol, amountL, lotsL, followersL;
  std::shared_ptr<ui::Label> openPriceL, openTimeL, slL, tpL, marginL, currentPriceL;
  // "Current price" over an open order, "Close time" over one closed in full.
  std::shared_ptr<ui::Label> currentPriceTitleL;
  std::shared_ptr<ui::Button> marketB;

 private:
  OVMasterOrderDetailHeader() = default;
  void p_setupViews();
  void p_setupFigureBox(const ui::ViewPtr& above);
  // The money text and colour of the profit (the closed total once the order is closed in full).
  void p_showAmount();
};
