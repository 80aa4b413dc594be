#include "CHAT/VW/CHAT/OVIMForwardAlert.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/Log.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Text/Font.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr std::string_view kTypePic = "IMAGE";
constexpr std::string_view kTypeVoice = "AUDIO";

ui::ViewPtr topView() {
  const auto top = OVCommon::currentViewController();
  return top ? top->view() : nullptr;
}
}  // namespace

std::shared_ptr<OVIMForwardAlert> OVIMForwardAlert::viewWithChatListModel(
    std::shared_ptr<OVIMListModel> chatListModel, std::shared_ptr<OVIMMessageDataModel> forwardModel) {
  auto popup = create<OVIMForwardAlert>();
  popup->chatListModel = std::move(chatListModel);
  popup->forwardModel = std::move(forwardModel);
  popup->p_setupViews();
  return popup;
}

double OVIMForwardAlert::widthAdaptePercent() const {
  const double s = shorterScreenSide();
  return s > 48 ? (s - 48) / s : 1;
}

QDLParams OVIMForwardAlert::forwardExtra(const OVIMMessageDataModel& message) {
  // A video's cover takes its picture's size too; without it the copy's cover is squeezed to 16:9.
  if (message.fileType == kTypePic || message.fileType == kIMFileTypeVideo)
    return {{"imageWidth", message.imageWidth}, {"imageHeight", message.imageHeight}};
  // A voice without its length would play as 0 seconds in the target chat.
  if (message.fileType == kTypeVoice) return {{"audioDuration", static_cast<std::int64_t>(message.audioDuration)}};
  return {};
}

void OVIMForwardAlert::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = shorterScreenSide() - 48;
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(15);
  container->setClipsToBounds(true);
  addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().top().right().bottom().equalTo(0);
    m.width().equalTo(width);
  });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Btn_Forward"));
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().top().equalTo(20);
    m.right().equalTo(-20);
  });

  avatarImageView = std::make_shared<ui::ImageView>();
  avatarImageView->setCornerRadius(21);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setBackgroundColor(theme.darkBackgroundColor);
  ov_setImageWithURL(avatarImageView, chatListModel ? chatListModel->profilePhoto : "",
                     ui::Image::named("icon_avatar_default"));
  container->addSubview(avatarImageView);
  auto title = titleLabel;
  ui::makeConstraints(*avatarImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{42, 42});
    m.left().equalTo(ui::anchor(title, A::Left));
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(20);
  });

  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setText(chatListModel ? chatListModel->name : "");
  nameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  nameLabel->setTextColor(theme.titleColor_new);
  container->addSubview(nameLabel);
  auto avatar = avatarImageView;
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(ui::anchor(avatar, A::CenterY));
    m.left().equalTo(ui::anchor(avatar, A::Right)).offset(12);
    m.right().equalTo(-12);
  });

  const double lineHeight = 1 / ui::Screen::mainScreen().scale();
  auto line1 = std::make_shared<ui::View>();
  line1->setBackgroundColor(theme.separatorColor);
  container->addSubview(line1);
  ui::makeConstraints(*line1, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.height().equalTo(lineHeight);
    m.top().equalTo(ui::anchor(avatar, A::Bottom)).offset(20);
  });

  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setText(forwardModel ? forwardModel->u_quote_content() : "");
  contentLabel->setFont(ui::Font::systemFont(14));
  contentLabel->setTextColor(theme.titleColor_new);
  contentLabel->setNumberOfLines(0);
  container->addSubview(contentLabel);
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, A::Left));
    m.right().equalTo(-12);
    m.top().equalTo(ui::anchor(line1, A::Bottom)).offset(20);
  });

  forwardFieldContainer = std::make_shared<ui::View>();
  forwardFieldContainer->setBackgroundColor(theme.backgroundColor_new);
  forwardFieldContainer->setCornerRadius(6);
  container->addSubview(forwardFieldContainer);
  auto content = contentLabel;
  ui::makeConstraints(*forwardFieldContainer, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(content, A::Left));
    m.right().equalTo(ui::anchor(content, A::Right));
    m.height().equalTo(44);
    m.top().equalTo(ui::anchor(content, A::Bottom)).offset(20);
  });
  forwardField = std::make_shared<ui::TextField>();
  forwardField->setBackgroundColor(theme.backgroundColor_new);
  forwardField->setFont(ui::Font::systemFont(14));
  forwardField->setTextColor(theme.titleColor_new);
  forwardField->setPlaceholder(OVLocalizedString("Message"));
  forwardFieldContainer->addSubview(forwardField);
  ui::makeConstraints(*forwardField, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().bottom().equalTo(0);
  });

  auto line2 = std::make_shared<ui::View>();
  line2->setBackgroundColor(theme.separatorColor);
  container->addSubview(line2);
  auto box = forwardFieldContainer;
  ui::makeConstraints(*line2, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.height().equalTo(lineHeight);
    m.top().equalTo(ui::anchor(box, A::Bottom)).offset(20);
  });

  auto weak = foundation::weakSelf(this);
  cancelButton = std::make_shared<ui::Button>();
  cancelButton->setTitle(OVLocalizedString("Btn_Cancel"));
  cancelButton->setTitleColor(theme.titleColor_new);
  cancelButton->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
  ov_addEvent(*cancelButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->ov_dismissPopup();
  });
  container->addSubview(cancelButton);
  sendButton = std::make_shared<ui::Button>();
  sendButton->setTitle(OVLocalizedString("Btn_Send"));
  sendButton->setTitleColor(theme.mainTextColor);
  sendButton->setBackgroundColor(theme.backgroundColor_new);
  sendButton->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
  ov_addEvent(*sendButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_sendAction();
  });
  container->addSubview(sendButton);
  auto cancel = cancelButton;
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& m) {
    m.left().bottom().equalTo(0);
    m.top().equalTo(ui::anchor(line2, A::Bottom));
    m.height().equalTo(55);
    m.width().equalTo(width / 2);
  });
  ui::makeConstraints(*sendButton, [&](ui::ConstraintMaker& m) {
    m.right().bottom().equalTo(0);
    m.top().equalTo(ui::anchor(cancel, A::Top));
    m.height().equalTo(55);
    m.left().equalTo(ui::anchor(cancel, A::Right));
  });
  setFrame({{0, 0}, {width, ui::fittingHeight(*this, width).value_or(0)}});
}

