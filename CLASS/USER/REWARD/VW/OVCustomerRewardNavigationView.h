#pragma once
// The fading bar of screens whose content starts with a coloured band under the status bar: back,
// a centred title and a pill that opens the bonus history. It starts clear with white items and
// turns opaque white as the content scrolls up, its items dark from half its height (dark from the
// start in black style). The host adds it above its content, feeds `handle` its scroll offset, and
// is held weakly. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVCustomerRewardNavigationView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerRewardNavigationView> init();

  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC = screen; }
  void setTitle(const std::string& title);
  void hiddenRightButton();
  void setBlackStyle(bool blackStyle);
  // The content's vertical offset: background alpha offset / height (0 to 1), items dark from 0.5.
  void handle(double offset);

  void p_backAction();
  void p_historyAction();

  std::shared_ptr<ui::Button> backButton, historyB;
  std::shared_ptr<ui::Label> titleLabel;
  std::weak_ptr<ui::ViewController> weakSuperVC;
  bool blackStyle = false;
  // The colour the items have now (white or black).
  bool itemsBlack() const { return itemsBlack_; }

 private:
  void setupView();
  void setItemsBlack(bool black);
  bool itemsBlack_ = false;
};
