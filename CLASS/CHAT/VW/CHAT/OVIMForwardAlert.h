#pragma once
// The popup that forwards one message to one conversation: the target's avatar and name, a
// preview of the message and an optional note. Send sends the message again as the user's own,
// then the note as a text of its own, closes itself and leaves the conversation list. A failure
// ends the spinner and shows the server's message; a retry after the note failed sends only the
// note. Made per tap, held by the popup list while shown. Main thread only.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>

class OVIMForwardAlert : public OVBasePopup {
 public:
  static std::shared_ptr<OVIMForwardAlert> viewWithChatListModel(std::shared_ptr<OVIMListModel> chatListModel,
                                                                 std::shared_ptr<OVIMMessageDataModel> forwardModel);
  double widthAdaptePercent() const override;

  // The extra fields a forward carries for the message's type.
  static QDLParams forwardExtra(const OVIMMessageDataModel& message);

  void p_sendAction();
  void p_sendMessage(const OVIMMessageDataModel& record, const QDLParams& extra, std::function<void()> completion);
  void p_forwardCompleted();

  std::shared_ptr<OVIMListModel> chatListModel;
  std::shared_ptr<OVIMMessageDataModel> forwardModel;
  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<ui::View> forwardFieldContainer;
  std::shared_ptr<ui::TextField> forwardField;
  std::shared_ptr<ui::Button> cancelButton;
  std::shared_ptr<ui::Button> sendButton;
  // The forwarded message was accepted; a further Send sends only the note.
  bool forwardSent = false;

 private:
  void p_setupViews();
  void p_sendNote();
  void p_failed(const std::string& message);
};
