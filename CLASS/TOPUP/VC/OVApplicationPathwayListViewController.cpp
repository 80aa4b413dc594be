#include "TOPUP/VC/OVApplicationPathwayListViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIViewController+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/API/OVApplicationTopupNetService.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

const std::shared_ptr<ui::Button>& OVApplicationPathwayListViewController::nexButton() {
  if (!nexButton_) {
    nexButton_ = plainStyle(OVLocalizedString("Btn_Confirm"));
    nexButton_->setCornerRadius(4);
    nexButton_->setClipsToBounds(true);
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*nexButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onNextButtonAction();
    });
  }
  return nexButton_;
}

const std::shared_ptr<OVApplicationTopupViewController>& OVApplicationPathwayListViewController::topupViewController() {
  if (!topupViewController_) topupViewController_ = std::make_shared<OVApplicationTopupViewController>();
  return topupViewController_;
}

void OVApplicationPathwayListViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setTitle(OVLocalizedString("Deposit_Options"));
  ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_deposit_history"), OVLocalizedString("Trade_History"), [weak](ui::Button&) {
    auto self = weak.lock();
    if (self) OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/history"), self);
  });

  auto root = view();
  auto next = nexButton();
  root->addSubview(next);
  ui::makeConstraints(*next, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.right().equalTo(-25);
    make.height().equalTo(44);
    make.bottom().equalTo(-34);
  });
  auto table = tableView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.bottom().equalTo(ui::anchor(next, ui::LayoutAttribute::Top)).offset(-5);
  });
  ov_addFundsTableBottomLine(*root, table);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(120);
  ov_registeAllWith(*table, {OVApplicationDepositChannelListCell::cellID()});
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_getChannelList();
  });
  next->setEnabled(false);
  next->setHidden(true);
  p_getChannelList();
}

void OVApplicationPathwayListViewController::p_getChannelList() {
  showSkeleton();
  auto weak = foundation::weakSelf(this);
  OVApplicationTopupNetService::getChannelListWithModelClass(
      OVModelClass::of<OVApplicationPathwayModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        self->nexButton()->setHidden(response.responseCode != 200);
        self->handleResponseResult(
            response,
            [weak] {
              auto s = weak.lock();
              if (!s) return;
              // A chosen channel the new list no longer holds is dropped, so Confirm cannot open it.
              const auto listed = s->channels();
              if (s->selectChannel_) {
                const int64_t chosen = s->selectChannel_->channelId;
                const bool still = std::any_of(listed.begin(), listed.end(),
                                               [&](const auto& c) { return c->channelId == chosen; });
                s->setSelectChannel(nullptr);
                if (still)
                  for (const auto& c : listed)
                    if (c->channelId == chosen) s->setSelectChannel(c);
              }
              if (s->defaultChannelId != 0)
                for (const auto& c : listed)
                  if (c->channelId == s->defaultChannelId) s->setSelectChannel(c);
            },
            PageLoadConfig::emptyConfig(), PageLoadConfig::failedConfig());
        if (auto chosen = self->selectChannel_) {
          const auto listed = self->channels();
          const auto at = std::find(listed.begin(), listed.end(), chosen);
          if (at != listed.end())
            self->tableView()->selectRowAtIndexPath(ui::IndexPath{0, int64_t(at - listed.begin())}, false);
        }
      });
}

std::vector<std::shared_ptr<OVApplicationPathwayModel>> OVApplicationPathwayListViewController::channels() const {
  std::vector<std::shared_ptr<OVApplicationPathwayModel>> out;
  for (const auto& m : dataSourceArray)
    if (auto c = std::dynamic_pointer_cast<OVApplicationPathwayModel>(m)) out.push_back(std::move(c));
  return out;
}

void OVApplicationPathwayListViewController::setSelectChannel(std::shared_ptr<OVApplicationPathwayModel> channel) {
  selectChannel_ = std::move(channel);
  nexButton()->setEnabled(selectChannel_ != nullptr);
}

ui::TableViewCellPtr OVApplicationPathwayListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                   const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationDepositChannelListCell>(
      table.dequeueReusableCellWithIdentifier(OVApplicationDepositChannelListCell::cellID(), indexPath));
  const auto listed = channels();
  if (size_t(indexPath.row) < listed.size()) cell->setChannelModel(listed[size_t(indexPath.row)]);
  return cell;
}

void OVApplicationPathwayListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto listed = channels();
  if (size_t(indexPath.row) < listed.size()) setSelectChannel(listed[size_t(indexPath.row)]);
}

void OVApplicationPathwayListViewController::p_onNextButtonAction() {
  auto form = topupViewController();
  form->setChannelModel(selectChannel_);
  form->setChannels(channels());
  form->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(form, true);
}
