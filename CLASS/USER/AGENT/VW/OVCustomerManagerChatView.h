#pragma once
// The account manager's first contact channel as one row: its icon, its name and value, and a
// button that uses the channel at once, on the screen on top. An empty row (no channel set)
// shows nothing and its button does nothing. Owned by its card; main thread only.

#include "UIKit/Views/View.h"

#include <memory>
#include <optional>

#include "MessageUI/MailComposeViewController.h"
#include "RUNINFO/OVSupportModel.h"
#include "UIKit/UIKitForward.h"

class OVCustomerManagerChatView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerManagerChatView> init();

  const std::shared_ptr<OVSupportModel>& serviceModel() const { return serviceModel_; }
  void setServiceModel(std::shared_ptr<OVSupportModel> model);
  // The row button's action.
  void handle();

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> nameLabel, descLabel;
  std::shared_ptr<ui::Button> chatButton;

 private:
  void build();
  std::shared_ptr<OVSupportModel> serviceModel_;
  // The last composer's answer goes through it; the composer holds it weakly.
  std::shared_ptr<ui::MailComposeViewControllerDelegate> mailDelegate_;
};
