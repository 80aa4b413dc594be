#pragma once
// The customer-service channels, or with a manager record the manager's own contacts: general
// mode shows the first live chat, phone and e-mail channel, then the first of each messenger;
// manager mode shows the manager's contacts as the server orders them. A tap uses the channel.
// Opened by "/app/service" and by the manager screen; the navigation stack owns it; main thread.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MessageUI/MailComposeViewController.h"

#include <memory>
#include <vector>

struct OVCustomerManagerInfoModel;
struct OVSupportModel;

class OVSupportListViewController : public OVApplicationBaseTableViewController,
                                    public ui::MailComposeViewControllerDelegate {
 public:
  // Before the screen loads: manager mode.
  void setUserAgentInfo(std::shared_ptr<OVCustomerManagerInfoModel> info) { userAgentInfo = std::move(info); }
  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo;
  std::vector<std::vector<std::shared_ptr<OVSupportModel>>> serviceListArray;

  void viewDidLoad() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(serviceListArray.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  void mailComposeController(ui::MailComposeViewController& controller, ui::MailComposeResult result,
                             const std::optional<std::string>& failureReason) override;

  // The general mode's sections from `dataSourceArray`.
  void p_buildSections();

 private:
  void p_request();
};
