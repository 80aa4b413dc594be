#include "LIVE/VC/OVLiveStreamingChatViewController.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingTabCollection.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/OVLiveStreamingChatroomCollectionViewCell.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingListCollectionViewCell.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerUnfoldView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/RefreshControls.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The cell class that draws a message, by the sender's role.
enum class ChatCellKind { Tag, TagAndMaster, Normal };
ChatCellKind chatCellKind(const OVIMModel& m) {
  if (m.isHostOrVip() || m.isMaster()) return ChatCellKind::Tag;
  if (m.isVipAndMaster()) return ChatCellKind::TagAndMaster;
  return ChatCellKind::Normal;
}
}  // namespace

const char* OVLiveStreamingChatViewController::emptyChatTextKey(const OVLiveStreamingPlaybackModel* detail) {
  return detail && detail->u_status() == 2 ? "Living_Chat_Ended" : "Living_Chat_Empty";
}

void OVLiveStreamingChatViewController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  p_setupViews();
  p_requestHistory();
  p_requestHostFlag();
  p_connect();
  OVTradeAccountManager::shardManager().addDelegate(
      std::dynamic_pointer_cast<OVTradeAccountManagerProtocol>(shared_from_this()));
}

void OVLiveStreamingChatViewController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerChildViewController::viewDidLayoutSubviews();
  p_fitEmptyItem();
}

void OVLiveStreamingChatViewController::viewDidAppear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewDidAppear(animated);
  p_fitEmptyItem();
}

void OVLiveStreamingChatViewController::p_fitEmptyItem() {
  if (collection && chatDatas.empty() && emptyItemHeight_ > 0 && p_emptyItemHeight() != emptyItemHeight_)
    collection->reloadData();
}

std::string OVLiveStreamingChatViewController::roomId() const { return model ? std::to_string(model->id) : "0"; }

void OVLiveStreamingChatViewController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  collection = OVLiveMakeTabCollection(*this, 0, 0, {10, 15, kInputBarHeight, 15}, theme.backgroundColor_new);
  collection->registerClass<OVLiveStreamingChatroomTagCollectionViewCell>(OVLiveStreamingChatroomTagCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingChatroomTagAndMasterCollectionViewCell>(
      OVLiveStreamingChatroomTagAndMasterCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingChatroomNormalCollectionViewCell>(
      OVLiveStreamingChatroomNormalCollectionViewCell::cellID());
  collection->registerClass<OVLiveStreamingListEmptyCell>(OVLiveStreamingListEmptyCell::cellID());
  auto root = view();
  auto self = std::static_pointer_cast<OVLiveStreamingChatViewController>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  // No older messages exist to load: the pull only ends again.
  std::weak_ptr<ui::CollectionView> list = collection;
  ui::RefreshHeader::install(collection, [list] {
    if (auto c = list.lock())
      if (auto header = ui::RefreshHeader::of(*c)) header->endRefreshing();
  });

  auto fold = foldView();
  auto unfold = unfoldView();
  root->addSubview(fold);
  root->addSubview(unfold);
  const auto panelSize = unfold->frame().size;
  ui::makeConstraints(*fold, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{65, 46});
    make.right().equalTo(root).offset(-15);
    make.top().equalTo(root).offset(30);
  });
  ui::makeConstraints(*unfold, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(panelSize);
    make.left().equalTo(root);
    make.centerY().equalTo(fold);
  });
  // The room's progress may have come first and shown a panel the list could not make room for yet.
  p_keepChatClearOfPanels();
}

std::shared_ptr<OVLiveStreamingAnswerFoldView> OVLiveStreamingChatViewController::foldView() {
  if (!foldView_) {
    foldView_ = OVLiveStreamingAnswerFoldView::init();
    foldView_->setHidden(true);
    auto weak = foundation::weakSelf(this);
    foldView_->foldBlock = [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->foldView()->setHidden(true);
      self->unfoldView()->setHidden(false);
      self->p_keepChatClearOfPanels();
    };
  }
  return foldView_;
}

std::shared_ptr<OVLiveStreamingAnswerUnfoldView> OVLiveStreamingChatViewController::unfoldView() {
  if (!unfoldView_) {
    unfoldView_ = OVLiveStreamingAnswerUnfoldView::init();
    unfoldView_->setHidden(true);
    auto weak = foundation::weakSelf(this);
    unfoldView_->foldBlock = [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->foldView()->setHidden(false);
      self->unfoldView()->setHidden(true);
      self->p_keepChatClearOfPanels();
    };
  }
  return unfoldView_;
}

