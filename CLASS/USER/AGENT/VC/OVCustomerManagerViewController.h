#pragma once
// The customer's own account manager: photo, name, years of service and overall score, the first
// contact channel with a button that uses it, the two average ratings, a chat icon for an in-app
// chat, and buttons for all contact channels, an evaluation and feedback. It shows the record the
// opener hands over and reloads it when an evaluation or feedback succeeded. Pushed by the Me
// tab; the navigation stack owns it; main thread only.

#include "UIKit/UIKitForward.h"
#include "USER/AGENT/VC/OVCustomerManagerScrollScreen.h"

#include <memory>

struct OVCustomerManagerInfoModel;
class OVCustomerManagerChatView;
class OVCustomerManagerItemView;
class OVCustomerManagerRatingView;

class OVCustomerManagerViewController : public OVCustomerManagerScrollScreen {
 public:
  OVCustomerManagerViewController();

  // Set by the opener before the screen loads.
  void setUserAgentInfo(std::shared_ptr<OVCustomerManagerInfoModel> info) { userAgentInfo = std::move(info); }
  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo;

  void viewDidLoad() override;

  // Views ---
  std::shared_ptr<ui::View> cardView;
  std::shared_ptr<ui::ImageView> avatarView;
  std::shared_ptr<ui::Label> agentNameLabel;
  std::shared_ptr<OVCustomerManagerItemView> timeView, scoreView;
  std::shared_ptr<OVCustomerManagerChatView> chatView;
  std::shared_ptr<OVCustomerManagerRatingView> ratingView;
  std::shared_ptr<ui::Button> imButton, chatButton, evulationButton, feedbackButton;

  // Actions ---
  void p_chatAction();
  void p_evaluationAction(bool isFeedback);
  void p_imAction();
  // Reloads the record ("kUserAgentInfoChangedNotification").
  void p_request();

 private:
  void p_setupViews();
  void p_setupButtons();
  void p_getService();
  void p_handleViews();
  void p_showRatings();
};
