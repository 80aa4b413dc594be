#include "USER/VC/OVCustomerViewController.h"

#include "ACCOUNT/VW/OVTradeAccountView.h"
#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+Badge.h"
#include "CATEGORY/UIView+Clearance.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "BASE/OVDispatchGroup.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/Button.h"
#include "USER/AGENT/API/OVCustomerManagerNetService.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/AGENT/VC/OVCustomerManagerViewController.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/VC/OVApplicationFeedbackController.h"
#include "USER/ME/VW/OVCustomerCouponsTableViewCell.h"
#include "USER/ME/VW/OVCustomerFundsTableViewCell.h"
#include "USER/ME/VW/OVCustomerInfoView.h"
#include "USER/ME/VW/OVCustomerInviteCell.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/VC/OVCustomerRewardViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardTableViewCell.h"
#include "USER/SOCIAL/ML/OVSocialListModel.h"
#include "USER/VC/OVCustomerTips.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LIVECHAT/OVLiveChatManager.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kServiceButtonSide = 50, kServiceButtonBottom = 64;
constexpr double kTouchSide = 44;
using A = ui::LayoutAttribute;
constexpr const char* kLocationStateChangeNotification = "kLocationStateChangeNotification";

std::shared_ptr<OVRowItem> row(int64_t type, const std::string& cell) {
  return std::make_shared<OVRowItem>(type, cell);
}
}  // namespace

OVCustomerViewController::~OVCustomerViewController() = default;

// Parts ---

const std::shared_ptr<OVCustomerInfoView>& OVCustomerViewController::userView() {
  if (!userView_) {
    userView_ = OVCustomerInfoView::init();
    auto weak = foundation::weakSelf(this);
    userView_->onActionTapBlock = [weak](int64_t code) {
      if (auto self = weak.lock()) self->p_handleHeaderAction(code);
    };
  }
  return userView_;
}

const std::shared_ptr<OVTradeAccountView>& OVCustomerViewController::mtAccountView() {
  if (!mtAccountView_) mtAccountView_ = OVTradeAccountView::initWithNavController(navigationController());
  return mtAccountView_;
}

const std::shared_ptr<ui::Button>& OVCustomerViewController::serviceButton() {
  if (serviceButton_) return serviceButton_;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  serviceButton_ = std::make_shared<ui::Button>();
  serviceButton_->setBackgroundColor(theme.backgroundColor);
  serviceButton_->setImage(ui::Image::named("icon_unlogin_service"));
  serviceButton_->setAccessibilityLabel(OVLocalizedString("Setting_Service_Title"));
  serviceButton_->setCornerRadius(8);
  serviceButton_->setMaskedCorners(ui::CornerTopLeft | ui::CornerBottomLeft);
  makeShadowWithColor(*serviceButton_, ui::Color::black(), 8, {0, 0}, 0.1);
  serviceDot = ov_addDotBadge(*serviceButton_, 8, {-10, 10});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*serviceButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onlineServiceAction();
  });
  return serviceButton_;
}

// Life cycle ---

void OVCustomerViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor_new);
  auto header = userView();
  root->addSubview(header);
  const double headerHeight = header->frame().height();
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.height().equalTo(headerHeight);
  });
  auto table = tableView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(header, A::Bottom));
    m.left().equalTo(0);
    m.right().equalTo(0);
    tableBottom_ = m.bottom().equalTo(0).group();
  });
  table->setBackgroundColor(ui::Color::clear());
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  // The list runs on under the tab bar; its foot lets the last card scroll up clear of the
  // floating service button, which may lie over the list at rest.
  table->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(kServiceButtonBottom) + kServiceButtonSide + 6, 0});
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(200);
  ov_registeAllWith(*table, {OVCustomerFundsTableViewCell::cellID(), OVCustomerCouponsTableViewCell::cellID(),
                             OVCustomerRewardTableViewCell::cellID(), OVCustomerInviteCell::cellID()});

  auto cards = mtAccountView();
  table->setTableHeaderView(cards);
  // Rows come and change size as their data arrives: each of the list's layouts places the button.
  table->setLayoutSubviewsCallback([weak = foundation::weakSelf(this)](ui::View&) {
    if (auto self = weak.lock()) self->p_placeServiceButton();
  });
  std::weak_ptr<ui::TableView> weakTable = table;
  cards->setOnStatusStyleChangeBlock([weakTable, weakMe = foundation::weakSelf(this)](OVTradeAccountView& block) {
    // A new card starts with its figures shown: so does the strip.
    if (auto me = weakMe.lock(); me && me->bonusCell) me->bonusCell->setMasked(me->p_figuresMasked());
    auto shown = weakTable.lock();
    if (!shown) return;
    block.layoutIfNeeded();
    ui::Rect frame = block.frame();
    frame.size.height = ui::fittingHeight(block, frame.width()).value_or(frame.height());
    block.setFrame(frame);
    shown->beginUpdates();
    shown->setTableHeaderView(std::static_pointer_cast<ui::View>(block.shared_from_this()));
    shown->endUpdates();
  });

  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    OVTradeAccountManager::shardManager().syncOpenInfoAndAccountList();
    OVCustomerManager::sharedManager().checkHasUnReadMessageAndNotice();
    self->request();
    self->p_updateUserInfo();
    self->handleGroupBadge();
  });
  p_setupIntroducerView();

  auto button = serviceButton();
  root->addSubview(button);
  ui::makeConstraints(*button, [this](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{kServiceButtonSide, kServiceButtonSide});
    m.right().equalTo(0);
    serviceBottom_ = m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(kServiceButtonBottom)).group();
  });

  p_setupDataSource();
  auto self = std::static_pointer_cast<OVCustomerViewController>(shared_from_this());
  OVCustomerManager::sharedManager().addDelegate(self);
  OVTradeAccountManager::shardManager().addDelegate(self);
  // The bonus strip's figure hides and shows with the account card's.
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      OVTradeDemoAccountCard::kFiguresMaskedNotification, [weak](const foundation::Notification&) {
        auto me = weak.lock();
        if (me && me->bonusCell) me->bonusCell->setMasked(me->p_figuresMasked());
      }));
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kLocationStateChangeNotification, [weak](const foundation::Notification&) {
        if (auto me = weak.lock()) me->request();
      }));
  request();
}


// The service button keeps its place unless, where the list comes to rest, it would hide a text,
// a picture or a tappable view of the list (the menu grid's last name, the invite banner): then it
// rises to the nearest place clear of them below the header; where there is none with the list at
// its top (a narrow phone) it keeps its place and the list ends above it.
void OVCustomerViewController::p_placeServiceButton() {
  auto root = view();
  auto table = tableView();
  if (!serviceBottom_ || !tableBottom_ || !table) return;
  // Placed where the list rests only: it does not follow a scroll, nor a pull at the top.
  if (table->isDragging() || table->isDecelerating()) return;
  const double fromTop = table->contentOffset().y + table->adjustedContentInset().top;
  if (fromTop < -0.5) return;
  const bool atTop = fromTop <= 0.5;
  const bool listEndsAbove = tableBottom_->constraints().front()->constant() != 0;
  if (!atTop && listEndsAbove) return;
  const double height = root->bounds().height();
  const double wanted = height - QDLDeviceInfo::safeAreaBottomAdapter(kServiceButtonBottom);
  const ui::Rect box{{root->bounds().width() - kServiceButtonSide, wanted - kServiceButtonSide},
                     {kServiceButtonSide, kServiceButtonSide}};
  auto frames = ov_contentFrames(*table, *root);
  // A small tappable view keeps the room its touch area widens into up to a whole touch square.
  auto areas = ov_tappableFrames(*table, *root);
  for (auto& area : areas) {
    const double dx = std::max(0.0, (kTouchSide - area.width()) / 2);
    const double dy = std::max(0.0, (kTouchSide - area.height()) / 2);
    area = area.inset({-dy, -dx, -dy, -dx});
  }
  // A list already ended above the button shows nothing of the band below it: that band counts
  // as taken, so the list gets its room back only for a place that is clear with the list whole.
  const double tableBottom = table->ui::View::frame().maxY();
  if (tableBottom < height - 0.5) frames.push_back({{0, tableBottom}, {root->bounds().width(), height - tableBottom}});
  const double highest = table->ui::View::frame().minY();
  const auto clear = ov_clearBottom(frames, box, highest, areas);
  if (!atTop && !clear) return;
  const double bottom = clear.value_or(wanted);
  const double offset = bottom - height;
  if (serviceBottom_->constraints().front()->constant() != offset) serviceBottom_->setOffset(offset);
  const double listEnd = clear ? 0 : (bottom - kServiceButtonSide - 6) - height;
  if (tableBottom_->constraints().front()->constant() != listEnd) tableBottom_->setOffset(listEnd);
  // The list's foot lets its end scroll up clear of the button's own place (where the button
  // rests once the list's end is in view), not of a place it rose to: that left most of the
  // screen blank under the last card.
  ui::EdgeInsets inset = table->contentInset();
  const double safeBottom = table->adjustedContentInset().bottom - inset.bottom;  // added by the list itself
  const double foot = clear ? std::max(0.0, height - (wanted - kServiceButtonSide) + 6 - safeBottom) : 0;
  if (inset.bottom != foot) {
    inset.bottom = foot;
    table->setContentInset(inset);
  }
}

