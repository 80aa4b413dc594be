#pragma once
// The card at the top of the new-folder screen: the folder's name field over a hairline and the
// "+ add chats" row, whose tap runs the host's block. Any text of any length is accepted. The
// host's view holds it; main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVAdvisoryAddGroupTopView : public ui::View {
 public:
  // (0, 0, W, 110), W the screen's shorter side.
  static std::shared_ptr<OVAdvisoryAddGroupTopView> init();

  ui::ViewPtr container;
  ui::ViewPtr seperator;
  std::shared_ptr<ui::Label> addSessionLabel;
  std::shared_ptr<ui::TextField> field;
  std::function<void()> addBlock;

  using ui::View::View;

 private:
  void p_setupViews();
};
