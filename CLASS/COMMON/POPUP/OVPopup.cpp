#include "COMMON/POPUP/OVPopup.h"

std::shared_ptr<ZUDAlertAction> ZUDAlertAction::actionWithTitle(std::string title, std::uint64_t type,
                                                                std::function<void()> block) {
  auto action = std::make_shared<ZUDAlertAction>();
  action->title_ = std::move(title);
  action->type_ = type;
  action->block_ = std::move(block);
  return action;
}

std::shared_ptr<OVPopup> OVPopup::viewWithTitle(std::optional<std::string> title, std::string content,
                                                std::vector<std::shared_ptr<ZUDAlertAction>> actions) {
  auto popup = std::make_shared<OVPopup>();
  popup->title_ = std::move(title);
  popup->content_ = std::move(content);
  popup->actions_ = std::move(actions);
  return popup;
}

std::vector<std::shared_ptr<OVPopup>>& OVPopup::shownStandIn() {
  static std::vector<std::shared_ptr<OVPopup>> shown;
  return shown;
}

void OVPopup::ov_showAlertPopupOn(const std::shared_ptr<void>&) { shownStandIn().push_back(shared_from_this()); }
