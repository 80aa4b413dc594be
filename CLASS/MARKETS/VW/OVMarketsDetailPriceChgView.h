#pragma once
// The price change block: the symbol's change over the last 5 minutes, the last 60 minutes and
// today as signed percentages. The windows come with each detail payload and again every 60
// seconds from the server; the today figure also follows every quote against the previous close.
// Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace foundation {
class Timer;
}
class OVTitleValueNewView;
struct OVMarketsSymbolDetailNewModel;
struct OVMarketsSymbolPriceUpDownModel;

class OVMarketsDetailPriceChgView : public ui::View, public OVMarketsWebSocketDelegate {
 public:
  static constexpr double kRefreshSeconds = 60;
  static double viewHeight() { return 118; }
  static std::shared_ptr<OVMarketsDetailPriceChgView> init();
  ~OVMarketsDetailPriceChgView() override;

  void setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);
  // Shown only with exactly three windows; stored whatever it holds.
  void setRiseFallList(std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>> list);
  void requestRiseFallList();
  // The refresh timer, made paused on first use.
  const std::shared_ptr<foundation::Timer>& timer();
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;

  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> infoImageView;
  ui::ViewPtr container;
  std::shared_ptr<OVTitleValueNewView> five_minutes, sixty_minutes, today;
  std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>> riseFallList;
  // After each successful refresh, with the fresh windows.
  std::function<void(const std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>>&)> onRiseFallListBlock;

 private:
  void p_setupViews();
  std::shared_ptr<foundation::Timer> timer_;
};
