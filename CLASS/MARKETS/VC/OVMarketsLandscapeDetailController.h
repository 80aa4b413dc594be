#pragma once
// The full-screen landscape chart of one symbol: a one-line header with the live price and day
// figures, the chart in its landscape style on the opener's period and open-price line, and the
// indicator settings. It supports landscape-right only and is presented full screen, so the
// interface turns while it is shown. On close the opener's block runs first (it reads symbol and
// period from here), then the screen dismisses itself. It holds its opener and the symbol detail
// screen weakly. Main thread only.

#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include <functional>
#include <memory>
#include <string>

class OVMarketsChangeView;
class OVMarketsDetailPagerController;
class OVNewLandscapeDetailHeader;

class OVMarketsLandscapeDetailController : public OVBaseMarketsDetailController {
 public:
  OVMarketsLandscapeDetailController(const OVMarketsSymbolModel& symbol,
                                     const std::shared_ptr<OVChartContainerView>& chartContent);
  static std::shared_ptr<OVMarketsLandscapeDetailController> initWithSymbolModel(
      const OVMarketsSymbolModel& symbol, const std::shared_ptr<OVChartContainerView>& chartContent) {
    return std::make_shared<OVMarketsLandscapeDetailController>(symbol, chartContent);
  }

  // Set by the opener before presenting ---
  void setOnCloseBlock(std::function<void()> block) { onCloseBlock = std::move(block); }
  void setWeakPager(const std::shared_ptr<OVMarketsDetailPagerController>& pager) { weakPager = pager; }

  // Orientation ---
  uint32_t supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskLandscapeRight; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::LandscapeRight;
  }

  // Hooks of the base ---
  void setupView() override;
  void startPageLoading() override;
  void stopPageLoading() override;
  void onSymbolAskBidDidChanged() override;
  void onSymbolInfoChanged() override;
  void onSymbolDetailChanged() override;
  using OVBaseMarketsDetailController::resetSymbolCode;
  void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode) override;

  // The header's close button: the opener's block, then dismissal without animation.
  void p_onCloseAction();
  // A symbol picked in the switch-symbol drawer: this chart and the detail screen behind follow.
  void p_onSymbolSelected(const OVMarketsSymbolModel& model);
  // The chart's settings button or the indicator list's settings entry.
  void p_openIndicatorSetting();

  std::function<void()> onCloseBlock;
  std::weak_ptr<OVMarketsDetailPagerController> weakPager;
  std::weak_ptr<OVChartContainerView> originChartContent;
  std::shared_ptr<OVNewLandscapeDetailHeader> headerView;
  std::shared_ptr<OVMarketsChangeView> changeView;

 private:
  void p_setupChartContentView();
  void p_setupChangeView();
  void refreshHeaderPrices();

  // Read from the opener's container while it is still there.
  std::string startCode_, openPrice_;
  bool canChange_ = true;
};
