#pragma once
// The success notice that rises from the bottom edge: a check-mark icon, a bold title and a
// subtitle on a card. It rests over the lowest blank band below the navigation bar, or else just
// above the tab bar shown (or the bottom safe area), the list under it making room there while it
// shows (ov_makeRoomUnderNotice), so the bars and the screen title stay readable;
// while shown it keeps to that band as the page under it changes (a screen pushed or popped). It springs in over 0.5 s, stays 2 s and slides out over
// 0.25 s; a tap runs its block every time without shortening the stay. While shown only the key
// window holds it (the removal timer holds it weakly). Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationCommonToastView : public ui::View {
 public:
  static constexpr double kInDuration = 0.5;
  static constexpr double kStay = 2;
  static constexpr double kOutDuration = 0.25;

  static std::shared_ptr<OVApplicationCommonToastView> viewWithTitle(std::string title, std::string subtitle,
                                                                     std::function<void()> tapBlock);
  void initWithTitle(std::string title, std::string subtitle, std::function<void()> tapBlock);

  // Puts the toast on the key window and schedules its removal.
  void show();
  // Slides the toast out and removes it.
  void dismiss();
  void layoutSubviews() override;

  // Runs the block, as a tap on the toast does.
  void tap() const {
    if (block) block();
  }
  const std::string& title() const { return title_; }
  const std::string& subtitle() const { return subtitle_; }
  // Where the toast's top comes to rest in `window`: its card in the lowest blank band below the
  // navigation bar, at most 8 points above the tab bar shown (or the bottom safe area); there when
  // no band is free.
  double restingY(const ui::Window& window) const;

  ui::ViewPtr container;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::function<void()> block;

 private:
  void p_setupViews();
  // Moves the shown toast to where it now rests, when that changed.
  void p_replace();
  bool leaving_ = false;
  std::string title_;
  std::string subtitle_;
};
