#include "MARKETS/VC/OVMarketsController.h"

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/OTHER/OVMarketsTrackingManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VC/OVMarketsSettingController.h"
#include "MARKETS/VC/OVMarketsSymbolListController.h"
#include "MARKETS/VC/OVMarketsTrackingController.h"
#include "MARKETS/VC/OVMarketsWatchListController.h"
#include "MARKETS/VW/OVMarketsGuideView.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsTitleBar.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

using A = ui::LayoutAttribute;

namespace {

std::shared_ptr<ui::Button> imageButton(const char* image, double x) {
  auto button = std::make_shared<ui::Button>(ui::Rect{{x, 0}, {20, 20}});
  button->setImage(ui::Image::named(image));
  button->sizeToFit();
  button->setFrame({{x, 0}, {std::max(20.0, button->frame().size.width), 20}});
  return button;
}

}  // namespace

OVMarketsController::~OVMarketsController() = default;

void OVMarketsController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupNavigation();
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(kMarketFluctuationShowNotification, [weak](const foundation::Notification&) {
    if (auto me = weak.lock(); me && me->pageTitleView) me->pageTitleView->setBadgeShownAtIndex(1, true);
  }));
  keepObservation(center.addObserver(kMarketFluctuationHideNotification, [weak](const foundation::Notification&) {
    if (auto me = weak.lock(); me && me->pageTitleView) me->pageTitleView->setBadgeShownAtIndex(1, false);
  }));
  OVMarketsTrackingManager::sharedManager().startNotifying();
  p_showGuideIfNeeded();
}

void OVMarketsController::p_showGuideIfNeeded() {
  if (foundation::UserDefaults::standardUserDefaults().boolForKey(kQuotationListFirstAppearKey)) return;
  auto* tabs = tabBarController();
  auto guide = OVMarketsGuideView::init();
  if (tabs) tabs->view()->addSubview(guide);
  else view()->addSubview(guide);
  guide_ = guide;
}

void OVMarketsController::viewWillDisappear(bool animated) {
  OVApplicationBaseViewController::viewWillDisappear(animated);
  if (auto guide = guide_.lock()) guide->setHidden(true);
}

void OVMarketsController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  if (auto guide = guide_.lock()) guide->setHidden(false);
  OVTradeAccountManager::shardManager().syncOpenInfoAndAccountList();
  if (titleArray.size() < 3) getCategoryList();
}

void OVMarketsController::p_setupNavigation() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto title = labelWithText(OVLocalizedString("Tab_Markets"), ui::Font::systemFont(20, ui::FontWeight::Bold),
                             theme.titleColor, ui::TextAlignment::Left);
  title->sizeToFit();
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(title));

  rightItemsView = std::make_shared<ui::View>(ui::Rect{0, 0, 104, 20});
  editB = imageButton("icon_quotation_edit", 0);
  searchB = imageButton("icon_quotation_search", 40);
  settingB = imageButton("icon_quotation_setting", 80);
  editB->setAccessibilityLabel(OVLocalizedString("Btn_Edit"));
  searchB->setAccessibilityLabel(OVLocalizedString("Btn_Search"));
  settingB->setAccessibilityLabel(OVLocalizedString("Setting_Title"));
  for (const auto& b : {editB, searchB, settingB}) rightItemsView->addSubview(b);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*editB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    if (OVCustomerManager::sharedManager().isLogin()) self->setEditFlag(true);
    else OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
  });
  ov_addEvent(*searchB, ui::ControlEventTouchUpInside, [](ui::Button&) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/quotation/add"), nullptr);
  });
  ov_addEvent(*settingB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self || !self->navigationController()) return;
    auto settings = std::make_shared<OVMarketsSettingController>();
    settings->setHidesBottomBarWhenPushed(true);
    self->navigationController()->pushViewController(settings, true);
  });
  completeB = ov_buttonInitWithTitle(OVLocalizedString("Deal_Complete"), theme.titleColor,
                                     ui::Font::systemFont(15, ui::FontWeight::Medium), [weak](ui::Button&) {
                                       if (auto self = weak.lock()) self->setEditFlag(false);
                                     });
  completeB->sizeToFit();
  p_showRightItems();
}

void OVMarketsController::p_showRightItems() {
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(editFlag_ ? ui::ViewPtr(completeB) : rightItemsView));
}

// Catalogue and pages ---

