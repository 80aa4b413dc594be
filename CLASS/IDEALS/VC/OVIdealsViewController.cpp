#include "IDEALS/VC/OVIdealsViewController.h"

#include "HOME/VC/OVHomeAnalyzeController.h"
#include "HOME/VC/OVHomeNewsController.h"
#include "IDEALS/CALENDAR/VC/OVApplicationFCViewController.h"
#include "IDEALS/VC/OVIdealsFollowPagerViewController.h"
#include "LIVE/VC/OVLiveStreamingListViewController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

void OVIdealsViewController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  follow = std::make_shared<OVIdealsFollowPagerViewController>();
  living = std::make_shared<OVLiveStreamingListViewController>();
  calendar = std::make_shared<OVApplicationFCViewController>();
  analyze = std::make_shared<OVHomeAnalyzeController>();
  analyze->superWeakVC = shared_from_this();
  news = std::make_shared<OVHomeNewsController>();
  news->superWeakVC = shared_from_this();
  titleArray = {OVLocalizedString("Home_Genius_Rank"), OVLocalizedString("Living_Live_Stream"),
                OVLocalizedString("Calendar_Financial_Calendar"), OVLocalizedString("Home_Market_Analysize"),
                OVLocalizedString("Home_News")};
  chidleArray = {follow, living, calendar, analyze, news};
}

void OVIdealsViewController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor_new);
  // Titles spaced by their own widths, the chosen one bold.
  categoryView->titleFont = ui::Font::systemFont(17, ui::FontWeight::Medium);
  categoryView->titleSelectedFont = ui::Font::boldSystemFont(17);
  const auto grey = ui::Color::hexOr("F6F6F6", theme.backgroundColor_new);
  categoryView->setBackgroundColor(grey);
  categoryView->collectionBackgroundColor = grey;
  categoryView->reloadData();

  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString("Tab_Community"));
  title->setFont(ui::Font::boldSystemFont(20));
  title->setTextColor(theme.titleColor_new);
  title->sizeToFit();
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(title));
}

void OVIdealsViewController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

std::size_t OVIdealsViewController::selectedTab() const {
  return categoryView ? std::size_t(std::max<int64_t>(categoryView->selectedIndex(), 0)) : 0;
}