void OVLiveStreamingChatViewController::update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress,
                                               const std::shared_ptr<OVLiveStreamingPlaybackModel>& detail) {
  model = detail;
  if (!progress || !detail) return;
  auto fold = foldView();
  auto unfold = unfoldView();
  if (detail->u_status() != 1) {
    unfold->setHidden(true);
    fold->setHidden(true);
    p_keepChatClearOfPanels();
    return;
  }
  if (unfold->isHidden() && fold->isHidden()) unfold->setHidden(false);
  unfold->update(progress, std::strtod(detail->answerTime.c_str(), nullptr));
  p_keepChatClearOfPanels();
}

void OVLiveStreamingChatViewController::setInputBarLift(double lift) {
  if (lift == inputBarLift_) return;
  inputBarLift_ = lift;
  // The panels keep their own shown state; while typing, their layer steps aside as one.
  for (const auto& panel : {ui::ViewPtr(foldView()), ui::ViewPtr(unfoldView())}) panel->setAlpha(lift > 0 ? 0 : 1);
  p_keepChatClearOfPanels();
  if (!collection) return;
  ui::EdgeInsets inset = collection->contentInset();
  inset.bottom = kInputBarHeight + lift;
  collection->setContentInset(inset);
  if (chatDatas.empty()) collection->reloadData();  // the empty line fits the new room
  if (lift > 0) p_scrollToEnd(false);
}

void OVLiveStreamingChatViewController::p_keepChatClearOfPanels() {
  if (!collection || !foldView_ || !unfoldView_) return;
  view()->layoutIfNeeded();
  constexpr double kChatTop = 10, kPanelGap = 8;
  double top = kChatTop;
  for (const auto& panel : {ui::ViewPtr(foldView_), ui::ViewPtr(unfoldView_)})
    if (!panel->isHidden() && panel->alpha() > 0)
      top = std::max(top, panel->frame().maxY() - collection->ui::View::frame().minY() + kPanelGap);
  ui::EdgeInsets inset = collection->contentInset();
  if (inset.top == top) return;
  // A list resting at its top stays at its (new) top; a scrolled one keeps its place.
  const bool resting = collection->contentOffset().y <= -collection->adjustedContentInset().top + 0.5;
  const double grown = top - inset.top;
  inset.top = top;
  collection->setContentInset(inset);
  if (resting) collection->setContentOffset({collection->contentOffset().x, collection->contentOffset().y - grown});
  if (chatDatas.empty()) collection->reloadData();  // the empty line fits the new room
}

void OVLiveStreamingChatViewController::p_requestHistory() {
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::lastChatListWithModelClass(
      OVModelClass::of<OVIMModel>(), roomId(), "100", std::string(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        self->p_applyHistory(response.models<OVIMModel>());
      });
}

void OVLiveStreamingChatViewController::p_applyHistory(std::vector<std::shared_ptr<OVIMModel>> history) {
  std::vector<std::shared_ptr<OVIMModel>> merged;
  std::set<std::string> ids;
  for (auto& m : history)
    if (m && !blockedIds_.contains(m->id) && ids.insert(m->id).second) merged.push_back(std::move(m));
  for (auto& m : chatDatas)
    if (ids.insert(m->id).second) merged.push_back(std::move(m));
  chatDatas = std::move(merged);
  shownIds_ = std::move(ids);
  p_setMessageCount(std::int64_t(chatDatas.size()));
  // Moderation only matters to a history still on its way.
  historyApplied_ = true;
  blockedIds_.clear();
  p_trim();
  appendedSinceUpdate_ = 0;
  reloadOnUpdate_ = false;
  if (!collection) return;
  collection->reloadData();
  p_scrollToEnd(false);
}

void OVLiveStreamingChatViewController::p_setMessageCount(std::int64_t count) {
  if (count == messageCount_) return;
  messageCount_ = count;
  if (messageCountChanged) messageCountChanged(count);
}

