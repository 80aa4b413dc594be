#include "ADVISORY/VC/OVAdvisoryTypeController.h"

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <charconv>

namespace {

// One type with its count badge (no cap).
class OVAdvisoryTypeCountCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryTypeCountCell)
  void qrn_onInitViews() override {
    OVApplicationBaseTableViewCell::qrn_onInitViews();
    const auto& theme = OVApplicationThemeManager::sharedManager();
    setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    textLabel()->setFont(ui::Font::systemFont(15));
    textLabel()->setTextColor(theme.titleColor);
    badge = std::make_shared<ui::Label>();
    badge->setFont(ui::Font::systemFont(10));
    badge->setTextColor(ui::Color::whiteColor());
    badge->setTextAlignment(ui::TextAlignment::Center);
    badge->setBackgroundColor(ui::Color::rgb255(239, 61, 61));
    badge->setCornerRadius(6);
    badge->setClipsToBounds(true);
    badge->setUserInteractionEnabled(false);
    contentView()->addSubview(badge);
    ui::makeConstraints(*badge, [](ui::ConstraintMaker& m) {
      m.right().equalTo(-10);
      m.centerY().equalTo(0);
      m.height().equalTo(12);
      m.width().greaterThanOrEqualTo(12);
    });
  }
  void show(const std::string& title, int64_t count) {
    textLabel()->setText(title);
    badge->setHidden(count < 1);
    badge->setText(count < 1 ? "" : " " + std::to_string(count) + " ");
  }
  std::shared_ptr<ui::Label> badge;
};
OV_REGISTER_TABLE_CELL(OVAdvisoryTypeCountCell);

std::string routeOf(const std::string& path) { return OVRouter::urlWithScheme("vuvuz", "orv", path); }

}  // namespace

void OVAdvisoryTypeController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  setTitle(OVLocalizedString("Message"));
  OVApplicationAnalytics::ov_logEvent("viewMessages");
  ov_registeCellWith(*tableView(), OVAdvisoryTypeCountCell::cellID());
  ov_displayPageLoadingView(tableView());
  auto weak = foundation::weakSelf(this);
  OVAdvisoryNetwork::getMessageTypeListWithModelClass(OVModelClass::of<OVAdvisoryTypeModel>(),
                                                      [weak](const OVResponse& response) {
                                                        if (auto self = weak.lock())
                                                          self->handleResponseResult(response, {});
                                                      });
  OVAdvisoryNetwork::getNoticeUnreadCountWithModelClass(std::nullopt, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    int64_t count = 0;
    if (response.responseCode == 200 && response.responseData.is_string()) {
      const std::string text(response.responseData.get_string());
      std::from_chars(text.data(), text.data() + text.size(), count);
    }
    self->noticeUnreadCount = count;
    self->tableView()->reloadData();
  });
}

int64_t OVAdvisoryTypeController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 1 : int64_t(dataSourceArray.size());
}

ui::TableViewCellPtr OVAdvisoryTypeController::cellForRowAtIndexPath(ui::TableView& table,
                                                                    const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryTypeCountCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryTypeCountCell::cellID(), indexPath));
  if (indexPath.section == 0) {
    cell->show(OVLocalizedString("Message_Type_Announcement"), noticeUnreadCount);
  } else if (auto type = std::dynamic_pointer_cast<OVAdvisoryTypeModel>(
                 ov_objectOnIndex(dataSourceArray, indexPath.row).value_or(nullptr))) {
    cell->show(type->typeDesc, type->unreadCount);
  }
  return cell;
}

void OVAdvisoryTypeController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  if (indexPath.section == 0) {
    OVRouter::openURLString(routeOf("/message/notice"), shared_from_this());
    noticeUnreadCount = 0;
  } else if (auto type = std::dynamic_pointer_cast<OVAdvisoryTypeModel>(
                 ov_objectOnIndex(dataSourceArray, indexPath.row).value_or(nullptr))) {
    OVRouter::openURLString(ov_stringWithFormat("%@?msgType=%@&typeDesc=%@",
                                                {routeOf("/message/list"), mx_stringByURLEncode(type->typeCode),
                                                 mx_stringByURLEncode(type->typeDesc)}),
                            shared_from_this());
    OVCustomerManager::sharedManager().updateUnReadMessageCount(0);
    type->unreadCount = 0;
  }
  table.reloadData();
}
