#pragma once
// The sentiment block: its title over the buyers-sellers ratio bar, and the stack that puts it
// above the price change and price range blocks under the portrait chart. The page hands the
// stack every detail payload and drives the bar from the day statistics. Main thread only.

#include "MARKETS/VW/OVAskBidChooseProgress.h"

#include <memory>

struct OVMarketsSymbolDetailNewModel;
class OVMarketsDetailPriceChgView;
class OVMarketsDetailPriceRangeView;

class OVMarketsDetailEmotionView : public ui::View {
 public:
  static double viewHeight() { return 77; }
  static std::shared_ptr<OVMarketsDetailEmotionView> init();
  void setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) { model = m; }

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVAskBidChooseProgress> progressView;
  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
};

class OVMarketsDetailEmotionPriceView : public ui::View {
 public:
  static constexpr double kGap = 8;
  static double viewHeight();
  static std::shared_ptr<OVMarketsDetailEmotionPriceView> init();
  // None changes nothing.
  void setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& model);

  std::shared_ptr<OVMarketsSymbolDetailNewModel> model;
  std::shared_ptr<OVMarketsDetailEmotionView> emotionView;
  std::shared_ptr<OVMarketsDetailPriceChgView> chgView;
  std::shared_ptr<OVMarketsDetailPriceRangeView> rangeView;
};
