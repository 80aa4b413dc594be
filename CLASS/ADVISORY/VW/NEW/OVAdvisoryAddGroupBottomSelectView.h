#pragma once
// The bar at the bottom of every picker: the chosen entries' photos left to right and a confirm
// button that is enabled only while something is chosen. It shows what the host last gave it; the
// host owns the choice and reads it when confirm runs. The host's view holds it; main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVIMListModel;
struct OVIMTeamMemberInfoModel;
struct OVApplicationCreateGroupOrAddMemberModel;

class OVAdvisoryAddGroupBottomSelectView : public ui::View {
 public:
  // Photos carry this tag plus their index.
  static constexpr int64_t kAvatarTag = 1000;

  // As wide as the screen's shorter side, 54 high plus the notch allowance.
  static std::shared_ptr<OVAdvisoryAddGroupBottomSelectView> init();
  // Adds the bar to `host` and pins it to its bottom left at its own size.
  void pinToBottomOf(ui::View& host);

  std::vector<std::shared_ptr<OVIMListModel>> list;
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> memberList;
  std::vector<std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel>> createGroupOrAddMemberList;
  std::shared_ptr<ui::Button> confirmButton;

  void setList(std::vector<std::shared_ptr<OVIMListModel>> chosen);
  void setMemberList(std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> chosen);
  void setCreateGroupOrAddMemberList(std::vector<std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel>> chosen);
  void setConfirmBlock(std::function<void()> block) { confirmBlock_ = std::move(block); }

  using ui::View::View;

 private:
  void p_setupViews();
  void p_showPhotos(const std::vector<std::string>& photos);
  std::function<void()> confirmBlock_;
};
