#include "BASE/OVApplicationBaseViewController.h"

#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "CATEGORY/UIScrollView+Recognizer.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/Log.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Text/FormEditing.h"
#include "UIKit/Lists/TableView.h"
#include "WebImage/ImageCache.h"

#include <algorithm>

namespace {

// A strip in the bar colour whose bottom point is a faint line (10 % black over the colour).
ui::ImagePtr faintLineImage(const ui::Color& color) {
  const double width = OVScreenShortSide();
  auto strip = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 3}});
  strip->setBackgroundColor(color);
  auto line = std::make_shared<ui::View>(ui::Rect{{0, 2}, {width, 1}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  strip->addSubview(line);
  return ui::snapshot(*strip);
}

}  // namespace

// The kit's process-wide rules (back-button veto, back swipe over lists at their left edge, the
// buttons' disabled-spinner look) install once; every screen derives from this one, so they are
// in force before any screen shows.
OVApplicationBaseViewController::OVApplicationBaseViewController() {
  installShouldPopOnBackButton();
  UIScrollView_Recognizer_load();
  UIButton_Common_load();
}

OVApplicationBaseViewController::~OVApplicationBaseViewController() {
  if (observingTitle_) navigationItem()->removeObserver(titleObserver_);
  observations_.clear();
  foundation::log::debug("---- {} is dealloced", static_cast<const void*>(this));
}

double& OVApplicationBaseViewController::systemVersion() {
  static double version = 15;
  return version;
}

ui::Color OVApplicationBaseViewController::zud_navigationBarBackgroundColor() const {
  return OVApplicationThemeManager::sharedManager().backgroundColor;
}

void OVApplicationBaseViewController::observeTitle() {
  // Attached on first use of the item, so a title set before viewDidLoad is seen but not shown.
  // The item reports every change; only a new title counts, as the title key alone was watched.
  observingTitle_ = true;
  observedTitle_ = navigationItem()->title();
  std::weak_ptr<ui::ViewController> weak = weak_from_this();
  titleObserver_ = navigationItem()->addObserver([weak](ui::NavigationItem& item) {
    auto self = std::dynamic_pointer_cast<OVApplicationBaseViewController>(weak.lock());
    if (!self || item.title() == self->observedTitle_) return;
    self->observedTitle_ = item.title();
    if (self->customTitleView_ && item.title()) self->customTitleView_->setString(*item.title());
  });
}

void OVApplicationBaseViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  // Pictures that failed on an earlier screen get one more try on this one.
  webimage::ImageCache::sharedImageCache().forgetFailedKeys();
  if (zud_titleInLeft() && !observingTitle_) observeTitle();
  pageNo = 1;
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  navigationItem()->setBackBarButtonItem(std::make_shared<ui::BarButtonItem>());
  p_setNavigationAndStatusBarStyle();
  if (zud_titleInLeft()) p_handleTitleInLeft();
  // Any screen may hold fields: they stay above the keyboard, return moves on, a tap outside ends.
  ui::FormEditing::install(view());
}

void OVApplicationBaseViewController::p_setNavigationAndStatusBarStyle() {
  setNeedsStatusBarAppearanceUpdate();
  if (auto* nav = navigationController()) nav->navigationBar()->setBarStyle(ui::BarStyle::Default);
}

void OVApplicationBaseViewController::p_handleTitleInLeft() { customTitleView_ = OVApplicationCommonCustomTitleView::create(); }

void OVApplicationBaseViewController::p_resetCustomTitleView() {
  if (!customTitleView_) return;
  customTitleView_->setFrame({{0, 0}, {OVScreenShortSide(), 44}});
  navigationItem()->setTitleView(customTitleView_);
}

void OVApplicationBaseViewController::setViewBehindTitle(ui::ViewPtr view) {
  viewBehindTitle_ = view;
  if (customTitleView_ && view) customTitleView_->addViewBehindTitle(view);
}

void OVApplicationBaseViewController::viewWillAppear(bool animated) {
  ui::ViewController::viewWillAppear(animated);
  // Each screen of a stack says whether the bar shows while it is on screen.
  if (auto* stack = dynamic_cast<ui::NavigationController*>(parentViewController()))
    stack->setNavigationBarHidden(zud_navigationBarHidden(), animated);
  if (zud_titleInLeft()) p_resetCustomTitleView();
  const uint64_t style = zud_navigationBarStyle();
  if (style == 0) return;
  auto* nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  if (std::none_of(stack.begin(), stack.end(), [this](const auto& c) { return c.get() == this; })) return;

  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::Color color = style == 2 ? theme.navigationBackgroundColor_gray : theme.navigationBackgroundColor;
  if (style == 3) color = zud_navigationBarBackgroundColor();
  const auto& bar = nav->navigationBar();
  bar->setBackgroundColor(color);
  bar->setBarTintColor(color);
  if (systemVersion() < 15) return;
  ui::NavigationBarAppearance appearance = bar->standardAppearance().value_or(ui::NavigationBarAppearance{});
  appearance.backgroundColor = color;
  appearance.backgroundImage = mx_imageWithPureColor(color);
  appearance.shadowImage = zud_navigationShadowImageHidden() ? mx_imageWithPureColor(color) : faintLineImage(color);
  bar->setStandardAppearance(appearance);
  bar->setScrollEdgeAppearance(appearance);
}

const std::vector<ui::ViewPtr>& OVApplicationBaseViewController::skeletons() {
  if (!skeletons_) {
    std::vector<ui::ViewPtr> lists;
    for (const auto& sub : view()->subviews())
      if (std::dynamic_pointer_cast<ui::TableView>(sub) || std::dynamic_pointer_cast<ui::CollectionView>(sub))
        lists.push_back(sub);
    skeletons_ = std::move(lists);
  }
  return *skeletons_;
}

void OVApplicationBaseViewController::showSkeleton() {
  if (skeletons().empty()) {
    ov_displayPageLoadingView(view());
    return;
  }
  for (const auto& list : *skeletons_) ui::startSkeleton(*list);
}

void OVApplicationBaseViewController::hiddenSkeleton() {
  ov_dismissPageLoadingView(view());
  if (!skeletons_) return;
  for (const auto& list : *skeletons_) ui::endSkeleton(*list);
}

void OVApplicationBaseViewController::selectRootTabBarWithItemTag(int64_t tag) {
  if (auto* root = dynamic_cast<OVApplicationRootViewController*>(tabBarController())) root->selectWithTabItemTag(tag);
}
