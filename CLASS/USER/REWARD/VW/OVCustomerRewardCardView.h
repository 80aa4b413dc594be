#pragma once
// The exchange card of the bonus centre: the bonus that can be exchanged now, the exchanges left,
// and one button that exchanges it all (the request names no amount). The button works only while
// both figures are above zero, and only one exchange runs at a time. A 200 reloads the centre's
// summary; a refusal shows the server's message and leaves the figures. The centre's content owns
// it; it holds the centre weakly. Main thread only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <memory>

struct OVCustomerRewardModel;

class OVCustomerRewardCardView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerRewardCardView> init();

  void setModel(std::shared_ptr<OVCustomerRewardModel> model);
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& screen) { weakSuperVC = screen; }
  void handleData();
  void exchangeRequest();

  std::shared_ptr<ui::Label> amountL, timeL;
  std::shared_ptr<ui::Button> exchangeB;
  // Set from the send until its answer was handled; taps in between are ignored.
  bool exchanging = false;
  QDLTask exchangeTask;
  std::shared_ptr<OVCustomerRewardModel> model;
  std::weak_ptr<ui::ViewController> weakSuperVC;

 private:
  void setupView();
};