double OVLiveStreamingChatViewController::p_emptyItemHeight() const {
  const ui::Size item = OVLiveStreamingListEmptyCell::itemSize();
  // The picture sits in the middle and the line under it (116 + 8): a line that wraps needs more.
  const double line = boundingRectWithfont(OVLocalizedString(emptyChatTextKey(model.get())), ui::Font::systemFont(15),
                                           {item.width - 30, 1e6})
                          .height;
  const double full = std::max(item.height, 2 * (116.0 / 2 + 8 + std::ceil(line)));
  if (!collection || collection->bounds().height() <= 0 || !collection->window()) return full;
  // On a low screen the header, the reward panel and the input bar leave less than the picture
  // needs: the line alone then, clear of the bar. The pager's page may reach below the screen.
  const ui::EdgeInsets inset = collection->adjustedContentInset();
  const ui::Rect shown = collection->convertRectTo(collection->bounds(), nullptr);
  const double bottom = std::min(shown.maxY(), ui::Screen::mainScreen().bounds().maxY());
  const double room = bottom - shown.minY() - inset.top - inset.bottom;
  return room >= full ? full : OVLiveStreamingListEmptyCell::kCompactHeight;
}

void OVLiveStreamingChatViewController::p_trim() {
  if (chatDatas.size() <= kShownMessages) return;
  const auto drop = chatDatas.size() - kShownMessages;
  for (std::size_t i = 0; i < drop; ++i) shownIds_.erase(chatDatas[i]->id);
  chatDatas.erase(chatDatas.begin(), chatDatas.begin() + std::ptrdiff_t(drop));
  reloadOnUpdate_ = true;
}

void OVLiveStreamingChatViewController::p_receive(const OVIMModel& message) {
  if (!shownIds_.insert(message.id).second) return;
  blockedIds_.erase(message.id);
  if (chatDatas.empty()) reloadOnUpdate_ = true;  // the empty cell goes
  chatDatas.push_back(std::make_shared<OVIMModel>(message));
  p_setMessageCount(messageCount_ + 1);
  ++appendedSinceUpdate_;
  p_trim();
  p_scheduleUpdate();
}

void OVLiveStreamingChatViewController::p_block(const OVIMModel& message) {
  // A history still loading may have been read before the moderation.
  if (!historyApplied_) blockedIds_.insert(message.id);
  const auto at = std::find_if(chatDatas.begin(), chatDatas.end(),
                               [&](const std::shared_ptr<OVIMModel>& m) { return m->id == message.id; });
  if (at == chatDatas.end()) return;
  // A message appended this frame and not drawn yet leaves no row to take out.
  const bool drawn = std::size_t(at - chatDatas.begin()) + appendedSinceUpdate_ < chatDatas.size();
  if (!drawn) --appendedSinceUpdate_;
  chatDatas.erase(at);
  shownIds_.erase(message.id);
  p_setMessageCount(std::max<std::int64_t>(0, messageCount_ - 1));
  if (drawn) reloadOnUpdate_ = true;
  p_scheduleUpdate();
}

void OVLiveStreamingChatViewController::p_scheduleUpdate() {
  if (!collection || updateScheduled_) return;
  updateScheduled_ = true;
  auto weak = foundation::weakSelf(this);
  dispatch::main().after(ui::DisplayLink::kFrameInterval, [weak] {
    if (auto self = weak.lock()) self->p_updateView();
  });
}

void OVLiveStreamingChatViewController::p_updateView() {
  updateScheduled_ = false;
  if (!collection || (!reloadOnUpdate_ && appendedSinceUpdate_ == 0)) return;
  const bool follow = p_isAtEnd();
  if (reloadOnUpdate_) {
    collection->reloadData();
  } else {
    // Items more at the end: the cells above keep their sizes.
    std::vector<ui::IndexPath> added;
    for (std::size_t i = chatDatas.size() - appendedSinceUpdate_; i < chatDatas.size(); ++i)
      added.push_back(ui::IndexPath::forItem(int64_t(i), 0));
    collection->insertItemsAtIndexPaths(added);
  }
  appendedSinceUpdate_ = 0;
  reloadOnUpdate_ = false;
  if (follow) p_scrollToEnd(true);
}

bool OVLiveStreamingChatViewController::p_isAtEnd() const {
  const double offset = std::max(collection->contentOffset().y, followTarget_.value_or(collection->contentOffset().y));
  const double visibleBottom = offset + collection->bounds().height() - collection->adjustedContentInset().bottom;
  return collection->contentSize().height - visibleBottom <= kFollowDistance;
}

void OVLiveStreamingChatViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  OVApplicationCommonPagerChildViewController::scrollViewDidScroll(scrollView);
  if (followTarget_ && std::abs(scrollView.contentOffset().y - *followTarget_) < 0.5) followTarget_.reset();
}

