#include "USER/REWARD/VC/OVCustomerFriendsHelpViewController.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "USER/REWARD/VC/OVCustomerRewardPaging.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardFriendsHelpDetailModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VW/OVCustomerRewardFirendsHelpHeader.h"
#include "USER/REWARD/VW/OVCustomerRewardFriendsHelpTableViewCell.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr int64_t kFriendsRuleType = 105;
}  // namespace

void OVCustomerFriendsHelpViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_request();
  p_requestRules();
}

void OVCustomerFriendsHelpViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto title = std::make_shared<ui::View>();
  auto titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Bonus_Friends_Help"));
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleLabel->setTextColor(ovRewardHex("2E3459"));
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  title->addSubview(titleLabel);
  auto tip = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_tip"));
  title->addSubview(tip);
  const double textWidth = titleLabel->sizeThatFits({1000, 44}).width;
  title->setFrame({{0, 0}, {textWidth + 5 + 13, 44}});
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().top().bottom().equalTo(0);
    m.width().equalTo(textWidth);
  });
  ui::makeConstraints(*tip, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{13, 13});
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(5);
    m.centerY().equalTo(0);
  });
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*title, [weak] {
    if (auto self = weak.lock()) self->p_titleAction();
  });
  navigationItem()->setTitleView(title);

  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(200);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  header = OVCustomerRewardFirendsHelpHeader::init();
  table->setTableHeaderView(header);
  ov_registeCellWith(*table, OVCustomerRewardFriendsHelpTableViewCell::cellID());
  ovRewardAddPaging(foundation::weakSelf(this).lock(), &OVCustomerFriendsHelpViewController::p_request);
}

void OVCustomerFriendsHelpViewController::p_request() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  const int64_t page = int64_t(pageNo);
  auto weak = foundation::weakSelf(this);
  OVCustomerRewardNetService::bonusFriendsHelpDetailWithPageNo(
      page, kPageSize, OVModelClass::of<OVCustomerRewardFriendsHelpDetailModel>(),
      [weak, page](const OVResponse& response) {
        if (auto self = weak.lock()) self->p_apply(page, response);
      });
}

void OVCustomerFriendsHelpViewController::p_apply(int64_t page, const OVResponse& response) {
  auto table = tableView();
  ov_stopPullDown(*table);
  ov_stopInfinite(*table);
  if (response.responseCode != 200) {
    // The page number stays: a retry asks for the page that failed.
    auto weak = foundation::weakSelf(this);
    ov_displayPageLoading(view(), PageLoadConfig::netErrorConfig([weak] {
                            if (auto self = weak.lock()) self->p_request();
                          }));
    return;
  }
  auto detail = response.model<OVCustomerRewardFriendsHelpDetailModel>();
  size_t received = 0;
  if (detail) {
    model = detail;
    header->setModel(*detail);
    if (page == 1) dataSourceArray.clear();
    for (const auto& row : detail->friendRankingListModel) dataSourceArray.push_back(row);
    received = detail->friendRankingListModel.size();
  } else if (page == 1) {
    dataSourceArray.clear();
  }
  ov_dismissPageLoadingView(view());
  const auto& theme = OVApplicationThemeManager::sharedManager();
  table->setBackgroundColor(dataSourceArray.empty() ? theme.backgroundColor : theme.darkBackgroundColor);
  // No continuation flag comes: a short page is the last.
  ov_enableInfinite(*table, received >= size_t(kPageSize));
  p_showEmptyState(dataSourceArray.empty());
  table->reloadData();
}

void OVCustomerFriendsHelpViewController::p_showEmptyState(bool empty) {
  auto table = tableView();
  if (!empty) {
    table->setTableFooterView(nullptr);
    return;
  }
  auto footer = std::make_shared<ui::View>();
  footer->setFrame({{0, 0}, {table->bounds().width(), 200}});
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("zud_load_nodata"));
  footer->addSubview(image);
  ui::makeConstraints(*image, [](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(40);
  });
  auto text = std::make_shared<ui::Label>();
  text->setText(OVLocalizedString("Load_Tip_Empty"));
  text->setFont(ui::Font::systemFont(14));
  text->setTextColor(ui::Color::black().withAlpha(0.5));
  text->setTextAlignment(ui::TextAlignment::Center);
  footer->addSubview(text);
  ui::makeConstraints(*text, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(image, A::Bottom)).offset(12);
  });
  table->setTableFooterView(footer);
}

void OVCustomerFriendsHelpViewController::p_requestRules() {
  auto weak = foundation::weakSelf(this);
  OVFrontConfigManager::sharedManager().getResultWithType(
      kFriendsRuleType, [weak](const std::optional<boost::json::value>& result) {
        auto self = weak.lock();
        if (self && result && result->is_array())
          self->friendsRulesModel = OVCustomerRewardFriendsRuleModel::initWithArray(result->as_array());
      });
}

void OVCustomerFriendsHelpViewController::p_titleAction() {
  if (!friendsRulesModel || friendsRulesModel->isEmpty()) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& rules = *friendsRulesModel;
  ui::AttributedString text(rules.content1 + "\n\n" + rules.content2 + "\n\n" + rules.content3,
                            {.font = ui::Font::systemFont(12, ui::FontWeight::Medium),
                             .foregroundColor = theme.titleColor,
                             .paragraphStyle = ovRewardParagraph()});
  ovRewardEmphasiseFirst(text, rules.content2, {.foregroundColor = ovRewardHex("666666")});
  auto popup = OVRedpackageTipAlertView::viewWithTitle(
      "- " + OVLocalizedString("Bonus_Friends_Help_Rules") + " -", text);
  popup->ov_showAlertPopupOn(foundation::weakSelf(this).lock());
}

ui::TableViewCellPtr OVCustomerFriendsHelpViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                               const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVCustomerRewardFriendsHelpTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVCustomerRewardFriendsHelpTableViewCell::cellID(), indexPath));
  const size_t row = size_t(indexPath.row);
  if (row < dataSourceArray.size())
    if (auto friendRow = std::dynamic_pointer_cast<OVCustomerRewardFriendsRankingModel>(dataSourceArray[row]))
      cell->setModel(*friendRow, indexPath.row);
  return cell;
}
