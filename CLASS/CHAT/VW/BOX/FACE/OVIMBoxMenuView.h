#pragma once
// The emoji panel's tab bar: a strip of 60-point tabs (system emoji, custom expressions) that
// select on touch down, and the send key in the last 60 points. Main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVIMBoxMenuView;

class OVIMBoxMenuDelegate {
 public:
  virtual ~OVIMBoxMenuDelegate() = default;
  virtual void emotionMenuDidSelectButton(OVIMBoxMenuView& /*menu*/, std::int64_t /*tag*/) {}
};

// A tab: no pressed look; white normally, light grey while selected.
class OVIMEmotionMenuButton : public ui::Button {
 public:
  static std::shared_ptr<OVIMEmotionMenuButton> create();
};

class OVIMBoxMenuView : public ui::View {
 public:
  static constexpr std::int64_t kEmojiTag = 100;
  static constexpr std::int64_t kCustomTag = 101;
  static constexpr std::int64_t kGifTag = 102;
  static constexpr double kTabWidth = 60;

  static std::shared_ptr<OVIMBoxMenuView> create();
  // Selects the emoji tab at once, telling the new delegate.
  void setDelegate(std::weak_ptr<OVIMBoxMenuDelegate> delegate);
  const std::vector<std::shared_ptr<OVIMEmotionMenuButton>>& tabs() const { return tabs_; }
  const std::shared_ptr<ui::Button>& sendBtn() const { return sendBtn_; }
  std::shared_ptr<ui::Button> selectedBtn() const { return selectedBtn_.lock(); }
  void selectTab(ui::Button& tab);

  void layoutSubviews() override;

 private:
  void buildViews();
  std::weak_ptr<OVIMBoxMenuDelegate> delegate_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::vector<std::shared_ptr<OVIMEmotionMenuButton>> tabs_;
  std::shared_ptr<ui::Button> sendBtn_;
  std::weak_ptr<ui::Button> selectedBtn_;
};