void OVLiveStreamingChatViewController::p_scrollToEnd(bool animated) {
  collection->layoutIfNeeded();
  const ui::EdgeInsets inset = collection->adjustedContentInset();
  const double visible = collection->bounds().height();
  // Not laid out yet: the first layout shows the top, which is the end of a short list.
  if (visible <= 0) return;
  // The last item at the bottom edge; a list shorter than the view stays at its top.
  const double target = std::max(-inset.top, collection->contentSize().height + inset.bottom - visible);
  if (animated && std::abs(target - collection->contentOffset().y) > 0.5) followTarget_ = target;
  else followTarget_.reset();
  collection->setContentOffset({collection->contentOffset().x, target}, animated);
}

void OVLiveStreamingChatViewController::p_requestHostFlag() {
  if (!OVCustomerManager::sharedManager().isLogin()) return;
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::getIsHoster([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self || response.responseCode != 200) return;
    if (const bool* host = response.responseData.if_bool()) self->setIsHoster(*host);
  });
}

void OVLiveStreamingChatViewController::setIsHoster(bool hoster) {
  isHoster_ = hoster;
  if (auto room = std::dynamic_pointer_cast<OVLiveStreamingViewController>(OVCommon::currentViewController()))
    if (room->inputView) room->inputView->setIsHoster(hoster);
}

void OVLiveStreamingChatViewController::p_connect() {
  auto weak = foundation::weakSelf(this);
  OVChatroomSocket::sharedInstance().setNewMessageBlock([weak](const OVIMModel& m) {
    if (auto self = weak.lock()) self->p_receive(m);
  });
  OVIMroomBlockedSocket::sharedInstance().setBlockedMessageBlock([weak](const OVIMModel& m) {
    if (auto self = weak.lock()) self->p_block(m);
  });
  OVChatroomSocket::sharedInstance().connect(roomId());
  OVIMroomBlockedSocket::sharedInstance().connect(roomId());
}

int64_t OVLiveStreamingChatViewController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return chatDatas.empty() ? 1 : int64_t(chatDatas.size());
}

ui::CollectionViewCellPtr OVLiveStreamingChatViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                   const ui::IndexPath& path) {
  if (chatDatas.empty()) {
    auto empty = std::static_pointer_cast<OVLiveStreamingListEmptyCell>(
        view.dequeueReusableCellWithReuseIdentifier(OVLiveStreamingListEmptyCell::cellID(), path));
    empty->emptyL->setText(OVLocalizedString(emptyChatTextKey(model.get())));
    empty->setCompact(p_emptyItemHeight() <= OVLiveStreamingListEmptyCell::kCompactHeight);
    return empty;
  }
  const auto& m = chatDatas[size_t(path.item())];
  std::string id;
  switch (chatCellKind(*m)) {
    case ChatCellKind::Tag: id = OVLiveStreamingChatroomTagCollectionViewCell::cellID(); break;
    case ChatCellKind::TagAndMaster: id = OVLiveStreamingChatroomTagAndMasterCollectionViewCell::cellID(); break;
    case ChatCellKind::Normal: id = OVLiveStreamingChatroomNormalCollectionViewCell::cellID(); break;
  }
  auto cell = std::static_pointer_cast<OVLiveStreamingChatroomBaseCollectionViewCell>(
      view.dequeueReusableCellWithReuseIdentifier(id, path));
  cell->setModel(m);
  return cell;
}

std::optional<ui::Size> OVLiveStreamingChatViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                                 ui::CollectionViewLayout&,
                                                                                 const ui::IndexPath& path) {
  if (chatDatas.empty()) {
    emptyItemHeight_ = p_emptyItemHeight();
    return ui::Size{OVLiveStreamingListEmptyCell::itemSize().width, emptyItemHeight_};
  }
  const auto& m = chatDatas[size_t(path.item())];
  switch (chatCellKind(*m)) {
    case ChatCellKind::Tag: return OVLiveStreamingChatroomTagCollectionViewCell::itemSizeWithModel(m);
    case ChatCellKind::TagAndMaster: return OVLiveStreamingChatroomTagAndMasterCollectionViewCell::itemSizeWithModel(m);
    case ChatCellKind::Normal: return OVLiveStreamingChatroomNormalCollectionViewCell::itemSizeWithModel(m);
  }
  return std::nullopt;
}