void OVCustomerViewController::scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) {
  if (!willDecelerate) p_placeServiceButton();
}

void OVCustomerViewController::scrollViewDidEndDecelerating(ui::ScrollView&) { p_placeServiceButton(); }

void OVCustomerViewController::scrollViewDidEndScrollingAnimation(ui::ScrollView&) { p_placeServiceButton(); }

bool OVCustomerViewController::p_figuresMasked() {
  auto card = std::dynamic_pointer_cast<OVTradeDemoAccountCard>(mtAccountView()->contentView());
  return card && card->figuresMasked();
}

void OVCustomerViewController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
  OVTradeAccountManager::shardManager().syncOpenInfoAndAccountList();
  OVCustomerManager::sharedManager().checkHasUnReadMessageAndNotice();
  p_updateUserInfo();
  if (OVTradeAccountManager::shardManager().status() == 2) requestBonusInfo();
  handleCashBonusExpired();
  handleGroupBadge();
}

void OVCustomerViewController::viewDidAppear(bool animated) {
  OVApplicationBaseTableViewController::viewDidAppear(animated);
  // What changed while another screen was on top (a new photo, the rows' data) settles the list
  // without a layout of its own.
  p_placeServiceButton();
}

void OVCustomerViewController::p_setupIntroducerView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVBasePopup::shorterScreenSide();
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 150}});
  footer->setBackgroundColor(theme.backgroundColor_new);
  introducerView = OVIntroducerView::create();
  introducerView->setIsInMine(true);
  footer->addSubview(introducerView);
  ui::makeConstraints(*introducerView, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(15);
    m.centerX().equalTo(0);
  });
  OVIntroducerManager::addView(introducerView);
  tableView()->setTableFooterView(footer);
}

// Rows ---

void OVCustomerViewController::request() {
  auto group = OVDispatchGroup::create();
  group->enter();
  OVApplicationOptionsManager::sharedManager().request([group] { group->leave(); });
  auto weak = foundation::weakSelf(this);
  group->notify([weak] {
    auto self = weak.lock();
    if (!self || !self->tableView()) return;
    ov_stopPullDown(*self->tableView());
    self->p_setupDataSource();
  });
}

void OVCustomerViewController::p_setupDataSource() {
  sections.clear();
  sections.push_back({row(kFundsRow, OVCustomerFundsTableViewCell::cellID())});
  sections.push_back({row(kBonusRow, OVCustomerRewardTableViewCell::cellID())});
  sections.push_back({row(kInviteRow, OVCustomerInviteCell::cellID())});
  const auto& menus = OVApplicationOptionsManager::sharedManager().menus();
  if (menus && !menus->empty()) sections.push_back({row(kCouponsRow, OVCustomerCouponsTableViewCell::cellID())});
  if (auto table = tableView()) table->reloadData();
}

int64_t OVCustomerViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(sections.size())) return 0;
  return static_cast<int64_t>(sections[static_cast<std::size_t>(section)].size());
}

