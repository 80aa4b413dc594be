#pragma once
// The trading bar at the bottom of the symbol detail screen: pending, sell (with the bid) and buy
// (with the ask) buttons, the spread badge between sell and buy. A tap opens the order ticket
// preset for the side, or the next-open alert while the market is closed. Sends nothing itself.
// Main thread only.

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

struct OVMarketsSymbolModel;
class OVMarketsDetailPagerController;

class OVMarketsDetailOperationView : public ui::View {
 public:
  enum : uint64_t { kBuy = 0, kSell = 1, kPending = 2 };
  static constexpr double kHeight = 72;

  static std::shared_ptr<OVMarketsDetailOperationView> init();

  void updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& symbol);
  void quick(uint64_t action);
  void setWeakSuperVC(const std::shared_ptr<OVMarketsDetailPagerController>& pager) { weakSuperVC_ = pager; }
  std::shared_ptr<OVMarketsDetailPagerController> weakSuperVC() const { return weakSuperVC_.lock(); }

  std::shared_ptr<ui::Button> pendingB, sellB, buyB;
  std::shared_ptr<OVEdgeLabel> spreadL;
  std::shared_ptr<OVMarketsSymbolModel> model;

 private:
  void p_setupViews();
  std::weak_ptr<OVMarketsDetailPagerController> weakSuperVC_;
};
