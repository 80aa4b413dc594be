#pragma once
// The choice among two or more withdrawal channels: one row per channel, Next for the tapped one.
// Next opens this list's one withdrawal form with the channel and the others to switch among;
// while that form is being pushed or stands on the stack a further Next does nothing. Main
// thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationWithdrawChannelModel;
class OVApplicationWithdrawViewController;

class OVApplicationWithdrawChannelListViewController : public OVApplicationBaseTableViewController {
 public:
  void setDataSourceArray(std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels);
  const std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>>& channels() const { return channels_; }
  void setSelectChannel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel);
  const std::shared_ptr<OVApplicationWithdrawChannelModel>& selectChannel() const { return selectChannel_; }
  const std::shared_ptr<OVApplicationWithdrawViewController>& drawViewController();
  const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

  void viewDidLoad() override;
  bool zud_navigationShadowImageHidden() const override { return false; }
  void p_getChannelList();
  void p_onNextButtonAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(channels_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> channels_;
  std::shared_ptr<OVApplicationWithdrawChannelModel> selectChannel_;
  std::shared_ptr<OVApplicationWithdrawViewController> drawViewController_;
  std::shared_ptr<ui::Button> nextButton_;
};