void OVMarketsController::getCategoryList() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto& markets = OVMarketsManager::sharedInstance();
  if (!markets.categorySymbolList().empty()) {
    onInitContentView(markets.categorySymbolList());
    return;
  }
  auto self = std::static_pointer_cast<OVMarketsController>(shared_from_this());
  markets.syncMarketSymbolListOnCompletionBlock([self](const auto& list) { self->onInitContentView(list); });
}

void OVMarketsController::onInitContentView(const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories) {
  if (pageTitleView) pageTitleView->removeFromSuperview();
  if (pageContentView) pageContentView->removeFromSuperview();
  if (arrowButtonContainer) arrowButtonContainer->removeFromSuperview();
  for (const auto& child : chidleArray) child->removeFromParentViewController();
  pageTitleView.reset();
  pageContentView.reset();
  titleArray.clear();
  chidleArray.clear();
  selectIndex = 0;
  showTitleArrow = false;
  ov_dismissPageLoadingView(view());
  if (categories.empty()) {
    ov_displayPageLoading(view(), PageLoadConfig::emptyConfig());
    return;
  }
  const auto& theme = OVApplicationThemeManager::sharedManager();
  watchList = std::make_shared<OVMarketsWatchListController>();
  chidleArray.push_back(watchList);
  titleArray.push_back(OVLocalizedString("Market_WatchList"));
  chidleArray.push_back(std::make_shared<OVMarketsTrackingController>());
  titleArray.push_back(OVLocalizedString("Symbol_AI_Tracking"));
  for (const auto& category : categories) {
    chidleArray.push_back(OVMarketsSymbolListController::initWithCategoryCode(category->categoryCode));
    titleArray.push_back(category->categoryName);
  }

  pageTitleView = OVMarketsTitleBar::create();
  pageTitleView->titleColor = theme.subTitleColor_new_lighter;
  pageTitleView->titleSelectedColor = theme.titleColor;
  pageTitleView->titleFont = ui::Font::systemFont(17, ui::FontWeight::Medium);
  pageTitleView->titleSelectedFont = ui::Font::systemFont(17, ui::FontWeight::Semibold);
  pageTitleView->indicatorColor = theme.titleColor;
  pageTitleView->dotColor = theme.redColor;
  pageTitleView->setBackgroundColor(ui::Color::hexOr("F6F6F6", theme.backgroundColor));
  pageTitleView->setTitles(titleArray);
  pageTitleView->selectItemAtIndex(selectIndex);
  auto weak = foundation::weakSelf(this);
  pageTitleView->didSelectItemAtIndex = [weak](int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    self->selectIndex = index;
    self->pageContentView->setPageIndex(index);
    self->p_onSettled(index);
  };
  view()->addSubview(pageTitleView);

  arrowButtonContainer = std::make_shared<ui::View>(ui::Rect{0, 0, kTitleArrowWidth, kTitleBarHeight});
  const ui::Color bar = pageTitleView->backgroundColor();
  ov_makeLayerGrandientWithFrame(*arrowButtonContainer, arrowButtonContainer->bounds(), 0, bar.withAlpha(0.5), bar);
  arrowButtonContainer->setHidden(true);
  arrowButton = std::make_shared<ui::Button>(arrowButtonContainer->bounds());
  arrowButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_quotation_title_arrow_right"), theme.titleColor),
                        ui::ControlStateNormal);
  arrowButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_quotation_title_arrow_left"), theme.titleColor),
                        ui::ControlStateSelected);
  arrowButton->setHidden(true);
  arrowButton->setAccessibilityLabel(OVLocalizedString("Market_Category_Scroll"));
  ov_addEvent(*arrowButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onArrowTap();
  });
  arrowButtonContainer->addSubview(arrowButton);
  view()->addSubview(arrowButtonContainer);

  pageContentView = OVMarketsPageContentView::create(shared_from_this(), chidleArray);
  pageContentView->onBeginDragging = [weak] {
    auto self = weak.lock();
    if (!self) return;
    for (const auto& child : self->chidleArray)
      if (auto* page = dynamic_cast<OVApplicationSGPageControllerProtocol*>(child.get()); page && child->isViewLoaded())
        page->sg_onPageControllerIsVisableChanged(false);
  };
  pageContentView->onScrollTowards = [weak](int64_t target) {
    auto self = weak.lock();
    if (!self) return;
    self->selectIndex = target;
    self->pageTitleView->selectItemAtIndex(target);
  };
  pageContentView->onSettle = [weak](int64_t index) {
    if (auto self = weak.lock()) self->p_onSettled(index);
  };
  view()->addSubview(pageContentView);

  auto root = view();
  auto titles = pageTitleView;
  ui::makeConstraints(*pageTitleView, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(root);
    m.height().equalTo(kTitleBarHeight);
  });
  ui::makeConstraints(*arrowButtonContainer, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(root);
    m.top().bottom().equalTo(titles);
    m.width().equalTo(kTitleArrowWidth);
  });
  ui::makeConstraints(*arrowButton, [&](ui::ConstraintMaker& m) {
    m.left().right().top().bottom().equalTo(arrowButtonContainer);
  });
  ui::makeConstraints(*pageContentView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titles, A::Bottom));
    m.left().right().bottom().equalTo(root);
  });
  root->layoutIfNeeded();
  pageContentView->setPageIndex(0);

  dispatch::main().async([weak] {
    auto self = weak.lock();
    if (!self || !self->pageTitleView) return;
    self->pageTitleView->layoutIfNeeded();
    auto scroll = self->pageTitleView->scrollView();
    self->pageTitleScrollView = scroll;
    self->pageTitleView->didScrollTitles = [weak] {
      if (auto me = weak.lock()) me->p_updateArrowDirection();
    };
    if (scroll->contentSize().width > quoterow::shorterSide()) {
      self->arrowButtonContainer->setHidden(self->editFlag_);
      self->arrowButton->setHidden(self->editFlag_);
      self->showTitleArrow = true;
      // The arrow takes its own place at the row's end: no title runs under it.
      auto root = self->view();
      ui::remakeConstraints(*self->pageTitleView, [&](ui::ConstraintMaker& m) {
        m.left().top().equalTo(root);
        m.right().equalTo(root).offset(-kTitleArrowWidth);
        m.height().equalTo(kTitleBarHeight);
      });
      self->p_updateArrowDirection();
    }
  });
  if (shouldSelectShare) {
    shouldSelectShare = false;
    selectShare();
  }
}

