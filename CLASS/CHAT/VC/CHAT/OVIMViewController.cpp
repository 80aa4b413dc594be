#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "ADVISORY/VW/OVAdvisoryGroupSendHeaderView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMTeamSettingViewController.h"
#include "CHAT/VC/SETTING/OVIMSettingViewController.h"
#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "CHAT/VW/CELL/OVIMAdvisoryQuoteCell.h"
#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/BarButtonItem.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/SOCKET/OVChatReadAckSocket.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cstdlib>

namespace {
using A = ui::LayoutAttribute;

double topAdapter() { return QDLDeviceInfo::safeAreaTopAdapter(64); }

std::string formatted(const std::string& key, const std::string& value) {
  std::string text = OVLocalizedString(key);
  if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}
}  // namespace

std::optional<std::int64_t> OVIMViewController::chatIdFromJsonParam(const std::string& jsonParam) {
  boost::system::error_code ec;
  const auto value = boost::json::parse(jsonParam, ec);
  if (ec || !value.is_object()) return std::nullopt;
  const auto* id = value.as_object().if_contains("chatId");
  if (!id) return std::nullopt;
  std::int64_t chatId = 0;
  if (id->is_int64()) chatId = id->as_int64();
  else if (id->is_uint64() && id->as_uint64() <= std::uint64_t(INT64_MAX)) chatId = std::int64_t(id->as_uint64());
  else if (id->is_string()) {
    const std::string text(id->as_string());
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end) return std::nullopt;
    chatId = parsed;
  } else {
    return std::nullopt;
  }
  if (chatId <= 0) return std::nullopt;
  return chatId;
}

OVIMViewController::~OVIMViewController() {
  // The push lists hold their listeners weakly: a gone screen drops out of them by itself.
  if (clearAndReloadBlock) clearAndReloadBlock();
}

// Life cycle ---

void OVIMViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  // Pictures and videos that failed on an earlier screen get one more try on this one.
  OVApplicationMediaManager::sharedManager().forgetFailedDownloads();
  mediaCacheHold_ = OVApplicationMediaManager::sharedManager().holdCaches();
  OVApplicationVideoManager::shareManager().forgetFailedFetches();
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  setupUI();
  setupTitleView();
  setupQuoteView();
  registerCell();
  handleDataSourceAndRefresh();
  auto self = std::static_pointer_cast<OVIMViewController>(shared_from_this());
  OVChatSocket::sharedInstance().addDelegate(self);
  OVChatReadAckSocket::sharedInstance().addDelegate(self);
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatInfoChangedNotification, [weak](const foundation::Notification& note) {
        if (auto me = weak.lock()) me->p_chatInfoChanged(note);
      }));
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatForwardedNotification, [weak](const foundation::Notification& note) {
        if (auto me = weak.lock()) me->p_messageForwarded(note);
      }));
}

void OVIMViewController::viewWillAppear(bool animated) {
  OVApplicationBaseViewController::viewWillAppear(animated);
  p_getBannedStatus();
  if (!isGroupSend && chatListModel && chatListModel->u_isGroup()) p_refreshGroupTitle();
}

// Views ---

const std::shared_ptr<OVIMBoxViewController>& OVIMViewController::chatBoxVC() {
  if (!chatBoxVC_) {
    chatBoxVC_ = std::make_shared<OVIMBoxViewController>();
    chatBoxVC_->delegate = std::static_pointer_cast<OVIMViewController>(shared_from_this());
  }
  return chatBoxVC_;
}

const std::shared_ptr<ui::TableView>& OVIMViewController::tableView() {
  if (!tableView_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->setContentInset({10, 0, 0, 0});
    tableView_->setBackgroundColor(theme.backgroundColor_new);
    auto self = std::static_pointer_cast<OVIMViewController>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
  }
  return tableView_;
}

