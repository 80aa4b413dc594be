#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"

#include "CATEGORY/NSString+Format.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVTradeActiveLiveReviewSheetView::setupViews() {
  auto& manager = OVTradeAccountManager::shardManager();
  manager.getMTOpenUserInfoOnCompletionBlock([](bool, const std::optional<std::string>&) {});
  manager.getMTAccountList([](bool, const std::optional<std::string>&) {});
  OVReviewSheetView::setupViews();
}

std::string OVTradeActiveLiveReviewSheetView::titleText() const {
  return ov_stringWithFormat("%@%@%@", {OVLocalizedString("Open_Review_Title"), "\n", OVLocalizedString("Open_Review_SubTitle")});
}

std::string OVTradeActiveLiveReviewSheetView::contentText() const { return OVLocalizedString("Open_Review_Message"); }
