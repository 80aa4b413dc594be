#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendListController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendPlayback.h"
#include "ADVISORY/VW/NEW/OVAdvisoryGroupSendListCell.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

void OVAdvisoryGroupSendListController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  playback = std::make_shared<OVAdvisoryGroupSendPlayback>();
  auto weak = foundation::weakSelf(this);
  playback->changed = [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Only the rows on screen take the new look; the others take it when they are filled.
    std::vector<ui::IndexPath> shown;
    for (const auto& cell : self->tableView()->visibleCells())
      if (auto voice = std::dynamic_pointer_cast<OVAdvisoryGroupSendListVoiceCell>(cell); voice && voice->model)
        if (auto at = self->p_indexOf(voice->model)) shown.push_back(ui::IndexPath::forRow(int64_t(*at), 0));
    if (!shown.empty()) self->tableView()->reloadRowsAtIndexPaths(shown, ui::TableViewRowAnimation::None);
  };
  p_setupViews();
}

void OVAdvisoryGroupSendListController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Message_Group_Send"));
  view()->setBackgroundColor(theme.backgroundColor_new);
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  // Room under the last row for the floating button.
  table->setContentInset({0, 0, 36 + 44 + 12, 0});
  ov_registeAllWith(*table, {OVAdvisoryGroupSendListCell::cellID(), OVAdvisoryGroupSendListTextCell::cellID(),
                             OVAdvisoryGroupSendListImageCell::cellID(), OVAdvisoryGroupSendListVoiceCell::cellID()});
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVAdvisoryGroupSendListController::p_request);
  auto weak = foundation::weakSelf(this);
  createButton = plainStyle(OVLocalizedString("Message_Group_Send_New"));
  ov_addEvent(*createButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self || !self->navigationController()) return;
    auto composer = std::make_shared<OVAdvisoryGroupSendController>();
    composer->chatCategoryId = self->chatCategoryId;
    self->navigationController()->pushViewController(composer, true);
  });
  view()->addSubview(createButton);
}

void OVAdvisoryGroupSendListController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  const ui::Rect b = view()->bounds();
  createButton->setFrame({{25, b.height() - 36 - 44}, {b.width() - 50, 44}});
  view()->bringSubviewToFront(*createButton);
}

void OVAdvisoryGroupSendListController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getBatchMsgRecordWithModelClass(
      OVModelClass::of<OVIMMulitiSendModel>(), std::to_string(chatCategoryId),
      OVCustomerManager::sharedManager().imUserId(), int64_t(pageNo), kPageSize, [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        self->handleResponseResult(r, [weak] {
          if (auto again = weak.lock()) again->p_request();
        });
      });
}

std::shared_ptr<OVIMMulitiSendModel> OVAdvisoryGroupSendListController::recordAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVIMMulitiSendModel>(dataSourceArray[size_t(row)]);
}

std::optional<size_t> OVAdvisoryGroupSendListController::p_indexOf(const std::shared_ptr<OVIMMulitiSendModel>& record) const {
  const auto at = std::find(dataSourceArray.begin(), dataSourceArray.end(), std::static_pointer_cast<OVApplicationBaseModel>(record));
  if (at == dataSourceArray.end()) return std::nullopt;
  return size_t(at - dataSourceArray.begin());
}

ui::TableViewCellPtr OVAdvisoryGroupSendListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                               const ui::IndexPath& indexPath) {
  const auto record = recordAt(indexPath.row);
  const std::string fileType = record && record->chatMessage ? record->chatMessage->fileType : "";
  auto cell = std::dynamic_pointer_cast<OVAdvisoryGroupSendListCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryGroupSendListCell::cellIDForFileType(fileType), indexPath));
  if (auto voice = std::dynamic_pointer_cast<OVAdvisoryGroupSendListVoiceCell>(cell)) voice->playback = playback;
  cell->setModel(record);
  auto weak = foundation::weakSelf(this);
  cell->setBlock([weak, record] {
    if (auto self = weak.lock()) self->p_toggle(record);
  });
  cell->setDeleteBlock([weak, record] {
    if (auto self = weak.lock()) self->p_delete(record);
  });
  cell->setAnotherBlock([weak, record] {
    if (auto self = weak.lock()) self->p_sendAnother(record);
  });
  return cell;
}

std::optional<double> OVAdvisoryGroupSendListController::heightForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  const auto record = recordAt(indexPath.row);
  if (!record) return 0;
  return OVAdvisoryGroupSendListCell::heightForModel(*record, table.ui::View::frame().size.width);
}

void OVAdvisoryGroupSendListController::p_toggle(const std::shared_ptr<OVIMMulitiSendModel>& record) {
  const auto at = p_indexOf(record);
  if (!at) return;
  record->u_unfold = !record->u_unfold;
  auto table = tableView();
  table->performBatchUpdates(
      [&] { table->reloadRowsAtIndexPaths({ui::IndexPath::forRow(int64_t(*at), 0)}, ui::TableViewRowAnimation::None); });
}

void OVAdvisoryGroupSendListController::p_delete(const std::shared_ptr<OVIMMulitiSendModel>& record) {
  auto host = view();
  ov_showHUDLoading(host);
  auto weak = foundation::weakSelf(this);
  OVIMNetService::deleteBatchMsgRecordWithBatchSendRecordId(
      std::to_string(record->batchSendRecordId), [weak, host, record](const OVResponse& r) {
        ov_dismissHUDLoading(host);
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        const auto at = self->p_indexOf(record);
        if (!at) return;
        auto table = self->tableView();
        table->performBatchUpdates([&] {
          self->dataSourceArray.erase(self->dataSourceArray.begin() + int64_t(*at));
          table->deleteRowsAtIndexPaths({ui::IndexPath::forRow(int64_t(*at), 0)}, ui::TableViewRowAnimation::None);
        });
      });
}

void OVAdvisoryGroupSendListController::p_sendAnother(const std::shared_ptr<OVIMMulitiSendModel>& record) {
  auto host = view();
  ov_showHUDLoading(host);
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getBatchMsgChatsWithModelClass(
      OVModelClass::of<OVIMListModel>(), std::to_string(record->batchSendRecordId), [weak, host](const OVResponse& r) {
        ov_dismissHUDLoading(host);
        auto self = weak.lock();
        if (!self || r.responseCode != 200 || !self->navigationController()) return;
        auto chat = std::make_shared<OVIMViewController>();
        chat->isGroupSend = true;
        chat->groupSendChatList = r.models<OVIMListModel>();
        chat->chatCategoryId = self->chatCategoryId;
        self->navigationController()->pushViewController(chat, true);
      });
}
