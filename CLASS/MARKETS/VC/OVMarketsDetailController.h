#pragma once
// The chart tab of the symbol detail screen: the chart container (with its full-screen button)
// in the table header and the sentiment and price blocks in the footer. It owns all the screen's
// data through the base and keeps the screen's header, trading bar and banner current through
// its weak `weakSuperVC`. Main thread only.

#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include <memory>

class OVMarketsDetailEmotionPriceView;
class OVMarketsDetailPagerController;
namespace ui {
class Button;
}

class OVMarketsDetailController : public OVBaseMarketsDetailController, public OVTradeAccountManagerProtocol {
 public:
  using OVBaseMarketsDetailController::OVBaseMarketsDetailController;
  static std::shared_ptr<OVMarketsDetailController> instanceWithParms(const boost::json::object& parms) {
    return OVBaseMarketsDetailController::instanceWithParms<OVMarketsDetailController>(parms);
  }

  void viewDidLoad() override;
  void setupView() override { p_setupViews(); }
  void startPageLoading() override;
  void stopPageLoading() override;
  void onSymbolDetailChanged() override;
  void onSymbolInfoChanged() override;
  void onSymbolAskBidDidChanged() override;
  void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode) override;
  using OVBaseMarketsDetailController::resetSymbolCode;

  ~OVMarketsDetailController() override;

  // Sharing: fetches the user's invite link, then shares a snapshot of the screen with it.
  void shareAction();
  static constexpr double kSnapshotDelay = 0.5;
  void shareWithInviteUrl(const std::string& inviteUrl);

  // A new position list reloads the positions and day statistics without the overlay.
  void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>& positions) override;

  const std::shared_ptr<ui::Button>& fullScreenButton();
  void p_onHorizonAction();

  std::shared_ptr<OVMarketsDetailEmotionPriceView> emotionPriceView;
  std::weak_ptr<OVMarketsDetailPagerController> weakSuperVC;

 private:
  void p_setupViews();
  void p_setupChartContentView();
  std::shared_ptr<ui::Button> fullScreenButton_;
};
