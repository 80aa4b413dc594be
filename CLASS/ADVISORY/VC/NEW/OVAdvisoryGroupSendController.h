#pragma once
// The group-send composer: the private conversations of one folder with tick marks; confirming
// opens the chat screen in group-send mode for the ticked ones, which writes and sends the
// message. The navigation stack owns it; main thread only.

#include "ADVISORY/VC/NEW/OVAdvisoryChatTickListController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVAdvisoryGroupSendController : public OVAdvisoryChatTickListController {
 public:
  int64_t chatCategoryId = 0;  // 0: the all-chats folder

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  void p_request();

 protected:
  void p_confirm() override;

 private:
  void p_setupViews();
};
