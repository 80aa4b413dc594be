#include "SETTING/VC/OVApplicationAboutUsViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "Foundation/Bundle.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kIconSide = 60;
}  // namespace

void OVApplicationAboutUsViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_setupDatas();
  tableView()->reloadData();
}

void OVApplicationAboutUsViewController::p_setupViews() {
  setTitle(OVLocalizedString("Setting_About_Tips"));
  auto table = tableView();
  table->setTableHeaderView(headView());
  table->setRowHeight(44);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
}

void OVApplicationAboutUsViewController::p_setupDatas() {
  auto row = [](int64_t type, std::string title) {
    return std::make_shared<OVTitleValueRowItem>(type, "OVApplicationBaseTableViewCell", std::move(title), "");
  };
  rows_ = {row(kRatingRow, OVLocalizedString("AboutUs_Rating_iOS")),
           row(kAgreementRow, OVLocalizedString("AboutUs_Agreement")),
           row(kStatementRow, OVLocalizedString("AboutUs_Statement_iOS")),
           row(kAboutRow, OVLocalizedString("AboutUs_Title")),
           row(kOfficialSiteRow, OVLocalizedString("AboutUs_To_Official_Website")),
           row(kAnnouncementRow, kProductName)};
  if (OVCustomerManager::sharedManager().isLogin()) rows_.push_back(row(kWriteOffRow, OVLocalizedString("Setting_Write_Off")));
}

const ui::ViewPtr& OVApplicationAboutUsViewController::headView() {
  if (headView_) return headView_;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = view()->bounds().width();
  auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, width / 2});
  const auto icons = foundation::Bundle::primaryIconFiles();
  auto icon = std::make_shared<ui::ImageView>(icons.empty() ? nullptr : ui::Image::named(icons.back()));
  icon->setCornerRadius(8);
  icon->setClipsToBounds(true);
  header->addSubview(icon);
  auto name = std::make_shared<ui::Label>();
  name->setText(QDLDeviceInfo::appBundleName());
  name->setFont(ui::Font::systemFont(16, ui::FontWeight::Bold));
  name->setTextColor(theme.titleColor);
  name->setTextAlignment(ui::TextAlignment::Center);
  header->addSubview(name);
  auto version = std::make_shared<ui::Label>();
  version->setText(OVLocalizedString("Setting_Version") + " " + QDLDeviceInfo::appVersion() + " (" + QDLDeviceInfo::appBuildVersion() + ")");
  version->setFont(ui::Font::systemFont(12));
  version->setTextColor(theme.subTitleColor);
  version->setTextAlignment(ui::TextAlignment::Center);
  header->addSubview(version);
  ui::makeConstraints(*icon, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{kIconSide, kIconSide});
    m.centerX().equalTo(header);
    m.centerY().equalTo(header).offset(-20);
  });
  ui::makeConstraints(*name, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(header);
    m.top().equalTo(ui::anchor(icon, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*version, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(header);
    m.top().equalTo(ui::anchor(name, A::Bottom)).offset(5);
  });
  headView_ = header;
  return headView_;
}

std::string OVApplicationAboutUsViewController::ratingURL() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  return "itms-apps://itunes.apple.com/app/id" + (setting ? setting->appstoreID : std::string()) +
         "?mt=8&action=write-review";
}

ui::TableViewCellPtr OVApplicationAboutUsViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& indexPath) {
  const auto& item = rows_.at(indexPath.row);
  auto cell = item->reuseCellInTableView(table);
  auto& theme = OVApplicationThemeManager::sharedManager();
  cell->textLabel()->setFont(ui::Font::systemFont(16));
  cell->textLabel()->setText(item->title);
  const bool writeOffRow = item->type == kWriteOffRow;
  cell->textLabel()->setTextColor(writeOffRow ? theme.redColor : theme.titleColor);
  cell->setAccessoryType(writeOffRow ? ui::TableViewCellAccessoryType::None
                                     : ui::TableViewCellAccessoryType::DisclosureIndicator);
  return cell;
}

void OVApplicationAboutUsViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(rows_.size())) return;
  auto* navigation = navigationController();
  switch (rows_[indexPath.row]->type) {
    case kRatingRow: return ui::Application::sharedApplication().openURL(ratingURL());
    case kAgreementRow:
      if (navigation) navigation->pushViewController(OVBrowerController::initWithURL(OVH5::privacyAndCookieDisclosureUrl(), ""), true);
      return;
    case kStatementRow:
      if (navigation)
        navigation->pushViewController(
            OVBrowerController::initWithHtmlString(
                ov_stringWithFormat("<font size=\"13\" color=\"black\">%@</font>",
                                    {OVLocalizedString("AboutUs_Statement_Content_iOS")}),
                OVLocalizedString("AboutUs_Statement_iOS")),
            true);
      return;
    case kAboutRow: return p_open(OVH5::aboutUsUrl());
    case kOfficialSiteRow: return p_open(OVH5::officialWebsiteUrl());
    case kAnnouncementRow: return p_open(OVH5::vuvuzUrl());
    case kWriteOffRow: return writeOff();
    default: return;
  }
}

void OVApplicationAboutUsViewController::p_open(const std::string& url) {
  OVRouter::openURLString(url, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

std::shared_ptr<OVApplicationAboutUsViewController> OVApplicationAboutUsViewController::p_self() {
  return std::static_pointer_cast<OVApplicationAboutUsViewController>(shared_from_this());
}
