// The chat screen's list: the cache first, then the server's newer pages, paging back through the
// cache and then the server, the located mode's pages both ways, and the day rows between days.
#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "Foundation/Date.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Views/RefreshControls.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr std::int64_t kFirstPageSize = 20;
constexpr std::int64_t kCachePage = 100;
constexpr std::int64_t kCatchUpPage = 10000;
constexpr std::int64_t kLocatedPage = 20;
constexpr double kFollowDistance = 50;

using Rows = OVIMViewController::Rows;

Rows rowsOf(const std::vector<OVIMMessageDataModel>& found) {
  Rows rows;
  rows.reserve(found.size());
  for (const auto& m : found) rows.push_back(std::make_shared<OVIMMessageDataModel>(m));
  return rows;
}

std::vector<OVIMMessageDataModel> valuesOf(const Rows& rows) {
  std::vector<OVIMMessageDataModel> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(*r);
  return out;
}

void store(const Rows& rows) {
  if (auto* table = OVIMMessageTable::current(); table && !rows.empty()) table->saveOrUpdate(valuesOf(rows));
}

double nowMs() { return foundation::Date::now().secondsSince1970() * 1000; }

OVIMViewController::Row dayRow(const OVIMMessageDataModel& first) {
  auto day = std::make_shared<OVIMMessageDataModel>();
  day->fileType = TypeDate;
  day->content = OVIMViewController::dateString(first);
  day->sendTime = 0;
  return day;
}

// The oldest message row, or none.
const OVIMViewController::Row* oldestMessage(const Rows& rows) {
  for (const auto& r : rows)
    if (!OVIMViewController::isDayRow(*r)) return &r;
  return nullptr;
}

}  // namespace

// Day rows ---

bool OVIMViewController::isDayRow(const OVIMMessageDataModel& row) { return row.fileType == TypeDate; }

Rows OVIMViewController::reverseArray(const Rows& rows) { return Rows(rows.rbegin(), rows.rend()); }

bool OVIMViewController::isSameDayWithModel1(const OVIMMessageDataModel& a, const OVIMMessageDataModel& b) {
  return isEqualToDateIgnoringTime(foundation::Date(a.sendTime / 1000), foundation::Date(b.sendTime / 1000));
}

std::string OVIMViewController::dateString(const OVIMMessageDataModel& row) {
  if (!ov_isShownMilliseconds(row.sendTime)) return "--";
  const foundation::Date date(row.sendTime / 1000);
  const std::string day = ov_dateText(date, OVDateShown::day);
  if (isToday(date)) return day + " " + OVLocalizedString("Calendar_Today");
  return day;
}

Rows OVIMViewController::handleToInsertTimeData(const Rows& block) {
  Rows out;
  if (block.empty()) return out;
  out.reserve(block.size() + 2);
  out.push_back(dayRow(*block.front()));
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (i > 0 && !isSameDayWithModel1(*block[i - 1], *block[i])) out.push_back(dayRow(*block[i]));
    out.push_back(block[i]);
  }
  return out;
}

Rows OVIMViewController::appendArrayWithArray1(const Rows& older, const Rows& newer) {
  if (older.empty() || newer.empty()) {
    Rows out = older;
    out.insert(out.end(), newer.begin(), newer.end());
    return out;
  }
  Rows out = older;
  out.reserve(older.size() + newer.size() + 1);
  const auto& last = *older.back();
  auto from = newer.begin();
  if (isDayRow(*newer.front())) {
    if (newer.size() > 1 && isSameDayWithModel1(*newer[1], last)) ++from;
  } else if (!isSameDayWithModel1(*newer.front(), last)) {
    out.push_back(dayRow(*newer.front()));
  }
  out.insert(out.end(), from, newer.end());
  return out;
}

bool OVIMViewController::removeRowKeepingDays(Rows& rows, const Row& row, std::vector<std::size_t>* removedIndexes) {
  const auto it = std::find(rows.begin(), rows.end(), row);
  if (it == rows.end()) return false;
  const std::size_t index = std::size_t(it - rows.begin());
  const bool dayBefore = index > 0 && isDayRow(*rows[index - 1]);
  const bool dayOrEndAfter = index + 1 >= rows.size() || isDayRow(*rows[index + 1]);
  if (dayBefore && dayOrEndAfter) {
    rows.erase(rows.begin() + std::ptrdiff_t(index - 1), rows.begin() + std::ptrdiff_t(index + 1));
    if (removedIndexes) *removedIndexes = {index - 1, index};
  } else {
    rows.erase(rows.begin() + std::ptrdiff_t(index));
    if (removedIndexes) *removedIndexes = {index};
  }
  return true;
}

// Scrolling ---

