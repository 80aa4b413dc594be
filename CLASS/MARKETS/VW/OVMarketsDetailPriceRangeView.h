#pragma once
// The price range block: for the last 5 minutes, the last 60 minutes and today a bar from the
// window's lowest to its highest price with a marker at the current price. Each quote of the
// symbol becomes every window's current price (stretching its bounds) and the bars redraw.
// Main thread only.

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>
#include <string>
#include <vector>

struct OVMarketsSymbolDetailNewModel;
struct OVMarketsSymbolPriceUpDownModel;

class OVMarketsDetailPriceRangeItemView : public ui::View {
 public:
  static constexpr double kHeight = 40, kMargin = 15;
  static std::shared_ptr<OVMarketsDetailPriceRangeItemView> viewWithTitle(const std::string& title, const ui::ImagePtr& locationImage,
                                                                          const ui::Color& indicatorColor);
  void setModel(const std::shared_ptr<OVMarketsSymbolPriceUpDownModel>& window);
  // The marker's centre, from the bar's left end.
  double markerOffset() const { return markerOffset_; }
  void layoutSubviews() override;

  std::shared_ptr<OVMarketsSymbolPriceUpDownModel> model;
  ui::ViewPtr indicatorView;
  std::shared_ptr<ui::ImageView> indicatorImageView;
  std::shared_ptr<OVEdgeLabel> titleLabel;
  std::shared_ptr<ui::Label> minLabel, maxLabel;
  std::string title;
  ui::ImagePtr indicatorImage;
  ui::Color indicatorColor;

 private:
  void p_setupViews();
  double markerOffset_ = 0;
};

class OVMarketsDetailPriceRangeView : public ui::View, public OVMarketsWebSocketDelegate {
 public:
  static double viewHeight() { return 270; }
  static std::shared_ptr<OVMarketsDetailPriceRangeView> init();

  void setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);
  // A refreshed window list: the last 5 and 60 minutes are rebuilt from it, today is kept.
  void updateRecentWindows(const std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>>& list);
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;

  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
  std::shared_ptr<ui::Label> titleLabel, currentPriceTextLabel, currentPriceLabel, highestLabel, lowestLabel;
  std::shared_ptr<OVMarketsDetailPriceRangeItemView> five_minutes, sixty_minutes, today;

 private:
  void p_setupViews();
};
