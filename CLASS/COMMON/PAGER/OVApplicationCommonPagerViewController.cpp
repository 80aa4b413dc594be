#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include "COMPONENT/SCROLL/OVApplicationFullScreenGestureView.h"
#include "Foundation/Dispatch.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Application/Screen.h"

#include <algorithm>

void OVApplicationCommonPagerViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  handlePagerDatas();
  setupHeader();
  p_setupPagerView();
}

void OVApplicationCommonPagerViewController::handlePagerDatas() {
  titleArray.clear();
  chidleArray.clear();
}

void OVApplicationCommonPagerViewController::setupHeader() {
  const ui::Size s = ui::Screen::mainScreen().size();
  header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {std::min(s.width, s.height), 0}});
}

void OVApplicationCommonPagerViewController::p_setupPagerView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  categoryView = ui::PagingTitleBar::create(ui::Rect{{0, 0}, {view()->bounds().width(), kBarHeight}});
  categoryView->setBackgroundColor(theme.backgroundColor_new);
  categoryView->collectionBackgroundColor = theme.backgroundColor_new;
  categoryView->titleColor = theme.subTitleColor_new_lighter;
  categoryView->titleSelectedColor = theme.titleColor_new;
  categoryView->titleFont = ui::Font::boldSystemFont(16);
  categoryView->titleSelectedFont = ui::Font::boldSystemFont(16);
  categoryView->titleLabelZoomEnabled = false;
  categoryView->titles = titleArray;
  categoryView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor_new, 22, 3};
  categoryView->reloadData();
  line = std::make_shared<ui::View>(
      ui::Rect{{0, kBarHeight - theme.separatorHeight}, {categoryView->bounds().width(), theme.separatorHeight}});
  line->setBackgroundColor(theme.separatorColor_new);
  categoryView->addSubview(line);
  setupPager();
  categoryView->setListContainer(pager->listContainerView());
}

void OVApplicationCommonPagerViewController::placePagerBelowTopInset() {
  const double top = safeAreaInsets().top;
  const ui::Rect bounds = view()->bounds();
  const ui::Rect pages{{0, top}, {bounds.width(), std::max(0.0, bounds.height() - top)}};
  if (pager && pager->frame() != pages) pager->setFrame(pages);
}

void OVApplicationCommonPagerViewController::setupPager() { makePager(false); }

void OVApplicationCommonPagerViewController::makePager(bool listRefresh) {
  auto self = std::dynamic_pointer_cast<OVApplicationCommonPagerViewController>(shared_from_this());
  pager = ui::PagerView::create(std::static_pointer_cast<ui::PagerViewDataSource>(self), listRefresh);
  pager->mainTableView()->gestureDelegate = std::static_pointer_cast<ui::GestureRecognizerDelegate>(self);
  pager->mainTableView()->setBounces(false);
  pager->automaticallyDisplayListVerticalScrollIndicator = false;
  pager->setFrame(view()->bounds());
  view()->addSubview(pager);
  pager->reloadData();
}

double OVApplicationCommonPagerViewController::tableHeaderViewHeightInPagerView(ui::PagerView&) {
  return header ? header->frame().height() : 0;
}

double OVApplicationCommonPagerViewController::heightForPinSectionHeaderInPagerView(ui::PagerView&) {
  return categoryView ? categoryView->frame().height() : 0;
}

std::shared_ptr<ui::PagerListView> OVApplicationCommonPagerViewController::pagerView(ui::PagerView&, int64_t index) {
  if (index < 0 || size_t(index) >= chidleArray.size()) return nullptr;
  const auto& child = chidleArray[size_t(index)];
  if (!child->parentViewController()) {
    addChildViewController(child);
    child->didMoveToParentViewController(this);
  }
  return std::dynamic_pointer_cast<ui::PagerListView>(child);
}

std::shared_ptr<ui::ScrollView> OVApplicationCommonPagerViewController::scrollViewClassInListContainerViewInPagerView(
    ui::PagerView&) {
  return std::make_shared<OVApplicationFullScreenGestureView>();
}

void OVApplicationCommonPagerViewController::selectTab(int64_t index) {
  if (index >= 0 && index < int64_t(titleArray.size())) {
    if (pager) pager->listContainerView()->didClickSelectedItemAtIndex(index);
    if (categoryView) categoryView->selectItemAtIndex(index);
    return;
  }
  // A closed screen is not kept alive by the retry, and its retry ends with it.
  std::weak_ptr<ui::ViewController> weak = weak_from_this();
  dispatch::main().after(kRetryDelay, [weak, index] {
    if (auto self = std::dynamic_pointer_cast<OVApplicationCommonPagerViewController>(weak.lock())) self->selectTab(index);
  });
}

bool OVApplicationCommonPagerViewController::checkIsNestContentScrollView(const ui::View* v) const {
  if (!pager || !v) return false;
  for (const auto& [index, list] : pager->validListDict()) {
    (void)index;
    if (auto nested = list->nestContentScrollView(); nested && nested.get() == v) return true;
  }
  return false;
}

bool OVApplicationCommonPagerViewController::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    ui::GestureRecognizer& a, ui::GestureRecognizer& b) {
  if (checkIsNestContentScrollView(a.view()) || checkIsNestContentScrollView(b.view())) return false;
  return dynamic_cast<ui::PanGestureRecognizer*>(&a) && dynamic_cast<ui::PanGestureRecognizer*>(&b);
}

void OVApplicationCommonPagerChildViewController::scrollToTop() {
  if (!isViewLoaded()) return;
  auto table = tableView();
  if (table->numberOfSections() > 0 && table->numberOfRowsInSection(0) > 0)
    table->scrollRectToVisible(table->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)), true);
}

void OVApplicationCommonPagerChildViewController::reloadData() {
  if (isViewLoaded()) tableView()->reloadData();
}