bool OVIMViewController::shouldScrollToBottom() {
  auto& table = *tableView();
  return table.contentOffset().y + table.ui::View::frame().size.height >= table.contentSize().height - kFollowDistance;
}

void OVIMViewController::scrollToBottom() {
  if (dataSource.empty()) return;
  tableView()->layoutIfNeeded();
  tableView()->scrollToRowAtIndexPath({0, int64_t(dataSource.size()) - 1}, ui::TableViewScrollPosition::Bottom, false);
}

void OVIMViewController::p_reloadKeepingTheEnd() {
  // A reload puts the rows off screen back at their estimates, so where the end lies may move.
  const bool atEnd = shouldScrollToBottom();
  tableView()->reloadData();
  if (atEnd) scrollToBottom();
}

void OVIMViewController::p_showRows(Rows rows, bool scroll) {
  dataSource = std::move(rows);
  tableView()->reloadData();
  if (scroll) scrollToBottom();
}

// Opening ---

void OVIMViewController::handleDataSourceAndRefresh() {
  auto table = tableView();
  if (auto header = ui::RefreshHeader::of(*table)) header->removeFromSuperview();
  if (auto footer = ui::LoadMoreFooter::of(*table)) footer->removeFromSuperview();
  auto weak = foundation::weakSelf(this);
  if (locationModel) {
    ov_addPullDownRefresh(table, [weak] {
      auto self = weak.lock();
      if (!self) return;
      const auto* oldest = oldestMessage(self->dataSource);
      self->p_getMoreBeforeTime(oldest ? (*oldest)->sendTime : self->locationModel->sendTime);
    });
    ov_addPullInfinite(table, [weak] {
      auto self = weak.lock();
      if (!self) return;
      const double last = self->dataSource.empty() ? self->locationModel->sendTime : self->dataSource.back()->sendTime;
      self->p_getMoreAfterTime(last);
    });
  } else {
    ov_addPullDownRefresh(table, [weak] {
      if (auto self = weak.lock()) self->p_pullDown();
    });
  }
  if (isGroupSend) return;
  if (locationModel) {
    p_locationRequest(locationModel->sendTime);
    return;
  }
  if (chatId() != 0) {
    auto cached = rowsOf(OVIMMessageDataModel::findWithChatId(chatId(), nowMs(), kCachePage));
    p_showRows(handleToInsertTimeData(reverseArray(cached)), true);
  }
  if (dataSource.empty())
    p_getHistory();
  else
    p_handleHistoryCache(dataSource.back()->sendTime);
  p_clearUnread();
}

void OVIMViewController::p_getHistory() {
  if (chatId() == 0) {
    ov_stopPullDown(*tableView());
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getHistoryMessageWithModelClass(
      OVModelClass::of<OVIMMessageDataModel>(), std::to_string(chatId()), std::int64_t(pageNo ? pageNo : 1),
      kFirstPageSize, [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_stopPullDown(*self->tableView());
        if (r.responseCode != 200) return;
        auto page = r.models<OVIMMessageDataModel>();
        if (!page.empty()) {
          if (auto* table = OVIMMessageTable::current())
            table->saveOrUpdateInBackground(valuesOf(page), [](bool ok) {
              if (!ok) foundation::log::info("chat history page not stored");
            });
          self->p_showRows(handleToInsertTimeData(reverseArray(page)), true);
        }
        self->p_readAckRequest();
      });
}

void OVIMViewController::p_handleHistoryCache(double after) {
  if (chatId() == 0) return;
  p_catchUp(after);
}

void OVIMViewController::p_catchUp(double after) {
  auto weak = foundation::weakSelf(this);
  // One millisecond of overlap: messages sharing the boundary's millisecond are asked again, and
  // those already listed are dropped.
  OVIMNetService::getHistoryMessageListReverseWithModelClass(
      OVModelClass::of<OVIMMessageDataModel>(), std::to_string(chatId()), kCatchUpPage, after - 1,
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        auto page = r.models<OVIMMessageDataModel>();
        if (page.empty()) return;
        auto step = catchUpStep(page, self->dataSource, kCatchUpPage);
        if (step.fresh.empty()) {
          self->p_readAckRequest();
          return;
        }
        store(step.fresh);
        self->p_showRows(appendArrayWithArray1(self->dataSource, handleToInsertTimeData(step.fresh)), true);
        if (step.again)
          self->p_catchUp(step.fresh.back()->sendTime);
        else
          self->p_readAckRequest();
      });
}

OVIMViewController::CatchUpStep OVIMViewController::catchUpStep(const Rows& page, const Rows& held,
                                                                std::int64_t pageSize) {
  std::unordered_set<std::string> ids;
  for (const auto& row : held)
    if (!row->id.empty()) ids.insert(row->id);
  CatchUpStep step;
  for (const auto& m : reverseArray(page))
    if (m->id.empty() || ids.insert(m->id).second) step.fresh.push_back(m);
  step.again = std::int64_t(page.size()) >= pageSize && !step.fresh.empty();
  return step;
}

