#pragma once
// A master's profile: the profile header over a bar of two tabs that pins under the screen's own
// fading navigation bar, the master's open and closed published orders, each a list that scrolls
// on its own. It loads the profile when its view loads, on a retry, and whenever the log-in state
// changes; after a watch, an unwatch or a placed order (a copy) it loads it again without the
// loading cover, so the counts follow the server's, and a placed order loads the open orders'
// first page again too. Pushed by whoever opens a master; it owns its header, bar and lists. Main
// thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/NotificationCenter.h"

#include <memory>
#include <optional>
#include <string>

class OVResponse;
struct OVMasterInfoModel;
class OVMasterInfoHeaderView;
class OVCustomerRewardNavigationView;

class OVMasterInfoController : public OVApplicationCommonPagerListRefreshViewController {
 public:
  void viewDidLoad() override;
  void handlePagerDatas() override;
  void setupHeader() override;
  bool zud_navigationBarHidden() const override { return true; }
  void pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& scrollView) override;

  void setGeniusId(const std::string& geniusId) { this->geniusId = geniusId; }
  // "WEEK", "MONTH" or none.
  void setMasterType(std::optional<std::string> masterType) { this->masterType = std::move(masterType); }
  // Stores the profile and, when there is one, shows it in the header.
  void setModel(std::shared_ptr<OVMasterInfoModel> model);

  std::string geniusId;
  std::optional<std::string> masterType;
  std::shared_ptr<OVMasterInfoModel> model;
  std::shared_ptr<OVMasterInfoHeaderView> headerView;
  std::shared_ptr<OVCustomerRewardNavigationView> navigationView;

  void p_request();
  // Loads the profile again behind the shown one; a failure keeps the shown one.
  void p_reloadQuietly();

 private:
  // The answer's profile, under the id this screen shows; none for a failed answer.
  std::shared_ptr<OVMasterInfoModel> p_profileOf(const OVResponse& r) const;
  void p_setupCategoryView();
  void p_setupNavigationView();

  foundation::NotificationCenter::Token loginObservation_, orderObservation_;
};
