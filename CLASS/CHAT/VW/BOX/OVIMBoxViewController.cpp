#include "CHAT/VW/BOX/OVIMBoxViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/Font.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
constexpr double kBarHeight = 56;
constexpr double kSendWidth = 64;
}  // namespace

std::shared_ptr<OVIMBox> OVIMBox::create() {
  auto box = std::make_shared<OVIMBox>();
  box->buildViews();
  return box;
}

void OVIMBox::buildViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  textView_ = std::make_shared<ui::TextField>();
  textView_->setFont(ui::Font::systemFont(15));
  textView_->setTextColor(theme.titleColor_new);
  textView_->setBackgroundColor(theme.backgroundColor_new);
  textView_->setCornerRadius(18);
  textView_->setReturnKeyType(ui::ReturnKeyType::Send);
  addSubview(textView_);
  sendButton_ = std::make_shared<ui::Button>();
  sendButton_->setTitle(OVLocalizedString("Btn_Send"));
  sendButton_->setTitleColor(theme.mainColor);
  sendButton_->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
  addSubview(sendButton_);
}

double OVIMBox::boxHeight() { return QDLDeviceInfo::safeAreaBottomAdapter(kBarHeight); }

void OVIMBox::startEditWithContent(const std::string& content) {
  mode_ = Mode::Edit;
  textView_->setText(content);
}

void OVIMBox::setBanned(bool banned) {
  banned_ = banned;
  textView_->setEnabled(!banned);
  sendButton_->setEnabled(!banned);
  textView_->setPlaceholder(banned ? OVLocalizedString("Living_Banned") : std::string());
  if (banned) textView_->setText("");
}

void OVIMBox::send() {
  if (banned_) return;
  const std::string text = textView_->text();
  const Mode mode = mode_;
  textView_->setText("");
  mode_ = Mode::Plain;
  if (onSend) onSend(text, mode);
}

void OVIMBox::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!textView_) return;  // a bar made without create() holds no views
  const double w = bounds().size.width;
  textView_->setFrame({12, 10, w - 24 - kSendWidth, kBarHeight - 20});
  sendButton_->setFrame({w - 12 - kSendWidth, 10, kSendWidth, kBarHeight - 20});
}

// Typing starts: the chat leaves a found message for the latest; Return sends.
class OVIMBoxViewController::FieldDelegate : public ui::TextFieldDelegate {
 public:
  explicit FieldDelegate(std::weak_ptr<OVIMBoxViewController> owner) : owner_(std::move(owner)) {}
  void textFieldDidBeginEditing(ui::TextField&) override {
    auto owner = owner_.lock();
    if (auto d = owner ? owner->delegate.lock() : nullptr) d->jumpToLatest();
  }
  bool textFieldShouldReturn(ui::TextField&) override {
    if (auto owner = owner_.lock()) owner->chatBox()->send();
    return false;
  }

 private:
  std::weak_ptr<OVIMBoxViewController> owner_;
};

const std::shared_ptr<OVIMBox>& OVIMBoxViewController::chatBox() {
  if (!chatBox_) {
    chatBox_ = OVIMBox::create();
    auto weak = foundation::weakSelf(this);
    chatBox_->onSend = [weak](const std::string& text, OVIMBox::Mode mode) {
      auto self = weak.lock();
      auto d = self ? self->delegate.lock() : nullptr;
      if (!d) return;
      switch (mode) {
        case OVIMBox::Mode::Edit: d->chatBoxViewControllerEditThenResendTextMessage(*self, text); break;
        case OVIMBox::Mode::Quote: d->chatBoxViewControllerQuoteThenSendTextMessage(*self, text); break;
        case OVIMBox::Mode::Plain: d->chatBoxViewControllerSendTextMessage(*self, text); break;
      }
    };
    fieldDelegate_ = std::make_shared<FieldDelegate>(weak);
    chatBox_->textView()->setDelegate(fieldDelegate_);
    ov_addEvent(*chatBox_->sendButton(), ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->chatBox()->send();
    });
  }
  return chatBox_;
}

void OVIMBoxViewController::loadView() {
  auto root = std::make_shared<ui::View>();
  auto box = chatBox();
  root->addSubview(box);
  box->setFrame({0, 0, ui::Screen::mainScreen().shorterSide(), OVIMBox::boxHeight()});
  setView(root);
}

void OVIMBoxViewController::resignFirstResponder() {
  if (chatBox_) chatBox_->textView()->resignFirstResponder();
  if (auto d = delegate.lock()) d->chatBoxViewControllerDidChangeChatBoxHeight(*this, OVIMBox::boxHeight());
}

void OVIMBoxViewController::setBanned(bool banned) { chatBox()->setBanned(banned); }
