#include "FOLLOW/VC/OVMasterInfoController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/VC/OVMasterTranscationController.h"
#include "FOLLOW/VW/OVMasterInfoHeaderView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMasterInfoController::viewDidLoad() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  p_setupCategoryView();
  // The bar pins right under the screen's own navigation bar.
  pager->pinSectionHeaderVerticalOffset = QDLDeviceInfo::safeAreaTopAdapter(64);
  pager->mainTableView()->setAlwaysBounceVertical(true);
  pager->mainTableView()->setBounces(true);
  pager->mainTableView()->setShowsVerticalScrollIndicator(false);
  pager->reloadData();
  p_setupNavigationView();
  p_request();
  auto weak = foundation::weakSelf(this);
  loginObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_request();
      });
  orderObservation_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kSubmitOrderSuccessNotification, [weak](const foundation::Notification&) {
        auto self = weak.lock();
        if (!self) return;
        self->p_reloadQuietly();
        // A copy changes the copied order's copier count on the open orders.
        if (auto open = self->chidleArray.empty() ? nullptr
                                                  : std::dynamic_pointer_cast<OVMasterOrderListController>(self->chidleArray[0]))
          open->reloadFirstPage();
      });
}

void OVMasterInfoController::handlePagerDatas() {
  auto self = foundation::weakSelf(this).lock();
  auto open = std::make_shared<OVMasterTranscationController>();
  auto closed = std::make_shared<OVMasterHistoryController>();
  for (OVMasterOrderListController* list : {static_cast<OVMasterOrderListController*>(open.get()),
                                            static_cast<OVMasterOrderListController*>(closed.get())}) {
    list->setWeakSuperVC(self);
    list->setGeniusId(geniusId);
  }
  chidleArray = {open, closed};
  titleArray = {OVLocalizedString("Home_Latest_Transactions"), OVLocalizedString("Genius_Transcation_History")};
}

void OVMasterInfoController::setupHeader() {
  headerView = OVMasterInfoHeaderView::init();
  headerView->setWeakSuperVC(foundation::weakSelf(this).lock());
  auto weak = foundation::weakSelf(this);
  headerView->onWatchChanged = [weak] {
    if (auto self = weak.lock()) self->p_reloadQuietly();
  };
  header = headerView;
}

void OVMasterInfoController::setModel(std::shared_ptr<OVMasterInfoModel> profile) {
  model = std::move(profile);
  if (model && headerView) headerView->setModel(model);
}

void OVMasterInfoController::p_request() {
  if (geniusId.empty()) return;
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::geniusGeniusInfo(OVModelClass::of<OVMasterInfoModel>(), geniusId, masterType,
                                    [weak](const OVResponse& r) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      auto profile = self->p_profileOf(r);
                                      if (!profile) {
                                        ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
                                                                if (auto me = weak.lock()) me->p_request();
                                                              }));
                                        return;
                                      }
                                      ov_dismissPageLoadingView(self->view());
                                      self->setModel(profile);
                                    });
}

std::shared_ptr<OVMasterInfoModel> OVMasterInfoController::p_profileOf(const OVResponse& r) const {
  auto profile = r.responseCode == 200 ? r.model<OVMasterInfoModel>() : nullptr;
  if (!profile) return nullptr;
  auto copy = std::make_shared<OVMasterInfoModel>(*profile);
  copy->userId = geniusId;
  return copy;
}

void OVMasterInfoController::p_reloadQuietly() {
  if (geniusId.empty()) return;
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::geniusGeniusInfo(OVModelClass::of<OVMasterInfoModel>(), geniusId, masterType,
                                    [weak](const OVResponse& r) {
                                      auto self = weak.lock();
                                      if (auto profile = self ? self->p_profileOf(r) : nullptr) self->setModel(profile);
                                    });
}

void OVMasterInfoController::p_setupCategoryView() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = view()->bounds().width();
  categoryView->setFrame({{0, 0}, {w, kBarHeight}});
  categoryView->titleColor = theme.subTitleColor;
  categoryView->titleSelectedColor = theme.mainTextColor;
  categoryView->titleFont = ui::Font::systemFont(14, ui::FontWeight::Medium);
  categoryView->titleSelectedFont = ui::Font::boldSystemFont(14);
  categoryView->titleLabelZoomEnabled = false;
  categoryView->indicator = ui::PagingTitleBar::Indicator{theme.mainColor, 30, 3};
  categoryView->setBackgroundColor(ui::Color::rgb255(115, 132, 255));
  categoryView->collectionBackgroundColor = theme.backgroundColor;
  if (line) {
    line->setFrame({{0, kBarHeight - theme.separatorHeight}, {w, theme.separatorHeight}});
    line->setBackgroundColor(theme.separatorColor);
  }
  categoryView->reloadData();
}

void OVMasterInfoController::p_setupNavigationView() {
  navigationView = OVCustomerRewardNavigationView::init();
  navigationView->setWeakSuperVC(foundation::weakSelf(this).lock());
  navigationView->setBlackStyle(true);
  navigationView->hiddenRightButton();
  navigationView->setTitle(OVLocalizedString("Genius_Info"));
  auto root = view();
  root->addSubview(navigationView);
  const double height = navigationView->frame().height();
  ui::makeConstraints(*navigationView, [&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    make.height().equalTo(height);
  });
}

void OVMasterInfoController::pagerViewMainTableViewDidScroll(ui::PagerView&, ui::ScrollView& scrollView) {
  if (navigationView) navigationView->handle(scrollView.contentOffset().y);
}
