#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"

#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "Foundation/NotificationCenter.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

std::shared_ptr<OVIMBoxFaceView> OVIMBoxFaceView::create(const ui::Rect& frame) {
  auto panel = std::make_shared<OVIMBoxFaceView>();
  panel->setFrame(frame);
  panel->buildViews();
  return panel;
}

void OVIMBoxFaceView::buildViews() {
  custumListView_ = OVIMEmotionListView::create();
  custumListView_->setEmotions(OVApplicationFaceManager::customEmotion());
  menuView_ = OVIMBoxMenuView::create();
  addSubview(menuView_);
  menuView_->setDelegate(std::dynamic_pointer_cast<OVIMBoxMenuDelegate>(shared_from_this()));
}

void OVIMBoxFaceView::postFrom(const ui::View& from, const std::string& name, boost::json::object userInfo) {
  for (auto view = std::const_pointer_cast<ui::View>(from.shared_from_this()); view; view = view->superview()) {
    if (auto panel = std::dynamic_pointer_cast<OVIMBoxFaceView>(view)) {
      foundation::NotificationCenter::defaultCenter().post(name, panel, std::move(userInfo));
      return;
    }
  }
}

const std::shared_ptr<OVIMEmotionListView>& OVIMBoxFaceView::emojiListView() {
  if (!emojiListView_) {
    emojiListView_ = OVIMEmotionListView::create();
    emojiListView_->setEmotions(OVApplicationFaceManager::emojiEmotion());
  }
  return emojiListView_;
}

const std::shared_ptr<OVIMEmotionListView>& OVIMBoxFaceView::gifListView() {
  if (!gifListView_) {
    gifListView_ = OVIMEmotionListView::create();
    gifListView_->setEmotions(OVApplicationFaceManager::gifEmotion());
  }
  return gifListView_;
}

void OVIMBoxFaceView::emotionMenuDidSelectButton(OVIMBoxMenuView&, std::int64_t tag) {
  if (auto shown = showingListView_.lock()) shown->removeFromSuperview();
  std::shared_ptr<OVIMEmotionListView> list;
  if (tag == OVIMBoxMenuView::kEmojiTag) list = emojiListView();
  else if (tag == OVIMBoxMenuView::kCustomTag) list = custumListView_;
  else if (tag == OVIMBoxMenuView::kGifTag) list = gifListView();
  if (!list) return;
  addSubview(list);
  showingListView_ = list;
  setNeedsLayout();
  layoutIfNeeded();
}

void OVIMBoxFaceView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!menuView_) return;
  const auto size = bounds().size;
  const double menuTop = size.height - kMenuHeight - QDLDeviceInfo::safeAreaBottomAdapter(0);
  menuView_->setFrame({0, menuTop, size.width, kMenuHeight});
  if (auto shown = showingListView_.lock()) shown->setFrame({0, 0, size.width, menuTop});
}
