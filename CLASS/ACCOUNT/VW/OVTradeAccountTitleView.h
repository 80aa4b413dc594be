#pragma once
// The row at the top of every demo and live account card: the account icon, the live or demo
// title and, on live cards only, the button that opens the trading statistics. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTradeAccountTitleView : public ui::View {
 public:
  static std::shared_ptr<OVTradeAccountTitleView> create();

  bool isLive() const { return isLive_; }
  // The title and the statistics button follow the flag, on every call.
  void setIsLive(bool live);

  std::shared_ptr<ui::Label> label;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Button> tradeStatisticsButton;

 private:
  void p_setupViews();
  bool isLive_ = false;
};
