#pragma once
// Stand-in for the chat screen until it lands: a placeholder that knows which conversation it
// shows, and the forward and quote actions the message rows and the image browser call (they do
// nothing here). Main thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>
#include <string>

class OVIMViewController : public OVPlaceholderController {
 public:
  OVIMViewController() : OVPlaceholderController("Chat") {}
  std::shared_ptr<OVIMListModel> chatListModel;

  virtual void forwardMessage(const std::shared_ptr<OVIMMessageDataModel>& /*message*/) {}
  virtual void quoteMessage(const std::shared_ptr<OVIMMessageDataModel>& /*message*/, const std::string& /*content*/) {}
};
