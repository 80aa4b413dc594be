#include "CHAT/VC/SEARCH/OVIMSearchResultViewController.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/VC/SEARCH/OVIMSearchChatOpener.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/SEARCH/OVIMSearchField.h"
#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr std::int64_t kResultPageSize = 20;

}  // namespace

ui::Color OVIMSearchResultViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("EFEFEF");
}

void OVIMSearchResultViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  p_setupNavigationViews();
  p_setupViews();
  p_request();
}

void OVIMSearchResultViewController::p_pop() {
  view()->endEditing(true);
  if (auto* navigation = navigationController()) navigation->popViewController(true);
}

void OVIMSearchResultViewController::p_setupNavigationViews() {
  auto weak = foundation::weakSelf(this);
  navigationItem()->setRightBarButtonItem(
      std::make_shared<ui::BarButtonItem>(OVLocalizedString("Btn_Cancel"), [weak](ui::BarButtonItem&) {
        if (auto me = weak.lock()) me->p_pop();
      }));
  field = ov_searchTitleField();
  field->setText(keywords);
  field->setDelegate(std::shared_ptr<ui::TextFieldDelegate>(shared_from_this(), this));
  navigationItem()->setTitleView(field);
}

bool OVIMSearchResultViewController::textFieldShouldBeginEditing(ui::TextField&) {
  // The field only leads back to the screen before.
  p_pop();
  return false;
}

void OVIMSearchResultViewController::p_setupViews() {
  const ui::Color background = colorWithHexStringOrClear("EFEFEF");
  view()->setBackgroundColor(background);
  auto table = tableView();
  table->setBackgroundColor(background);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setSeparatorInset({5, 72, 0, 12});
  ov_registeAllWith(*table, {OVIMSearchResultCell::cellID()});
  if (isConversationMode()) return;
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto me = weak.lock();
    if (!me) return;
    me->pageNo = 1;
    me->p_request();
  });
  ov_addPullInfinite(table, [weak] {
    auto me = weak.lock();
    if (!me) return;
    me->pageNo += 1;
    me->p_request();
  });
}

void OVIMSearchResultViewController::p_request() {
  auto weak = foundation::weakSelf(this);
  auto done = [weak](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    me->handleResponseResult(r, [weak] {
      if (auto again = weak.lock()) again->p_request();
    });
  };
  const std::string imUserId = OVCustomerManager::sharedManager().imUserId();
  const auto page = std::int64_t(pageNo);
  if (chatId != 0) {
    OVIMNetService::searchHistoryWithKeywords(keywords, imUserId, std::to_string(chatId), page, kResultPageSize,
                                              OVModelClass::of<OVIMMessageDataModel>(), done);
  } else if (type == 0) {
    OVIMNetService::searchUserWithModelClass(OVModelClass::of<OVIMSearchListModel>(), keywords, page, kResultPageSize,
                                             done);
  } else if (type == 1) {
    OVIMNetService::searchGroupsWithKeywords(keywords, imUserId, page, kResultPageSize,
                                             OVModelClass::of<OVIMSearchGroupListModel>(), done);
  } else {
    OVIMNetService::searchHistoryWithKeywords(keywords, imUserId, OVModelClass::of<OVIMSearchHistoryListModel>(), done);
  }
}

ui::TableViewCellPtr OVIMSearchResultViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVIMSearchResultCell>(
      table.dequeueReusableCellWithIdentifier(OVIMSearchResultCell::cellID(), indexPath));
  cell->setRectCorner(ov_settingRowCorners(indexPath.row, int64_t(dataSourceArray.size())));
  cell->keywords = keywords;
  const auto& record = dataSourceArray[std::size_t(indexPath.row)];
  if (auto user = std::dynamic_pointer_cast<OVIMSearchListModel>(record)) {
    cell->setModel(user);
  } else if (auto group = std::dynamic_pointer_cast<OVIMSearchGroupListModel>(record)) {
    cell->setGroupModel(group);
  } else if (auto conversation = std::dynamic_pointer_cast<OVIMSearchHistoryListModel>(record)) {
    cell->setHistoryModel(conversation);
  } else if (auto message = std::dynamic_pointer_cast<OVIMMessageDataModel>(record)) {
    cell->setDataModel(message);
  }
  return cell;
}

std::optional<double> OVIMSearchResultViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMSearchResultCell::rowHeight();
}

void OVIMSearchResultViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row >= int64_t(dataSourceArray.size())) return;
  const auto record = dataSourceArray[std::size_t(indexPath.row)];
  if (auto user = std::dynamic_pointer_cast<OVIMSearchListModel>(record)) {
    OVIMSearchChatOpener::p_startSession(shared_from_this(), *user);
  } else if (auto conversation = std::dynamic_pointer_cast<OVIMSearchHistoryListModel>(record)) {
    OVIMSearchChatOpener::p_historyList(shared_from_this(), keywords, *conversation, 0);
  } else if (auto message = std::dynamic_pointer_cast<OVIMMessageDataModel>(record)) {
    OVIMSearchChatOpener::p_locationToHistory(shared_from_this(), message);
  }
  // A group result carries no conversation to open.
}
