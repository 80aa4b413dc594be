#include "FOLLOW/VC/OVIdealsViewController.h"

#include "FOLLOW/VC/OVMasterFollowController.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "HOME/VC/OVHomeNewsController.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCViewController.h"
#include "LIVE/VC/OVLiveStreamingListViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVIdealsViewController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  analyzeController = std::make_shared<OVHomeAnalyzeController>();
  analyzeController->superWeakVC = shared_from_this();
  newsController = std::make_shared<OVHomeNewsController>();
  newsController->superWeakVC = shared_from_this();
  titleArray = {OVLocalizedString("Setting_Genius"), OVLocalizedString("Living_Live_Stream"),
                OVLocalizedString("Calendar_Financial_Calendar"), OVLocalizedString("Home_Market_Analysize"),
                OVLocalizedString("Home_News")};
  // The master page's feed loads its own first page.
  auto feed = std::make_shared<OVMasterFollowController>();
  feed->setWeakSuperVC(shared_from_this());
  feed->communityFlag = true;
  chidleArray = {feed, std::make_shared<OVLiveStreamingListViewController>(),
                 std::make_shared<OVApplicationFCViewController>(), analyzeController,
                 newsController};
}

void OVIdealsViewController::viewDidLoad() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  setTitle(OVLocalizedString("Tab_Community"));
}

void OVIdealsViewController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerListRefreshViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

std::size_t OVIdealsViewController::selectedTab() const {
  return categoryView ? std::size_t(std::max<int64_t>(categoryView->selectedIndex(), 0)) : 0;
}
