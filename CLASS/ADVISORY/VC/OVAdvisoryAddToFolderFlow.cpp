#include "ADVISORY/VC/OVAdvisoryAddToFolderFlow.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <string>

namespace {

template <class List, class Id>
std::string joined(const List& list, Id id) {
  std::string text;
  for (const auto& item : list) text += (text.empty() ? "" : ",") + std::to_string(id(item));
  return text;
}

void p_addToChosen(const std::weak_ptr<ui::ViewController>& weakHost, const std::string& chatIds,
                   const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders, const OVAdvisoryFoldersAdded& added) {
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> chosen;
  for (const auto& f : folders)
    if (f && f->canAdd && f->u_selectFlag) chosen.push_back(f);
  // Confirming with no folder that can take them asks nothing and claims nothing.
  if (chosen.empty()) return;
  const std::string ids = joined(chosen, [](const auto& f) { return f->chatCategoryId; });
  if (auto host = weakHost.lock()) ov_showHUDLoading(host->view());
  OVIMNetService::addChatWithChatCategoryId(ids, chatIds, [weakHost, chosen, added](const OVResponse& r) {
    auto host = weakHost.lock();
    if (!host) return;
    ov_dismissHUDLoading(host->view());
    if (r.responseCode != 200) return;
    ov_showHUDSuccess(host->view(), OVLocalizedString("Chat_Group_Add_Success"));
    if (added) added(chosen);
  });
}

}  // namespace

void OVAdvisoryAddChatsToFolders(const ui::ViewControllerPtr& host, const std::vector<std::int64_t>& chatIdList,
                                 OVAdvisoryFoldersAdded added) {
  if (!host || chatIdList.empty()) return;
  const std::string chatIds = joined(chatIdList, [](std::int64_t id) { return id; });
  std::weak_ptr<ui::ViewController> weakHost = host;
  ov_showHUDLoading(host->view());
  OVIMNetService::getChatCategoryInfoWithModelClass(
      OVModelClass::of<OVIMCategoryInfoModel>(), chatIds, OVCustomerManager::sharedManager().imUserId(),
      [weakHost, chatIds, added](const OVResponse& r) {
        auto host = weakHost.lock();
        if (!host) return;
        ov_dismissHUDLoading(host->view());
        auto folders = r.models<OVIMCategoryInfoModel>();
        if (r.responseCode != 200 || folders.empty()) return;
        auto sheet = OVAdvisoryAddToGroupSheetView::initWithActions(folders);
        sheet->setConfirmBlock([weakHost, chatIds, folders, added] { p_addToChosen(weakHost, chatIds, folders, added); });
        sheet->ov_showSheetPopupOn(host);
      });
}