void OVIMViewController::setupUI() {
  const auto& screen = ui::Screen::mainScreen();
  const double S = screen.shorterSide();
  const double L = std::max(screen.size().width, screen.size().height);
  const double T = topAdapter();
  const double B = OVIMBox::boxHeight();
  auto box = chatBoxVC();
  addChildViewController(box);
  view()->addSubview(box->view());
  view()->addSubview(tableView());
  box->view()->setFrame({0, L - T - B, S, L});
  tableView()->setFrame({0, 0, view()->frame().size.width > 0 ? view()->frame().size.width : S, L - B - T});
}

void OVIMViewController::registerCell() {
  auto& table = *tableView();
  table.registerClass<OVIMAdvisoryTextCell>(TypeText);
  table.registerClass<OVIMAdvisoryImageCell>(TypePic);
  table.registerClass<OVIMAdvisoryVoiceCell>(TypeVoice);
  table.registerClass<OVIMAdvisoryVideoCell>(TypeVideo);
  table.registerClass<OVIMAdvisoryQuoteCell>(TypeQuote);
  table.registerClass<OVIMSystemCell>(TypeGroupCreate);
  table.registerClass<OVIMSystemCell>(TypeGroupInvite);
  table.registerClass<OVIMSystemCell>(TypeDate);
}

// Table ---

ui::TableViewCellPtr OVIMViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  const auto& row = dataSource.at(size_t(path.row));
  if (row->fileType == TypeGroupCreate || row->fileType == TypeGroupInvite || row->fileType == TypeDate) {
    auto cell = OVIMSystemCell::cellWithTableView(table, row->fileType);
    cell->setMessageF(row->messageFrame());
    return cell;
  }
  std::string identifier = row->u_displayType();
  // A kind this screen has no row for (a file from another client) shows as text.
  if (identifier != TypeQuote && identifier != TypePic && identifier != TypeVoice && identifier != TypeVideo)
    identifier = TypeText;
  auto cell = std::dynamic_pointer_cast<OVIMAdvisoryBaseCell>(table.dequeueReusableCellWithIdentifier(identifier, path));
  if (!cell) return table.dequeueReusableCellWithIdentifier(TypeText, path);
  auto self = std::static_pointer_cast<OVIMViewController>(shared_from_this());
  cell->longPressDelegate = self;
  cell->setDataModel(row);
  cell->weakChatViewController = self;
  return cell;
}

std::optional<double> OVIMViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) >= dataSource.size()) return 0;
  const auto frame = dataSource[size_t(path.row)]->messageFrame();
  return frame ? frame->cellHight : 0;
}

// A long chat is placed from estimates, so that opening it or catching up lays out only the rows
// that show.
std::optional<double> OVIMViewController::estimatedHeightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) >= dataSource.size()) return 0;
  return dataSource[size_t(path.row)]->estimatedCellHight();
}

void OVIMViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  chatBoxVC()->resignFirstResponder();
}

void OVIMViewController::scrollViewWillBeginDragging(ui::ScrollView&) { chatBoxVC()->resignFirstResponder(); }

// Title ---