void OVMarketsController::p_onSettled(int64_t index) {
  selectIndex = index;
  pageTitleView->selectItemAtIndex(index);
  editB->setHidden(index != 0);
  setInteractivePopDisabled(index != 0);
  p_broadcastVisibility();
}

void OVMarketsController::p_broadcastVisibility() {
  for (size_t i = 0; i < chidleArray.size(); ++i) {
    const auto& child = chidleArray[i];
    if (auto* page = dynamic_cast<OVApplicationSGPageControllerProtocol*>(child.get()); page && child->isViewLoaded())
      page->sg_onPageControllerIsVisableChanged(int64_t(i) == selectIndex);
  }
}

void OVMarketsController::selectShare() {
  if (titleArray.size() < 3) {
    shouldSelectShare = true;
    getCategoryList();
    return;
  }
  const auto& categories = OVMarketsManager::sharedInstance().categorySymbolList();
  int64_t found = -1;
  for (size_t i = 0; i < categories.size(); ++i)
    if (categories[i]->categoryCode == "SHARE") found = int64_t(i);
  if (found < 0 || !pageContentView) return;
  pageContentView->setPageIndex(found + 2);
  p_onSettled(found + 2);
}

// Edit mode ---

void OVMarketsController::setEditFlag(bool flag) {
  editFlag_ = flag;
  if (watchList) watchList->setEditFlag(flag);
  if (pageTitleView) {
    pageTitleView->setUserInteractionEnabled(!flag);
    for (size_t i = 1; i < titleArray.size(); ++i) pageTitleView->setTitleAtIndex(i, flag ? std::string() : titleArray[i]);
    pageTitleView->setNeedsLayout();
  }
  if (pageContentView) pageContentView->setScrollEnabled(!flag);
  p_showRightItems();
  if (showTitleArrow) {
    arrowButtonContainer->setHidden(flag);
    arrowButton->setHidden(flag);
  }
}

// Title arrow ---

void OVMarketsController::p_updateArrowDirection() {
  auto scroll = pageTitleScrollView.lock();
  if (!scroll || !arrowButton) return;
  const double w = scroll->bounds().width();
  arrowButton->setSelected(scroll->contentOffset().x + w / 2 > scroll->contentSize().width / 2);
}

void OVMarketsController::p_onArrowTap() {
  auto scroll = pageTitleScrollView.lock();
  if (!scroll) return;
  // A page is what the row shows beside the arrow, not the screen's width: measured by the screen,
  // the row stopped short of its end with its last title under the screen's edge.
  const double w = scroll->bounds().width();
  const ui::Point at = scroll->contentOffset();
  const double x = arrowButton->isSelected() ? std::max(0.0, at.x - w) : std::min(scroll->maxContentOffset().x, at.x + w);
  scroll->setContentOffset({x, at.y}, true);
}
