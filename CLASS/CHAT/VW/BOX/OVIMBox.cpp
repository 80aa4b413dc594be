#include "CHAT/VW/BOX/OVIMBox.h"

#include "CHAT/TOOL/OVApplicationFaceManager.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CHAT/TOOL/NSString+Emoji.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Text/TextUnits.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
constexpr double kContainerHeight = 46;
constexpr double kCornerRadius = 23;
constexpr double kButtonSide = 32;
constexpr double kTextHeight = 40;
}  // namespace

// The bar is its text view's delegate: return sends, typing swaps the button image and the
// 5,000-unit cut keeps whole characters.
class OVIMBox::TextDelegate : public ui::TextViewDelegate {
 public:
  explicit TextDelegate(std::weak_ptr<OVIMBox> box) : box_(std::move(box)) {}
  bool textViewShouldBeginEditing(ui::TextView&) override {
    if (auto box = box_.lock())
      if (auto d = box->delegateOrNull()) d->jumpToLatest();
    return true;
  }
  void textViewDidBeginEditing(ui::TextView&) override {
    if (auto box = box_.lock()) box->setStatus(OVIMBoxStatusKeyboard);
  }
  bool shouldChangeTextInRange(ui::TextView& view, ui::TextRange, const std::string& text) override {
    if (text != "\n") return true;
    auto box = box_.lock();
    if (!box) return false;
    const std::string typed = view.text();
    if (typed.empty()) return false;
    box->sendByMode(typed);
    return false;
  }
  void textViewDidChange(ui::TextView& view) override {
    if (ui::utf16Length(view.text()) > kMaxTextUnits) view.setText(prefixWithinUTF16Units(view.text(), kMaxTextUnits));
    if (auto box = box_.lock()) box->showSendImage(!view.text().empty());
  }

 private:
  std::weak_ptr<OVIMBox> box_;
};

std::shared_ptr<OVIMBox> OVIMBox::create() {
  auto box = std::make_shared<OVIMBox>();
  box->buildViews();
  box->observeEmotions();
  return box;
}

OVIMBox::~OVIMBox() = default;

double OVIMBox::boxHeight() { return QDLDeviceInfo::safeAreaBottomAdapter(0) > 0 ? 80 : 62; }

void OVIMBox::buildViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = ui::Screen::mainScreen().shorterSide();
  setFrame({0, 0, W, boxHeight()});
  setBackgroundColor(theme.backgroundColor_new);

  container_ = std::make_shared<ui::View>();
  container_->setBackgroundColor(ui::Color::white(1));
  addSubview(container_);

  auto weak = foundation::weakSelf(this);
  auto button = [&](const char* image, void (OVIMBox::*action)()) {
    auto b = std::make_shared<ui::Button>();
    b->setImage(ui::Image::named(image));
    b->addTarget([weak, action](ui::Control&, ui::ControlEvent) {
      if (auto self = weak.lock()) ((*self).*action)();
    }, ui::ControlEventTouchUpInside);
    container_->addSubview(b);
    return b;
  };
  voiceButton_ = button("icon_chat_microphone", &OVIMBox::voiceTapped);
  closeButton_ = button("icon_chat_close", &OVIMBox::closeTapped);
  closeButton_->setHidden(true);
  faceButton_ = button("icon_chat_emoji", &OVIMBox::faceTapped);
  moreButton_ = button("icon_chat_image", &OVIMBox::send);
  voiceButton_->setAccessibilityLabel(OVLocalizedString("Chat_Voice_Button"));
  closeButton_->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  faceButton_->setAccessibilityLabel(OVLocalizedString("Chat_Emoji_Button"));
  showSendImage(false);

  textView_ = std::make_shared<ui::TextView>();
  textView_->setFont(ui::Font::systemFont(14));
  // A custom expression travels as its code; the input shows its picture, as the bubble will.
  textView_->setTextDecorator([size = ui::Font::systemFont(14).lineHeight() - 3](const std::string& text) {
    return OVApplicationFaceManager::typedExpressionString(text, size);
  });
  textView_->setTextColor(theme.titleColor_new);
  textView_->setCornerRadius(2);
  textView_->setClipsToBounds(true);
  textView_->setScrollsToTop(false);
  textView_->setReturnKeyType(ui::ReturnKeyType::Send);
  auto inset = textView_->textContainerInset();
  inset.top += 3;
  textView_->setTextContainerInset(inset);
  textView_->setPlaceholder(OVLocalizedString("Message"));
  textView_->setPlaceholderColor(ui::Color::rgb255(0x9E, 0xA3, 0xAC));
  textDelegate_ = std::make_shared<TextDelegate>(weak);
  textView_->setDelegate(textDelegate_);
  container_->addSubview(textView_);

  applyCorners();
}

