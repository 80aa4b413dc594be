#pragma once
// The deposit channel list: every channel of "/pay/channel/list" as a card; the user picks one and
// Confirm hands it, with the whole list, to the deposit form. The form is made at the first
// Confirm and kept, so later Confirms push the same form with the new channel. A refresh drops a
// chosen channel that is no longer listed. Pushed by the deposit route's gate. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class Button;
}

struct OVApplicationPathwayModel;
class OVApplicationTopupViewController;

class OVApplicationPathwayListViewController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  OVApplicationPathwayListViewController() = default;
  explicit OVApplicationPathwayListViewController(int64_t channelId) : defaultChannelId(channelId) {}
  static std::shared_ptr<OVApplicationPathwayListViewController> initWithChannelId(int64_t channelId) {
    return std::make_shared<OVApplicationPathwayListViewController>(channelId);
  }

  int64_t defaultChannelId = 0;
  const std::shared_ptr<OVApplicationPathwayModel>& selectChannel() const { return selectChannel_; }
  void setSelectChannel(std::shared_ptr<OVApplicationPathwayModel> channel);
  const std::shared_ptr<ui::Button>& nexButton();
  const std::shared_ptr<OVApplicationTopupViewController>& topupViewController();

  void viewDidLoad() override;
  bool zud_navigationShadowImageHidden() const override { return false; }
  void p_getChannelList();
  void p_onNextButtonAction();
  std::vector<std::shared_ptr<OVApplicationPathwayModel>> channels() const;

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<OVApplicationPathwayModel> selectChannel_;
  std::shared_ptr<ui::Button> nexButton_;
  std::shared_ptr<OVApplicationTopupViewController> topupViewController_;
};
