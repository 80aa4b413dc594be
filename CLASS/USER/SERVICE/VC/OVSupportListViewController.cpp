#include "USER/SERVICE/VC/OVSupportListViewController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "RUNINFO/OVSupportModel.h"
#include "USER/SERVICE/OTHER/OVSupportChannelAction.h"
#include "USER/SERVICE/VW/OVSupportListTableViewCell.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
// LIVE_CHAT, PHONE, EMAIL; then FACEBOOK_MESSENGER, LINE, WHATSAPP, ZALO, SKYPE.
constexpr std::int64_t kFirstSection[] = {8, 1, 2};
constexpr std::int64_t kSecondSection[] = {4, 5, 3, 7, 6};
}  // namespace

void OVSupportListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  // The manager's own contacts are not the help desk: the title says whom the user reaches.
  setTitle(OVLocalizedString(userAgentInfo ? "User_Agent_Chat" : "Setting_Service_Title"));
  auto table = tableView();
  table->registerClass<OVSupportListTableViewCell>(OVSupportListTableViewCell::cellID());
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(60);

  if (userAgentInfo) {
    if (userAgentInfo->u_contactInfo) {
      std::vector<std::shared_ptr<OVSupportModel>> contacts;
      for (const auto& contact : *userAgentInfo->u_contactInfo) contacts.push_back(std::make_shared<OVSupportModel>(contact));
      serviceListArray.push_back(std::move(contacts));
      table->reloadData();
    }
    return;
  }
  const auto& cached = OVApplicationRunInfo::sharedManager().serviceListArray();
  if (cached && !cached->empty()) {
    dataSourceArray.assign(cached->begin(), cached->end());
    return p_buildSections();
  }
  p_request();
}

void OVSupportListViewController::p_request() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVCommonNetwork::getServieSupportListWithModelClass(OVModelClass::of<OVSupportModel>(), [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    self->handleResponseResult(response, nullptr);
    if (response.responseCode == 200) self->p_buildSections();
  });
}

void OVSupportListViewController::p_buildSections() {
  std::vector<std::shared_ptr<OVSupportModel>> channels;
  for (const auto& model : dataSourceArray)
    if (auto channel = std::dynamic_pointer_cast<OVSupportModel>(model)) channels.push_back(channel);
  for (const auto& channel : channels) channel->u_addPhonePlus();
  const auto firstOf = [&](std::int64_t kind) -> std::shared_ptr<OVSupportModel> {
    for (const auto& channel : channels)
      if (channel->u_type == kind) return channel;
    return nullptr;
  };
  const auto section = [&](const auto& kinds) {
    std::vector<std::shared_ptr<OVSupportModel>> rows;
    for (std::int64_t kind : kinds)
      if (auto channel = firstOf(kind)) rows.push_back(channel);
    if (!rows.empty()) serviceListArray.push_back(std::move(rows));
  };
  section(kFirstSection);
  section(kSecondSection);
  if (auto table = tableView()) table->reloadData();
}

int64_t OVSupportListViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || size_t(section) >= serviceListArray.size()) return 0;
  return int64_t(serviceListArray[size_t(section)].size());
}

ui::TableViewCellPtr OVSupportListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVSupportListTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVSupportListTableViewCell::cellID(), path));
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  cell->setServiceModel(serviceListArray[size_t(path.section)][size_t(path.row)]);
  return cell;
}

std::optional<double> OVSupportListViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 0.0 : 10.0;
}

ui::ViewPtr OVSupportListViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section == 0) return nullptr;
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  return header;
}

void OVSupportListViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  if (size_t(path.section) >= serviceListArray.size()) return;
  const auto& rows = serviceListArray[size_t(path.section)];
  if (size_t(path.row) >= rows.size()) return;
  auto self = foundation::weakSelf(this).lock();
  OVSupportChannelAction::perform(*rows[size_t(path.row)], self,
                                  std::dynamic_pointer_cast<ui::MailComposeViewControllerDelegate>(self));
}

void OVSupportListViewController::mailComposeController(ui::MailComposeViewController&, ui::MailComposeResult result,
                                                        const std::optional<std::string>& failureReason) {
  OVSupportChannelAction::finishMail(foundation::weakSelf(this).lock(), result, failureReason);
}
