#pragma once
// The base of every page that shows one symbol's chart (the portrait chart page, the landscape
// chart, the position and pending-order detail pages). It owns the page's quote model, the
// symbol detail payload and the user's positions and orders in the symbol; it merges every quote
// of its symbol into the model, the chart and the day high and low; it loads the chart data of
// the selected period (time-share points or pages of bars, paging towards older bars) and
// reloads the chart when the application becomes active or the network comes back. Subclasses
// create their own chart container and react through the hooks. Completions of the chart and
// symbol-info loads hold the page weakly. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/NotificationCenter.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <boost/json/object.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVBottomSheetPopup;
class OVChartContainerView;
struct OVMarketsSymbolDetailModel;
struct OVMarketsSymbolDetailNewModel;
struct OVMarketsSymbolHoldPendingModel;
struct OVMarketsSymbolInfoModel;
struct OVMarketsSymbolModel;
class OVResponse;
namespace ui {
class ActivityIndicatorView;
}

class OVBaseMarketsDetailController : public OVApplicationCommonPagerChildViewController,
                                      public OVMarketsWebSocketDelegate {
 public:
  // Creation and symbol switch ---
  // A page of class T for "symbolCode" and "desc" (absent: empty text).
  template <class T = OVBaseMarketsDetailController>
  static std::shared_ptr<T> instanceWithParms(const boost::json::object& parms) {
    return std::make_shared<T>(parmText(parms, "symbolCode"), parmText(parms, "desc"));
  }
  OVBaseMarketsDetailController(const std::string& symbolCode, const std::string& desc);
  // Takes the code and description of `model`, then its live state.
  explicit OVBaseMarketsDetailController(const OVMarketsSymbolModel& model);
  ~OVBaseMarketsDetailController() override;

  void resetSymbolCode(const std::string& code);
  virtual void resetSymbolCode(const std::string& code, const std::string& desc, const std::string& lineTypeCode);

  // Loading ---
  void getMTLatestPriceOnCompletionBlock(std::function<void()> block);
  void getMTSymbolInfoOnCompletionBlock(std::function<void()> block);
  void getMTSymbolInfoWithLoading(bool loading, std::function<void()> block);
  // Chart data of the selected period; cursor 0 asks for the newest page of bars.
  void updateKline(const std::string& lineTypeCode, double timeCursor);
  // The page of bars older than the oldest loaded one.
  void refreshMoreKlineData();

  // Quote listener ---
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;

  // Hooks (the base's do nothing) ---
  virtual void setupView() {}
  virtual std::shared_ptr<OVChartContainerView> createChartContentView() { return nullptr; }
  virtual void startPageLoading() {}
  virtual void stopPageLoading() {}
  virtual void onSymbolAskBidDidChanged() {}
  virtual void onSymbolInfoChanged() {}
  virtual void onSymbolDetailChanged() {}
  virtual void onReceivedLatestQuotation(const OVLatestMarketModel&) {}

  // More menu ---
  // Reads the symbol's subscriptions, then shows the sheet: floating window, analysis and
  // fluctuation switches, summary and, on the portrait chart page, share.
  void onMoreAction();
  // Reads "NEWS_ANALYSIS" and "MARKET_FLUCTUATION" into analyzeOn and fluctuationOn (kept on a
  // failure), then runs `block` in every case.
  void getSymbolSubscribeStatus(std::function<void()> block);
  void updateSymbolSubscribeStatus(bool on, const std::string& type, std::function<void()> completion);
  // Turns the user's fluctuation pushes on.
  void p_openSystemFulctuation();
  std::weak_ptr<OVBottomSheetPopup> moreSheet;

  // Life cycle ---
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  // The application became active or reachability changed: reloads the chart while reachable.
  void p_handleAppDidBecomeActive();

  // State ---
  const std::shared_ptr<ui::ActivityIndicatorView>& indicatorView();
  const std::shared_ptr<OVMarketsSymbolModel>& symbolModel() const { return symbolModel_; }
  std::shared_ptr<OVMarketsSymbolInfoModel> symbolInfo() const;
  std::shared_ptr<OVMarketsSymbolDetailModel> symbolDetailModel() const;
  std::shared_ptr<OVMarketsSymbolDetailNewModel> symbolDetailNewModel;
  std::shared_ptr<OVMarketsSymbolHoldPendingModel> holdingAndPendingModel;
  std::function<void()> reAppearBlock;
  std::shared_ptr<OVChartContainerView> chartContentView;
  bool analyzeOn = false;
  bool fluctuationOn = false;
  QDLTask kLineTask;
  QDLTask todaykLineTask;

 private:
  static std::string parmText(const boost::json::object& parms, const char* key);
  void onKLineAnswer(const OVResponse& response, double cursor, const std::string& loadKey);
  void onTimeShareAnswer(const OVResponse& response);
  std::string loadKeyFor(const std::string& lineTypeCode) const;

  std::shared_ptr<OVMarketsSymbolModel> symbolModel_;
  std::shared_ptr<ui::ActivityIndicatorView> indicatorView_;
  std::vector<foundation::NotificationCenter::Token> observers_;
  // Answers of a load that a later load replaced carry an older generation and are ignored.
  uint64_t kLineGeneration_ = 0;
  uint64_t timeShareGeneration_ = 0;
  // Symbol and period of the bars on screen: a failed reload of the same keeps them.
  std::string shownBarsKey_;
  bool networkReachable_ = true;
};
