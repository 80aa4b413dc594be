#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackPagerController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackLists.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusStyle.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/PagerView.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVAdvisoryBonusCashbackHistoryController> OVAdvisoryBonusCashbackPagerController::history() {
  if (!history_) history_ = std::make_shared<OVAdvisoryBonusCashbackHistoryController>();
  return history_;
}

std::shared_ptr<OVAdvisoryBonusCashbackWithdrawController> OVAdvisoryBonusCashbackPagerController::withdraw() {
  if (!withdraw_) withdraw_ = std::make_shared<OVAdvisoryBonusCashbackWithdrawController>();
  return withdraw_;
}

void OVAdvisoryBonusCashbackPagerController::handlePagerDatas() {
  OVApplicationCommonPagerViewController::handlePagerDatas();
  titleArray = {OVLocalizedString("Trade_History"), OVLocalizedString("Capital_Withdrawal")};
  chidleArray = {history(), withdraw()};
}

void OVAdvisoryBonusCashbackPagerController::setupHeader() {
  OVApplicationCommonPagerViewController::setupHeader();
  header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), 10}});
  header->setBackgroundColor(ovRewardHex("F1F1F1"));
}

void OVAdvisoryBonusCashbackPagerController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  ovAdvisoryBonusStyleTitles(*this);
  pager->pinSectionHeaderVerticalOffset = 10;
}

std::shared_ptr<ui::ScrollView> OVAdvisoryBonusCashbackPagerController::listScrollView() {
  return pager ? std::static_pointer_cast<ui::ScrollView>(pager->mainTableView()) : nullptr;
}

ui::ViewPtr OVAdvisoryBonusCashbackPagerController::nestContentScrollView() {
  return pager ? ui::ViewPtr(pager->listContainerView()) : nullptr;
}
