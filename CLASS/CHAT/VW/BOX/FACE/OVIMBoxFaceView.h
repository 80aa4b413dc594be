#pragma once
// The emoji panel the input bar opens instead of the keyboard: the shown list of emotions over a
// 36-point tab bar. It edits no text: every tap is a notice posted with the panel as its object,
// which only the panel's own bar hears. Main thread.

#include "CHAT/VW/BOX/FACE/OVIMBoxMenuView.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionListView.h"
#include "UIKit/Views/View.h"

#include <boost/json/object.hpp>

#include <memory>
#include <string>

class OVIMBoxFaceView : public ui::View, public OVIMBoxMenuDelegate {
 public:
  static constexpr double kMenuHeight = 36;

  static std::shared_ptr<OVIMBoxFaceView> create(const ui::Rect& frame);
  // Posts `name` with the panel that holds `from` as the object; nothing outside a panel.
  static void postFrom(const ui::View& from, const std::string& name, boost::json::object userInfo = {});

  void emotionMenuDidSelectButton(OVIMBoxMenuView& menu, std::int64_t tag) override;

  const std::shared_ptr<OVIMBoxMenuView>& menuView() const { return menuView_; }
  std::shared_ptr<OVIMEmotionListView> showingListView() const { return showingListView_.lock(); }
  const std::shared_ptr<OVIMEmotionListView>& emojiListView();
  const std::shared_ptr<OVIMEmotionListView>& custumListView() const { return custumListView_; }
  const std::shared_ptr<OVIMEmotionListView>& gifListView();

  void layoutSubviews() override;

 private:
  void buildViews();
  std::shared_ptr<OVIMBoxMenuView> menuView_;
  std::weak_ptr<OVIMEmotionListView> showingListView_;
  std::shared_ptr<OVIMEmotionListView> emojiListView_, custumListView_, gifListView_;
};
