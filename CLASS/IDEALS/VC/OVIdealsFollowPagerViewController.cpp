#include "IDEALS/VC/OVIdealsFollowPagerViewController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterRankModel.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "FOLLOW/VW/OVIdealsRankHeaderView.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVIdealsFollowPagerViewController::handlePagerDatas() {
  if (!chidleArray.empty()) return;
  follow = std::make_shared<OVMasterFollowController>();
  follow->communityFlag = true;
  follow->setWeakSuperVC(shared_from_this());
  titleArray = {OVLocalizedString("Home_Genius_Follow")};
  chidleArray = {follow};
}

void OVIdealsFollowPagerViewController::setupHeader() {
  rankHeader = OVIdealsRankHeaderView::create();
  auto weak = foundation::weakSelf(this);
  rankHeader->setBlock([weak] {
    if (auto self = weak.lock()) self->p_requestRanking(false);
  });
  header = rankHeader;
}

void OVIdealsFollowPagerViewController::viewDidLoad() {
  OVApplicationCommonPagerListRefreshViewController::viewDidLoad();
  categoryView->setHidden(true);
  pager->pinSectionHeaderVerticalOffset = kPinnedOffset;
  p_requestRanking(true);
}

std::shared_ptr<ui::ScrollView> OVIdealsFollowPagerViewController::listScrollView() {
  return pager ? pager->mainTableView() : nullptr;
}

void OVIdealsFollowPagerViewController::p_requestRanking(bool overlay) {
  if (overlay) ov_displayPageLoadingView(view());
  const bool month = rankHeader->isMonth();
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::geniusRankingList(
      OVModelClass::of<OVMasterRankModel>(), month ? "MONTH" : "WEEK", [weak, overlay, month](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (overlay) ov_dismissPageLoadingView(self->view());
        // The user chose the other period meanwhile: its own answer follows.
        if (self->rankHeader->isMonth() != month) return;
        if (response.responseCode != 200) {
          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak, overlay] {
                                  auto again = weak.lock();
                                  if (!again) return;
                                  ov_dismissPageLoadingView(again->view());
                                  again->p_requestRanking(overlay);
                                }));
          return;
        }
        if (auto ranking = response.model<OVMasterRankModel>()) self->rankHeader->setModel(ranking);
      });
}