// Made at the first voice tap: its clock, buttons and constraints were a good part of building
// the bar, for a panel most visits never show. It lies over the row's other views, as the last.
const std::shared_ptr<OVIMRecordingView>& OVIMBox::recordingView() {
  if (!recordingView_) {
    recordingView_ = OVIMRecordingView::create();
    recordingView_->chatBox = foundation::weakSelf(this);
    recordingView_->setHidden(true);
    container_->addSubview(recordingView_);
    recordingView_->setFrame({0, 0, container_->bounds().size.width, OVIMRecordingView::kHeight});
  }
  return recordingView_;
}

void OVIMBox::observeEmotions() {
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  // A notice from another panel (another open chat) is not ours.
  auto mine = [weak](const foundation::Notification& n) -> std::shared_ptr<OVIMBox> {
    auto self = weak.lock();
    if (!self) return nullptr;
    auto source = self->emotionSource_.lock();
    return source && source == n.object ? self : nullptr;
  };
  selectToken_ = center.addObserver(NQEmotionDidSelectNotification, [mine](const foundation::Notification& n) {
    auto self = mine(n);
    const auto emotion = self ? emotionFromUserInfo(n.userInfo) : std::nullopt;
    if (!emotion) return;
    auto& text = *self->textView_;
    if (!emotion->code.empty()) {
      // A code the decoding refuses inserts nothing.
      if (auto decoded = emojiDecode(emotion->code); decoded && !decoded->empty()) {
        text.insertText(*decoded);
        text.scrollRangeToVisible({ui::utf16Length(text.text()), 0});
      }
    } else if (!emotion->face_id.empty()) {
      text.insertText(emotion->face_id);
    }
  });
  deleteToken_ = center.addObserver(NQEmotionDidDeleteNotification, [mine](const foundation::Notification& n) {
    if (auto self = mine(n)) self->textView_->deleteBackward();
  });
  sendToken_ = center.addObserver(NQEmotionDidSendNotification, [mine](const foundation::Notification& n) {
    auto self = mine(n);
    if (!self) return;
    const std::string text = self->textView_->text();
    if (text.empty()) return;
    self->sendByMode(text);
  });
}

void OVIMBox::sendByMode(const std::string& text) {
  auto d = delegateOrNull();
  if (isEditing()) {
    if (d) d->chatBoxEditThenResendTextMessage(*this, text);
    closeButton_->setHidden(true);
    voiceButton_->setHidden(false);
  } else if (quoteFlag_) {
    if (d) d->chatBoxQuoteThenSendTextMessage(*this, text);
  } else if (d) {
    d->chatBoxSendTextMessage(*this, text);
  }
  textView_->setText("");
  showSendImage(false);
  endQuote();
}

void OVIMBox::showSendImage(bool hasText) {
  moreButton_->setImage(ui::Image::named(hasText ? "icon_chat_send" : "icon_chat_image"));
  moreButton_->setAccessibilityLabel(OVLocalizedString(hasText ? "Btn_Send" : "Chat_Picture_Button"));
}

void OVIMBox::send() {
  if (banned_) return;
  if (auto d = delegateOrNull()) d->jumpToLatest();
  const std::string text = textView_->text();
  if (text.empty()) {
    auto weak = foundation::weakSelf(this);
    OVUploadImageHelper::directToAlbumsDoImageSelectOnSender(
        OVCommon::currentViewController(), [weak](const std::vector<ui::ImagePtr>& images) {
          auto self = weak.lock();
          if (!self || images.empty() || !images.front()) return;
          if (auto d = self->delegateOrNull()) d->chatBoxSendImageMessage(*self, images.front());
        });
    return;
  }
  sendByMode(text);
}

