#include "ADVISORY/VC/OVAdvisoryChildController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VW/CHAT/OVIMForwardAlert.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Text/Font.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr const char* kRowId = "OVAdvisoryChildRow";
}

void OVAdvisoryChildController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(groupModel ? groupModel->name : OVLocalizedString("Messages_All_Chats"));
  view()->setBackgroundColor(theme.backgroundColor_new);
  tableView = std::make_shared<ui::TableView>();
  tableView->setBackgroundColor(theme.backgroundColor_new);
  tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  tableView->registerClass<ui::TableViewCell>(kRowId);
  tableView->setDataSource(std::static_pointer_cast<OVAdvisoryChildController>(shared_from_this()));
  tableView->setDelegate(std::static_pointer_cast<OVAdvisoryChildController>(shared_from_this()));
  view()->addSubview(tableView);
  p_request();
}

void OVAdvisoryChildController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  tableView->setFrame(view()->bounds());
}

void OVAdvisoryChildController::p_request() {
  auto weak = foundation::weakSelf(this);
  const std::string folder = groupModel && !groupModel->u_isAll ? std::to_string(groupModel->chatCategoryId) : "0";
  OVIMNetService::getChatListWithModelClass(OVModelClass::of<OVIMListModel>(), folder,
                                            OVCustomerManager::sharedManager().imUserId(), [weak](const OVResponse& r) {
                                              auto self = weak.lock();
                                              if (!self || r.responseCode != 200) return;
                                              self->rows = r.models<OVIMListModel>();
                                              self->tableView->reloadData();
                                            });
}

ui::TableViewCellPtr OVAdvisoryChildController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowId, path);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  cell->setBackgroundColor(theme.backgroundColor);
  if (size_t(path.row) < rows.size()) {
    cell->textLabel()->setText(rows[size_t(path.row)]->name);
    cell->textLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    cell->textLabel()->setTextColor(theme.titleColor_new);
  }
  return cell;
}

void OVAdvisoryChildController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) >= rows.size() || !forwardModel) return;
  p_forwardTo(rows[size_t(path.row)]);
}

void OVAdvisoryChildController::p_forwardTo(const std::shared_ptr<OVIMListModel>& chat) {
  auto weak = foundation::weakSelf(this);
  auto show = [weak, chat] {
    auto self = weak.lock();
    if (!self) return;
    OVIMForwardAlert::viewWithChatListModel(chat, self->forwardModel)->ov_showAlertPopupOn(self);
  };
  if (!chat->u_isGroup()) {
    show();
    return;
  }
  OVIMNetService::getBannedStatusWithGroupId(std::to_string(chat->groupId),
                                             OVCustomerManager::sharedManager().imUserId(),
                                             [weak, show](const OVResponse& r) {
                                               auto self = weak.lock();
                                               if (!self || r.responseCode != 200) return;
                                               if (r.responseData.is_bool() && r.responseData.as_bool())
                                                 ov_showHUDMessage(self->view(), OVLocalizedString("Living_Banned"));
                                               else
                                                 show();
                                             });
}
