#include "FOLLOW/VC/OVIdealsViewController.h"

#include "HOME/VC/OVHomeAnalyzeController.h"
#include "HOME/VC/OVHomeNewsController.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// A page whose feature is not built yet: an empty list under its name.
class OVCommunityPlaceholderPage : public OVApplicationCommonPagerChildViewController {
 public:
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 0; }
};

}  // namespace

void OVIdealsViewController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  analyzeController = std::make_shared<OVHomeAnalyzeController>();
  analyzeController->superWeakVC = shared_from_this();
  newsController = std::make_shared<OVHomeNewsController>();
  newsController->superWeakVC = shared_from_this();
  titleArray = {OVLocalizedString("Setting_Genius"), "Living", OVLocalizedString("Calendar_Financial_Calendar"),
                OVLocalizedString("Home_Market_Analysize"),
                OVLocalizedString("Home_News")};
  chidleArray = {std::make_shared<OVCommunityPlaceholderPage>(), std::make_shared<OVCommunityPlaceholderPage>(),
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