ui::TableViewCellPtr OVCustomerViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                    const ui::IndexPath& indexPath) {
  std::shared_ptr<OVRowItem> item;
  if (indexPath.section >= 0 && indexPath.section < static_cast<int64_t>(sections.size())) {
    const auto& list = sections[static_cast<std::size_t>(indexPath.section)];
    if (indexPath.row >= 0 && indexPath.row < static_cast<int64_t>(list.size()))
      item = list[static_cast<std::size_t>(indexPath.row)];
  }
  if (!item) return OVApplicationBaseTableViewController::cellForRowAtIndexPath(table, indexPath);
  auto cell = item->reuseCellInTableView(table);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto weak = foundation::weakSelf(this);
  auto handler = [weak](std::uint64_t code) {
    if (auto self = weak.lock()) self->p_handleAction(code);
  };
  switch (item->type) {
    case kFundsRow:
      if (auto funds = std::dynamic_pointer_cast<OVCustomerFundsTableViewCell>(cell)) funds->block = handler;
      break;
    case kCouponsRow:
      if (auto coupons = std::dynamic_pointer_cast<OVCustomerCouponsTableViewCell>(cell)) couponsCell = coupons;
      break;
    case kBonusRow:
      if (auto bonus = std::dynamic_pointer_cast<OVCustomerRewardTableViewCell>(cell)) {
        if (bonusModel) bonus->setModel(bonusModel);
        bonus->setMasked(p_figuresMasked());
        bonus->block = handler;
        bonusCell = bonus;
      }
      break;
    default:
      break;
  }
  return cell;
}

ui::ViewPtr OVCustomerViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  return std::make_shared<ui::View>();
}

ui::ViewPtr OVCustomerViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  auto footer = std::make_shared<ui::View>();
  footer->setBackgroundColor(ui::Color::clear());
  return footer;
}

// Requests ---

void OVCustomerViewController::requestBonusInfo() {
  auto weak = foundation::weakSelf(this);
  OVCustomerRewardNetService::getBonusInfoWithModelClass(
      OVModelClass::of<OVCustomerRewardModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        auto model = response.model<OVCustomerRewardModel>();
        if (!model) return;
        self->bonusModel = model;
        if (self->bonusCell) self->bonusCell->setModel(model);
      });
}

void OVCustomerViewController::requestUserAgentInfo(std::function<void()> then, std::function<void()> ended) {
  auto weak = foundation::weakSelf(this);
  OVCustomerManagerNetService::getAgentInfoModelClass(
      OVModelClass::of<OVCustomerManagerInfoModel>(),
      [weak, then = std::move(then), ended = std::move(ended)](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (response.responseCode == 200) {
          const auto* data = response.responseData.if_object();
          self->userAgentInfo = data && !data->empty() ? response.model<OVCustomerManagerInfoModel>() : nullptr;
          if (then) then();
        }
        if (ended) ended();
      });
}

void OVCustomerViewController::handleGroupBadge() {
  auto weak = foundation::weakSelf(this);
  const std::uint64_t asked = ++groupBadgeRequest_;
  OVCustomerNetService::getGroupListWithModelClass(OVModelClass::of<OVSocialListModel>(), [weak, asked](const OVResponse& response) {
    auto self = weak.lock();
    if (!self || asked != self->groupBadgeRequest_ || !response.responseData.is_array()) return;
    std::size_t open = 0;
    for (const auto& community : response.models<OVSocialListModel>())
      if (community && !community->u_status()) ++open;
    if (self->couponsCell && self->couponsCell->groupDot) self->couponsCell->groupDot->setCount(open > 0 ? 1 : 0);
  });
}

// Tips ---

// A tip waits while another shows and while another screen is on top of the tab: one presented
// from a screen out of sight would stay behind it, unseen and never closed.
bool OVCustomerViewController::p_tipWaits() const {
  return presentedViewController() != nullptr || OVRouter::currentViewController().get() != this;
}

