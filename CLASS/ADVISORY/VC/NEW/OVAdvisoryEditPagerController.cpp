#include "ADVISORY/VC/NEW/OVAdvisoryEditPagerController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VC/NEW/OVAdvisorySelectAll.h"
#include "ADVISORY/VC/OVAdvisoryAddToFolderFlow.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VW/NEW/OVAdvisoryEditOperationView.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIViewController+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/PagingListContainerView.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/PagerView.h"

#include <algorithm>

namespace {
constexpr double kTabBarHeight = 48;
}

void OVAdvisoryEditPagerController::handlePagerDatas() {
  OVApplicationCommonPagerViewController::handlePagerDatas();
  auto weak = foundation::weakSelf(this);
  for (const auto& folder : groups) {
    titleArray.push_back(folder ? folder->name : std::string());
    auto list = std::make_shared<OVAdvisoryChildController>();
    list->setGroupModel(folder);
    list->isEdit = true;
    list->selectionBlock = [weak] {
      if (auto self = weak.lock()) self->p_countSelection();
    };
    chidleArray.push_back(list);
  }
}

void OVAdvisoryEditPagerController::viewDidLoad() {
  if (groups.empty()) return OVApplicationBaseViewController::viewDidLoad();
  defaultSelectIndex = std::clamp<int64_t>(defaultSelectIndex, 0, int64_t(groups.size()) - 1);
  OVApplicationCommonPagerViewController::viewDidLoad();
  setTitle(OVLocalizedString("Message"));
  p_setupNavigation();
  p_setupCategoryView();
  p_setupBottomView();
  selectTab(defaultSelectIndex);
}

void OVAdvisoryEditPagerController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerViewController::viewDidLayoutSubviews();
  if (!pager || !operationView) return;
  placePagerBelowTopInset();
  const ui::Rect bounds = view()->bounds();
  const ui::Size bar = operationView->frame().size;
  operationView->setFrame({{0, bounds.height() - bar.height}, bar});
  // The last rows scroll clear of the bar.
  ui::Rect pages = pager->frame();
  pages.size.height = std::max(0.0, bounds.height() - bar.height - pages.origin.y);
  if (pager->frame() != pages) pager->setFrame(pages);
}

void OVAdvisoryEditPagerController::p_setupNavigation() {
  auto weak = foundation::weakSelf(this);
  auto close = std::make_shared<ui::BarButtonItem>(ui::Image::named("icon_close_black"), [weak](ui::BarButtonItem&) {
    auto self = weak.lock();
    if (!self) return;
    auto* nav = self->navigationController();
    (nav ? static_cast<ui::ViewController*>(nav) : self.get())->dismissViewController(false);
  });
  close->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  navigationItem()->setLeftBarButtonItem(close);
  selectAllButton_ = ov_addRightNormalButtonWithText(*this, OVLocalizedString("Message_Select_All"), [weak](ui::Button&) {
    auto self = weak.lock();
    if (auto list = self ? self->currentList() : nullptr) list->selectAll();
  });
}

void OVAdvisoryEditPagerController::p_setupCategoryView() {
  auto bar = OVAdvisoryCategoryTitleView::folderTabs({{0, 0}, {view()->bounds().width(), kTabBarHeight}}, groups,
                                                     ui::Font::systemFont(16, ui::FontWeight::Semibold));
  // The editor stays on the folder it opened with.
  bar->setUserInteractionEnabled(false);
  if (line) line->setHidden(true);
  categoryView = bar;
  bar->setListContainer(pager->listContainerView());
  mx_addRoundedCorners(*bar, 1 | 2, {8, 8}, {{0, 0}, {bar->bounds().width(), kTabBarHeight}});
  bar->reloadData();
  pager->listContainerView()->scrollView()->setScrollEnabled(false);
  pager->reloadData();
}

void OVAdvisoryEditPagerController::p_setupBottomView() {
  const auto& folder = groups[size_t(defaultSelectIndex)];
  operationView = OVAdvisoryEditOperationView::initWithCanRemove(!(folder && folder->u_isAll));
  auto weak = foundation::weakSelf(this);
  operationView->setDeleteBlock([weak] {
    if (auto self = weak.lock()) self->p_delete();
  });
  operationView->setRemoveBlock([weak] {
    if (auto self = weak.lock()) self->p_remove();
  });
  operationView->setAddtoBlock([weak] {
    if (auto self = weak.lock()) self->p_addTo();
  });
  view()->addSubview(operationView);
}

std::shared_ptr<OVAdvisoryChildController> OVAdvisoryEditPagerController::currentList() const {
  if (defaultSelectIndex < 0 || size_t(defaultSelectIndex) >= chidleArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVAdvisoryChildController>(chidleArray[size_t(defaultSelectIndex)]);
}

int64_t OVAdvisoryEditPagerController::p_tickedCount() const {
  auto list = currentList();
  return list ? int64_t(ovAdvisoryTicked(list->conversations()).size()) : 0;
}

void OVAdvisoryEditPagerController::p_countSelection() {
  if (operationView) operationView->setSelectionCount(p_tickedCount());
  auto list = currentList();
  ovAdvisoryShowSelectAll(selectAllButton_.get(), list && ovAdvisoryAllTicked(list->conversations()));
}

void OVAdvisoryEditPagerController::p_delete() {
  const int64_t count = p_tickedCount();
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      OVLocalizedString("Chat_Delete_Session"),
      count < 2 ? OVLocalizedString("Chat_Delete_Single_Session_Confirm")
                : ovAdvisoryFormat("Chat_Delete_Session_Confirm", std::to_string(count)),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {}),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Delete"), 1, [weak] {
         auto self = weak.lock();
         if (auto list = self ? self->currentList() : nullptr) list->deleteSelection();
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryEditPagerController::p_remove() {
  const int64_t count = p_tickedCount();
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      OVLocalizedString("Message_Remove_From_Group"),
      (count < 2 ? OVLocalizedString("Message_Remove_From_Group_Single_Confirm")
                 : ovAdvisoryFormat("Message_Remove_From_Group_Confirm", std::to_string(count))) +
          OVLocalizedString("Chat_Delete_Clear_Tip"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {}),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak] {
         auto self = weak.lock();
         if (auto list = self ? self->currentList() : nullptr) list->removeSelection();
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryEditPagerController::p_addTo() {
  auto list = currentList();
  if (!list) return;
  std::vector<std::int64_t> ids;
  for (const auto& chat : ovAdvisoryTicked(list->conversations())) ids.push_back(chat->chatId);
  OVAdvisoryAddChatsToFolders(shared_from_this(), ids);
}
