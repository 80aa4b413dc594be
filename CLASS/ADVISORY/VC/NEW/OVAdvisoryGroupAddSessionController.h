#pragma once
// The conversation picker of a folder: every conversation of the user with a tick mark, the ones
// given preselected. Creating a folder, it hands the ticked conversations back; editing one, it
// stores them at once as the folder's whole set. Confirm waits for a load that succeeded, so a
// failed load never hands back an empty choice. The navigation stack owns it; main thread only.

#include "ADVISORY/VC/NEW/OVAdvisoryChatTickListController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVAdvisoryGroupAddSessionController : public OVAdvisoryChatTickListController {
 public:
  // Set by the opener ---
  std::string chatCategoryId;  // edit mode: the folder
  Chats sourceList;            // preselected
  bool isCreate = false;
  std::function<void(const Chats&)> block;  // create mode: the confirmed choice
  void setSourceList(Chats list) { sourceList = std::move(list); }
  void setIsCreate(bool create) { isCreate = create; }
  void setChatCategoryId(std::string id) { chatCategoryId = std::move(id); }
  void setBlock(std::function<void(const Chats&)> b) { block = std::move(b); }

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  void p_request();

 protected:
  void p_selection() override;
  void p_confirm() override;

 private:
  void p_setupViews();
  void p_updateSession();
  bool loaded_ = false;
};
