#include "BASE/OVApplicationSGPagerController.h"

#include "BASE/OVApplicationSGPageControllerProtocol.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/PagingTitleBar.h"

using A = ui::LayoutAttribute;

void OVApplicationSGPagerController::p_setupPager() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = foundation::weakSelf(this).lock();
  auto weak = foundation::weakSelf(this);

  pageTitleView = ui::PagingTitleBar::create();
  pageTitleView->titleColor = theme.subTitleColor;
  pageTitleView->titleSelectedColor = theme.titleColor;
  pageTitleView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor, 20, 3};
  pageTitleView->titleFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  pageTitleView->titleSelectedFont = ui::Font::systemFont(14, ui::FontWeight::Bold);
  pageTitleView->titles = titleArray;
  pageTitleView->reloadData();
  pageTitleView->didSelectItemAtIndex = [weak](int64_t index) {
    auto me = weak.lock();
    if (!me || me->followingScroll_) return;
    me->pageContentView->setPageIndex(index);
    me->p_onSettled(index);
  };
  view()->addSubview(pageTitleView);
  auto root = view();
  ui::makeConstraints(*pageTitleView, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(root);
    m.height().equalTo(kTitleBarHeight);
  });

  pageContentView = OVMarketsPageContentView::create(self, chidleArray);
  pageContentView->onBeginDragging = [weak] {
    auto me = weak.lock();
    if (!me) return;
    for (const auto& child : me->chidleArray)
      if (auto* page = dynamic_cast<OVApplicationSGPageControllerProtocol*>(child.get()); page && child->isViewLoaded())
        page->sg_onPageControllerIsVisableChanged(false);
  };
  pageContentView->onScrollTowards = [weak](int64_t target) {
    auto me = weak.lock();
    if (!me) return;
    me->selectIndex = target;
    me->followingScroll_ = true;
    me->pageTitleView->selectItemAtIndex(target);
    me->followingScroll_ = false;
  };
  pageContentView->onSettle = [weak](int64_t index) {
    if (auto me = weak.lock()) me->p_onSettled(index);
  };
  view()->addSubview(pageContentView);
  auto titles = pageTitleView;
  ui::makeConstraints(*pageContentView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titles, A::Bottom));
    m.left().right().bottom().equalTo(root);
  });
  root->layoutIfNeeded();
  pageContentView->setPageIndex(selectIndex);
  pageTitleView->selectItemAtIndex(selectIndex);
  p_waitForBackSwipe();
}

void OVApplicationSGPagerController::viewDidAppear(bool animated) {
  OVApplicationBaseViewController::viewDidAppear(animated);
  // Loaded before it was pushed, the screen only now has a stack to take the swipe from.
  p_waitForBackSwipe();
}

void OVApplicationSGPagerController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  const double top = safeAreaInsets().top;
  if (!pageTitleView || top == topInset_) return;
  topInset_ = top;
  auto root = view();
  ui::updateConstraints(*pageTitleView, [&](ui::ConstraintMaker& m) { m.top().equalTo(root).offset(top); });
  root->setNeedsLayout();
}

void OVApplicationSGPagerController::p_waitForBackSwipe() {
  auto* navigation = navigationController();
  if (waitsForBackSwipe_ || !navigation || !pageContentView) return;
  waitsForBackSwipe_ = true;
  for (const auto& sub : pageContentView->subviews())
    if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(sub))
      scroll->panGestureRecognizer()->requireGestureRecognizerToFail(navigation->fullScreenPopGestureRecognizer());
}

void OVApplicationSGPagerController::p_onSettled(int64_t index) {
  selectIndex = index;
  setInteractivePopDisabled(index != 0);
  for (size_t i = 0; i < chidleArray.size(); ++i) {
    const auto& child = chidleArray[i];
    if (auto* page = dynamic_cast<OVApplicationSGPageControllerProtocol*>(child.get()); page && child->isViewLoaded())
      page->sg_onPageControllerIsVisableChanged(int64_t(i) == selectIndex);
  }
}