void OVIMForwardAlert::p_sendAction() {
  if (!chatListModel || !forwardModel) return;
  ov_showHUDLoading(topView());
  if (forwardSent) {
    p_sendNote();
    return;
  }
  auto weak = foundation::weakSelf(this);
  p_sendMessage(*forwardModel, forwardExtra(*forwardModel), [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->forwardSent = true;
    self->p_sendNote();
  });
}

void OVIMForwardAlert::p_sendNote() {
  const std::string note = forwardField ? forwardField->text() : "";
  if (note.empty()) {
    p_forwardCompleted();
    return;
  }
  OVIMMessageDataModel record;
  record.content = note;
  record.fileType = std::string(kIMFileTypeText);
  auto weak = foundation::weakSelf(this);
  p_sendMessage(record, {}, [weak] {
    if (auto self = weak.lock()) self->p_forwardCompleted();
  });
}

void OVIMForwardAlert::p_sendMessage(const OVIMMessageDataModel& record, const QDLParams& extra,
                                     std::function<void()> completion) {
  const auto& c = *chatListModel;
  auto weak = foundation::weakSelf(this);
  OVIMNetService::sendMessageWithChatId(
      std::to_string(c.chatId), c.type, record.content, record.fileType, record.fileUrl,
      OVCustomerManager::sharedManager().imUserId(), std::to_string(c.imUserIdTo), std::to_string(c.userIdTo),
      std::to_string(c.groupId), extra, [weak, completion = std::move(completion)](const OVResponse& r) {
        if (r.responseCode == 200) {
          completion();
          return;
        }
        if (auto self = weak.lock()) self->p_failed(r.responseMessage);
      });
}

void OVIMForwardAlert::p_failed(const std::string& message) {
  ov_dismissHUDLoading(topView());
  if (auto view = topView(); view && !message.empty()) ov_showHUDMessage(view, message);
}

void OVIMForwardAlert::p_forwardCompleted() {
  ov_dismissHUDLoading(topView());
  const std::string chatId = chatListModel ? std::to_string(chatListModel->chatId) : std::string();
  ov_dismissPopup([chatId] {
    const auto top = OVCommon::currentViewController();
    if (auto* nav = top ? top->navigationController() : nullptr) nav->popViewController(true);
    // The user sees that it went, and that chat, if it is the one beneath, shows the copy.
    ov_showHUDSuccess(OVLocalizedString("Chat_Forwarded"));
    foundation::NotificationCenter::defaultCenter().post(kMessageChatForwardedNotification, {}, {{"chatId", chatId}});
  });
}
