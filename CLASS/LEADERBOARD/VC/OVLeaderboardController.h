#pragma once
// The leaderboard: a fixed picture header with the back and rules buttons over a bar of two tabs,
// the daily profit ranking first and the master ranking second. The rules of the selected
// ranking come from the server's configuration texts (types 100 and 101), composed into styled
// text once and shown on the explanation page; the profit rules' reward table becomes a picture
// inside the text. Pushed by the rankings route; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>

class OVMasterProfitRankController;
class OVMasterRankListController;

class OVLeaderboardController : public OVApplicationCommonPagerViewController {
 public:
  static constexpr int64_t kMasterRankingPage = 1;
  static constexpr std::int64_t kGeniusRulesType = 100;
  static constexpr std::int64_t kProfitRulesType = 101;
  static constexpr double kHeaderHeight = 108;
  static constexpr double kTabBarHeight = 50;

  void viewDidLoad() override;
  void handlePagerDatas() override;
  void setupHeader() override;
  void viewDidLayoutSubviews() override;
  bool zud_navigationBarHidden() const override { return true; }
  // The header stands above the pager, so it never scrolls and the lists end at the screen's
  // bottom edge, where their bottom bars sit.
  ui::ViewPtr tableHeaderViewInPagerView(ui::PagerView&) override { return nullptr; }
  double tableHeaderViewHeightInPagerView(ui::PagerView&) override { return 0; }

  std::shared_ptr<OVMasterProfitRankController> profit;
  std::shared_ptr<OVMasterRankListController> genius;
  std::optional<ui::AttributedString> geniusAttr;
  std::optional<ui::AttributedString> profitAttr;
  std::shared_ptr<ui::Button> backButton;
  std::shared_ptr<ui::Button> rulesButton;

  void p_setupViews();
  void p_setupPager();
  void p_requestGeniusRules(std::function<void()> completion = nullptr);
  void p_requestProfitRules(std::function<void()> completion = nullptr);
  void p_geniusRulesAction();
  void p_profitRulesAction();
  // The rules button: the master rules while the master tab is selected, else the profit rules.
  void p_rulesAction();

  // The styled text of a type 100 or 101 answer; none when the answer is not a list.
  static std::optional<ui::AttributedString> composeGeniusRules(const std::optional<boost::json::value>& result);
  static std::optional<ui::AttributedString> composeProfitRules(const std::optional<boost::json::value>& result);

 private:
  void p_showRules(std::optional<ui::AttributedString>& attr,
                   void (OVLeaderboardController::*request)(std::function<void()>));
  bool titleAndImageArranged_ = false;
};
