#pragma once
// The card of a user without any trading account: an invitation to open a live account, a demo
// account as the second choice, and the opening-bonus countdown under the picture. Main thread only.

#include "ACCOUNT/VW/OVTradeBaseAccountCard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

class OVEdgeLabel;

class OVTradeNoneAccountCard : public OVTradeBaseAccountCard {
 public:
  std::function<void()> onLiveTapBlock;
  std::function<void()> onDemoTapBlock;

  std::shared_ptr<ui::ImageView> bgImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<ui::Button> liveButton;
  std::shared_ptr<ui::Button> demoButton;
  std::shared_ptr<OVEdgeLabel> infoLabel;

  void handleTimer() override;

 protected:
  void onInitView() override;
};