void OVCustomerViewController::p_showTip(const std::string& text, std::vector<std::shared_ptr<ZUDAlertAction>> actions) {
  OVPopup::viewWithTitle(std::nullopt, text, std::move(actions))
      ->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void OVCustomerViewController::handleCashBonusExpired() {
  if (!OVCustomerManager::sharedManager().isLogin()) return;
  auto& accounts = OVTradeAccountManager::shardManager();
  if (accounts.status() != 2 || p_tipWaits()) return;
  const OVTradeAccountModel* account = accounts.currentAccount();
  if (!account || account->expired) return;
  const std::string key = "kCashExpiredKey_" + account->accountId;
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (defaults.boolForKey(key)) return;
  // The account model counts seconds; the tip's window is in milliseconds.
  const auto days = ovCashExpiredTipDays(account->timeLeftBeforeExpire * 1000);
  if (!days) return;
  auto weak = foundation::weakSelf(this);
  p_showTip(OVLocalizedPlural("Live_Account_Expired_In_Days_Tip", static_cast<int64_t>(*days)),
            {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
             ZUDAlertAction::actionWithTitle(OVLocalizedString("Capital_Deposit"), 1, [weak] {
               if (auto self = weak.lock()) self->p_openPath("/account/recharge");
             })});
  defaults.setObject(true, key);
}

void OVCustomerViewController::p_updateUserInfo() {
  auto weak = foundation::weakSelf(this);
  OVCustomerManager::updateUserInfoOnCompletionBlock([weak](std::shared_ptr<const OVCustomerModel> user, bool) {
    auto self = weak.lock();
    if (self && user) self->p_showVipTips(*user);
  });
}

void OVCustomerViewController::p_showVipTips(const OVCustomerModel& user) {
  if (p_tipWaits()) return;
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  const std::string vipKey = appendUserID("kVipKey"), trialKey = appendUserID("kTrialVipKey");
  const double now = foundation::Clock::current().secondsSince1970();
  const auto decision = ovVipTipDecision(defaults.boolForKey(vipKey), defaults.integerForKey(trialKey), user.vip,
                                         user.trial, user.u_trail(), user.trialEndTime - now);
  if (decision.storeTrial) defaults.setObject(*decision.storeTrial, trialKey);
  if (decision.storeVip) defaults.setObject(*decision.storeVip, vipKey);
  if (!decision.tip) return;
  p_showTip(OVLocalizedString(*decision.tip), {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
  defaults.synchronize();
}

// Actions ---

void OVCustomerViewController::p_openPath(const std::string& path) {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", path),
                          std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void OVCustomerViewController::p_push(const ui::ViewControllerPtr& screen) {
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVCustomerViewController::p_handleAction(std::uint64_t code) {
  auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  switch (code) {
    case 0: return p_openPath("/account/recharge");
    case 1: return p_openPath("/account/withdrawal");
    case 2: return p_openPath("/account/card");
    case 3: return p_openPath("/account/history");
    case 4: return p_openPath("/account/redpackage");
    case 5: OVRouter::openURLString(OVH5::inviteFriendUrl(), self); return;
    case 6: return p_openPath("/app/service");
    case 7: return p_push(std::make_shared<OVApplicationFeedbackController>());
    case 8: OVRouter::openURLString(OVH5::helpUrl(), self); return;
    case 9: OVRouter::openURLString(OVH5::testUrl(), self); return;
    case 10: OVRouter::openURLString(OVH5::sessionUrl(), self); return;
    case 11: OVRouter::openURLString(OVH5::guideUrl(), self); return;
    case 12: {
      auto centre = std::make_shared<OVCustomerRewardViewController>();
      centre->model = bonusModel;
      return p_push(centre);
    }
    default: return;
  }
}

void OVCustomerViewController::p_handleHeaderAction(int64_t code) {
  switch (code) {
    case 0: return p_openPath("/userinfo/home");
    case 1: return p_openPath("/app/setting");
    case 2: return p_openPath("/message/center");
    case 3: return p_onUserAgentAction();
    default: return;
  }
}

void OVCustomerViewController::p_onUserAgentAction() {
  if (!OVCustomerManager::sharedManager().isLogin()) return p_openPath("/app/login");
  auto pushManager = [weak = foundation::weakSelf(this)] {
    auto self = weak.lock();
    if (!self || !self->userAgentInfo) return;
    auto screen = std::make_shared<OVCustomerManagerViewController>();
    screen->userAgentInfo = self->userAgentInfo;
    self->p_push(screen);
  };
  if (userAgentInfo) return pushManager();
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  requestUserAgentInfo(nullptr, [weak, pushManager] {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    pushManager();
  });
}

void OVCustomerViewController::p_onlineServiceAction() { gotoLiveChat(*this); }

// Listeners ---

void OVCustomerViewController::userManagerOnUnReadMessageCountChanged() {
  if (serviceDot) serviceDot->setCount(OVCustomerManager::sharedManager().unReadServiceCount() != 0 ? 1 : 0);
}

void OVCustomerViewController::onMTAccountManagerCurrentAccountChanged() {
  p_setupDataSource();
  handleCashBonusExpired();
  if (!OVCustomerManager::sharedManager().isLogin()) return;
  // After a sign-in or a start the tab often shows before the account list: the bonus follows it.
  if (OVTradeAccountManager::shardManager().status() == 2) requestBonusInfo();
  auto weak = foundation::weakSelf(this);
  requestUserAgentInfo([weak] {
    if (auto self = weak.lock()) self->userView()->setUserAgentInfo(self->userAgentInfo);
  });
}
