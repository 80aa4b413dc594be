#pragma once
// The crypto deposit's network list: the channel's networks split by whether their limits admit
// the amount, one available network picked, and Confirm creating the order and opening its
// details; a text button opens the crypto order records. The screen stays below the details, with
// its choice. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;

class OVApplicationUSDTListViewController : public OVApplicationBaseTableViewController {
 public:
  using Networks = std::vector<std::shared_ptr<OVApplicationPathwayModel>>;
  OVApplicationUSDTListViewController() = default;
  static std::shared_ptr<OVApplicationUSDTListViewController> initWithChannelModel(
      std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
      std::string amount);

  // Whether the network's limits admit `amount`, both bounds included, compared as exact
  // decimals; an absent or non-numeric text reads as 0.
  static bool networkAdmitsAmount(const OVApplicationPathwayModel& network, const std::string& amount);

  std::shared_ptr<OVApplicationPathwayModel> channelModel;
  std::shared_ptr<OVApplicationPathwayRateModel> rateModel;
  std::string amount;
  std::shared_ptr<OVApplicationPathwayModel> selectChannel;
  // Index 0 available, 1 unavailable, in server order; empty before a load and after a failure.
  std::vector<Networks> sections;
  const std::shared_ptr<ui::Button>& nextButton();
  const std::shared_ptr<ui::Button>& recordButton();

  void viewDidLoad() override;
  void p_loadNetworks();
  void p_onConfirmAction();
  void p_onRecordAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(sections.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 74.0; }
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setNextEnabled(bool enabled);
  std::shared_ptr<ui::Button> nextButton_, recordButton_;
};