void OVIMViewController::setupTitleView() {
  titleView = OVIMNavigationTitleView::init();
  titleView->setFrame({0, 0, 220, 44});
  settingButton = std::make_shared<ui::Button>();
  settingButton->setImage(ui::Image::named("icon_chat_more"));
  settingButton->setAccessibilityLabel(OVLocalizedString("Chat_Private_Setting"));
  settingButton->setFrame({40, 0, 20, 20});
  auto callButton = std::make_shared<ui::Button>();
  callButton->setImage(ui::Image::named("icon_chat_phone"));
  callButton->setAccessibilityLabel(OVLocalizedString("Chat_Call_Button"));
  callButton->setFrame({0, 0, 20, 20});
  callButton->setHidden(true);
  titleButtons = std::make_shared<ui::View>();
  titleButtons->setFrame({0, 0, 60, 20});
  titleButtons->addSubview(callButton);
  titleButtons->addSubview(settingButton);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*settingButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self || !self->chatListModel || !self->navigationController()) return;
    ui::ViewControllerPtr next;
    if (self->chatListModel->u_isGroup()) {
      auto settings = std::make_shared<OVIMTeamSettingViewController>();
      settings->setModel(self->chatListModel);
      next = settings;
    } else {
      auto settings = std::make_shared<OVIMSettingViewController>();
      settings->setModel(self->chatListModel);
      next = settings;
    }
    self->navigationController()->pushViewController(next, true);
  });
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(titleButtons));
  navigationItem()->setTitleView(titleView);

  if (isGroupSend) {
    titleView->updateWithTitle(OVLocalizedString("Message_Group_Send"), "", false);
    titleButtons->setHidden(true);
    auto header = OVAdvisoryGroupSendHeaderView::initWithModels(groupSendChatList);
    const double width = tableView()->ui::View::frame().size.width;
    header->setFrame({{0, 0}, header->systemLayoutSizeFittingCompressed(width)});
    header->setUpdateBlock([weak] {
      auto self = weak.lock();
      if (!self || !self->groupSendHeader) return;
      self->tableView()->performBatchUpdates([&] { self->tableView()->setTableHeaderView(self->groupSendHeader); });
    });
    groupSendHeader = header;
    tableView()->setTableHeaderView(header);
    return;
  }
  if (!chatListModel) return;
  const std::string second =
      chatListModel->u_isGroup() ? " " : formatted("Chat_IM_User_ID", std::to_string(chatListModel->imUserIdTo));
  titleView->updateWithTitle(chatListModel->name, second, chatListModel->mute);
}

void OVIMViewController::p_refreshGroupTitle() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupSetInfoWithModelClass(
      OVModelClass::of<OVIMTeamSetInfoModel>(), std::to_string(chatListModel->groupId),
      OVCustomerManager::sharedManager().imUserId(), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || r.responseCode != 200 || !self->chatListModel) return;
        const auto info = r.model<OVIMTeamSetInfoModel>();
        if (!info) return;
        self->titleView->updateWithTitle(self->chatListModel->name,
                                         OVLocalizedPlural("Chat_Group_Members_Count", static_cast<int64_t>(info->totalCount)),
                                         self->chatListModel->mute);
      });
}

namespace {

// The note's "chatId" (decimal text or a number), 0 when it has none.
std::int64_t notedChatId(const foundation::Notification& note) {
  const auto* id = note.userInfo.if_contains("chatId");
  if (!id) return 0;
  if (id->is_string()) return std::strtoll(std::string(id->as_string()).c_str(), nullptr, 10);
  return id->is_int64() ? id->as_int64() : 0;
}

}  // namespace

// A copy forwarded into this chat reaches it as the partner's messages do not: from the server.
void OVIMViewController::p_messageForwarded(const foundation::Notification& note) {
  const std::int64_t chatId = notedChatId(note);
  if (!chatListModel || chatId == 0 || chatId != chatListModel->chatId) return;
  double newest = 0;
  for (const auto& row : dataSource) newest = std::max(newest, row->sendTime);
  p_catchUp(newest);
}

void OVIMViewController::p_chatInfoChanged(const foundation::Notification& note) {
  if (!chatListModel) return;
  const std::int64_t chatId = notedChatId(note);
  if (chatId == 0 || chatId != chatListModel->chatId) return;
  const auto text = [&](const char* key) -> std::string {
    const auto* v = note.userInfo.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
  };
  if (const auto name = text("name"); !name.empty()) {
    chatListModel->name = name;
    titleView->updateWithTitle(name, formatted("Chat_Group_ID", std::to_string(chatListModel->chatId)),
                               chatListModel->mute);
  }
  if (const auto avatar = text("avatar"); !avatar.empty()) chatListModel->profilePhoto = avatar;
}
