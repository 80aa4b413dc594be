#pragma once
// Stand-in for the full-screen landscape chart until its feature lands: the symbol's chart on the
// portrait page's period and open-price line, and a close button that tells the opener what was
// looked at last (the symbol and period) before it dismisses itself. No symbol switcher yet.
// Presented by a chart page; main thread only.

#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
}

class OVMarketsLandscapeDetailController : public OVBaseMarketsDetailController {
 public:
  OVMarketsLandscapeDetailController(const OVMarketsSymbolModel& symbol,
                                     const std::shared_ptr<OVChartContainerView>& chartContent);
  static std::shared_ptr<OVMarketsLandscapeDetailController> initWithSymbolModel(
      const OVMarketsSymbolModel& symbol, const std::shared_ptr<OVChartContainerView>& chartContent) {
    return std::make_shared<OVMarketsLandscapeDetailController>(symbol, chartContent);
  }

  void setOnCloseBlock(std::function<void()> block) { onCloseBlock_ = std::move(block); }
  void setupView() override;
  std::shared_ptr<OVChartContainerView> createChartContentView() override;
  void p_onCloseAction();

  std::shared_ptr<ui::Button> closeButton;

 private:
  std::function<void()> onCloseBlock_;
  std::string startCode_, openPrice_;
};