void OVIMViewController::p_pullDown() {
  if (dataSource.empty()) {
    pageNo = 1;
    p_getHistory();
    return;
  }
  const auto* oldest = oldestMessage(dataSource);
  if (!oldest) {
    ov_stopPullDown(*tableView());
    return;
  }
  const double t = (*oldest)->sendTime;
  auto cached = rowsOf(OVIMMessageDataModel::findWithChatId(chatId(), t, kCachePage));
  if (!cached.empty()) {
    p_showRows(appendArrayWithArray1(handleToInsertTimeData(reverseArray(cached)), dataSource), false);
    ov_stopPullDown(*tableView());
    return;
  }
  p_getHistoryBefore(t);
}

void OVIMViewController::p_getHistoryBefore(double before) { p_requestPage(before, kCachePage, false, true); }

// Located mode ---

void OVIMViewController::p_getMoreBeforeTime(double before) { p_requestPage(before, kLocatedPage, false, false); }

void OVIMViewController::p_getMoreAfterTime(double after) { p_requestPage(after, kLocatedPage, true, false); }

// One page before (or after) a time: joined in front of (or behind) the list, and stored when asked.
void OVIMViewController::p_requestPage(double time, std::int64_t count, bool after, bool keep) {
  const auto stop = [after](ui::ScrollView& table) {
    if (after)
      ov_stopInfinite(table);
    else
      ov_stopPullDown(table);
  };
  if (chatId() == 0) {
    stop(*tableView());
    return;
  }
  auto weak = foundation::weakSelf(this);
  auto done = [weak, stop, after, keep](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    stop(*self->tableView());
    if (r.responseCode != 200) return;
    auto page = reverseArray(r.models<OVIMMessageDataModel>());
    if (page.empty()) return;
    if (keep) store(page);
    auto block = handleToInsertTimeData(page);
    self->p_showRows(after ? appendArrayWithArray1(self->dataSource, block) : appendArrayWithArray1(block, self->dataSource),
                     false);
  };
  const auto model = OVModelClass::of<OVIMMessageDataModel>();
  if (after)
    OVIMNetService::getHistoryMessageListReverseWithModelClass(model, std::to_string(chatId()), count, time, done);
  else
    OVIMNetService::getHistoryMessageListWithModelClass(model, std::to_string(chatId()), count, time, done);
}

void OVIMViewController::p_locationRequest(double sendTime) {
  ov_showHUDLoading(view());
  struct Sides {
    Rows before, after;
  };
  auto sides = std::make_shared<Sides>();
  auto group = OVDispatchGroup::create();
  const auto id = std::to_string(chatId());
  const auto model = OVModelClass::of<OVIMMessageDataModel>();
  group->enter();
  OVIMNetService::getHistoryMessageListWithModelClass(model, id, kLocatedPage, sendTime,
                                                      [sides, group](const OVResponse& r) {
                                                        if (r.responseCode == 200)
                                                          sides->before = r.models<OVIMMessageDataModel>();
                                                        group->leave();
                                                      });
  group->enter();
  OVIMNetService::getHistoryMessageListReverseWithModelClass(model, id, kLocatedPage, sendTime,
                                                             [sides, group](const OVResponse& r) {
                                                               if (r.responseCode == 200)
                                                                 sides->after = r.models<OVIMMessageDataModel>();
                                                               group->leave();
                                                             });
  auto weak = foundation::weakSelf(this);
  group->notify([weak, sides] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (!self->locationModel) return;
    Rows block = reverseArray(sides->before);
    block.push_back(self->locationModel);
    const auto after = reverseArray(sides->after);
    block.insert(block.end(), after.begin(), after.end());
    self->p_showRows(handleToInsertTimeData(block), false);
    if (const auto at = self->indexOfRow(self->locationModel)) {
      self->tableView()->layoutIfNeeded();
      self->tableView()->scrollToRowAtIndexPath({0, int64_t(*at)}, ui::TableViewScrollPosition::Middle, false);
    }
  });
}

std::optional<std::size_t> OVIMViewController::indexOfRow(const Row& row) const {
  const auto it = std::find(dataSource.begin(), dataSource.end(), row);
  if (it == dataSource.end()) return std::nullopt;
  return std::size_t(it - dataSource.begin());
}

void OVIMViewController::jumpToLatest() {
  if (!locationModel) return;
  locationModel.reset();
  dataSource.clear();
  tableView()->reloadData();
  handleDataSourceAndRefresh();
}
