#pragma once
// Stand-in for the chat screen until the chat core lands: a placeholder that knows which
// conversation it shows. Main thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

class OVIMViewController : public OVPlaceholderController {
 public:
  OVIMViewController() : OVPlaceholderController("Chat") {}
  std::shared_ptr<OVIMListModel> chatListModel;
};