void OVIMBox::faceTapped() {
  if (banned_) return;
  const std::int64_t from = status_;
  if (auto d = delegateOrNull()) d->jumpToLatest();
  if (from == OVIMBoxStatusEmoji) {
    status_ = OVIMBoxStatusKeyboard;
    textView_->beginEditing();
  } else {
    textView_->setHidden(false);
    status_ = OVIMBoxStatusEmoji;
    if (from == OVIMBoxStatusKeyboard) {
      textView_->endEditing();  // the keyboard-hide handler sets none meanwhile
      status_ = OVIMBoxStatusEmoji;
    }
  }
  if (auto d = delegateOrNull()) d->chatBoxChangeStatusForm(*this, from, status_);
}

void OVIMBox::voiceTapped() {
  if (banned_) return;
  const std::int64_t from = status_;
  if (auto d = delegateOrNull()) d->jumpToLatest();
  status_ = OVIMBoxStatusVoice;
  textView_->endEditing();  // with the keyboard up its hide handler leaves the status at none
  recordingView()->start();
  if (auto d = delegateOrNull()) d->chatBoxChangeStatusForm(*this, from, status_);
}

void OVIMBox::closeTapped() {
  closeButton_->setHidden(true);
  voiceButton_->setHidden(false);
  textView_->setText("");
}

void OVIMBox::startEditWithContent(const std::string& content) {
  if (status_ == OVIMBoxStatusVideo) return;
  voiceButton_->setHidden(true);
  closeButton_->setHidden(false);
  textView_->setText(content);
}

void OVIMBox::startQuote() {
  if (status_ == OVIMBoxStatusVideo) return;
  quoteFlag_ = true;
  applyCorners();
}

void OVIMBox::endQuote() {
  quoteFlag_ = false;
  applyCorners();
}

void OVIMBox::applyCorners() {
  // A quote strip sits on the container's upper edge, so only the lower corners round then.
  const double W = ui::Screen::mainScreen().shorterSide();
  const std::uint8_t corners =
      quoteFlag_ ? (ui::CornerBottomLeft | ui::CornerBottomRight) : static_cast<std::uint8_t>(ui::CornerAll);
  mx_addRoundedCorners(*container_, corners, {kCornerRadius, kCornerRadius}, {0, 0, W - 16, kContainerHeight});
}

void OVIMBox::setBanned(bool banned) {
  banned_ = banned;
  setUserInteractionEnabled(!banned);
  if (banned) {
    textView_->endEditing();
    textView_->setText("");
    showSendImage(false);
  }
  textView_->setPlaceholder(OVLocalizedString(banned ? "Living_Banned" : "Message"));
}

bool OVIMBox::resignFirstResponder() {
  textView_->endEditing();
  return ui::View::resignFirstResponder();
}

void OVIMBox::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!container_) return;  // a bar made without create() holds no views
  const double cw = bounds().size.width - 16;
  container_->setFrame({8, 0, cw, kContainerHeight});
  const double textY = (kContainerHeight - kTextHeight) / 2;
  const double buttonY = textY + (kTextHeight - kButtonSide) / 2;
  voiceButton_->setFrame({8, buttonY, kButtonSide, kButtonSide});
  closeButton_->setFrame(voiceButton_->frame());
  const double sendX = cw - 8 - kButtonSide;
  moreButton_->setFrame({sendX, buttonY, kButtonSide, kButtonSide});
  const double faceX = sendX - 15 - kButtonSide;
  faceButton_->setFrame({faceX, buttonY, kButtonSide, kButtonSide});
  const double textX = 8 + kButtonSide + 10;
  textView_->setFrame({textX, textY, faceX - 10 - textX, kTextHeight});
  if (recordingView_) recordingView_->setFrame({0, 0, cw, OVIMRecordingView::kHeight});
}
