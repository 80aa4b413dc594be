#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/OVApplicationExpressionKeyboard.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/EMITTER/OVEmitter.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<OVLiveStreamingChatroomInputView> OVLiveStreamingChatroomInputView::init() {
  std::shared_ptr<OVLiveStreamingChatroomInputView> bar(new OVLiveStreamingChatroomInputView);
  bar->p_setupViews();
  return bar;
}

OVLiveStreamingChatroomInputView::OVLiveStreamingChatroomInputView()
    : ui::View(ui::Rect{0, 0, ui::Screen::mainScreen().shorterSide(), kHeight}) {}

void OVLiveStreamingChatroomInputView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::whiteColor());
  auto root = shared_from_this();
  auto weak = foundation::weakSelf(this);

  likeB = std::make_shared<ui::Button>();
  likeB->setImage(ui::Image::named("icon_living_like"));
  likeB->setAccessibilityLabel(OVLocalizedString("Living_Like"));
  ov_addEvent(*likeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->likeAction();
  });
  addSubview(likeB);
  ui::makeConstraints(*likeB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 32});
    make.right().equalTo(root).offset(-15);
    make.top().equalTo(root).offset(15);
  });
  likeNumL = std::make_shared<ui::Label>();
  likeNumL->setText("0");
  likeNumL->setFont(ui::Font::systemFont(12, ui::FontWeight::Semibold));
  likeNumL->setTextColor(ui::Color::hexOr("0057FF", theme.mainColor));
  likeNumL->setTextAlignment(ui::TextAlignment::Center);
  addSubview(likeNumL);
  auto like = likeB;
  ui::makeConstraints(*likeNumL, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(like);
    // Above the heart, clear of it, inside the bar.
    make.height().equalTo(14);
    make.bottom().equalTo(ui::anchor(like, ui::LayoutAttribute::Top));
  });
  answerB = std::make_shared<ui::Button>();
  answerB->setImage(ui::Image::named("icon_living_answer"));
  answerB->setAccessibilityLabel(OVLocalizedString("Living_Answer"));
  ov_addEvent(*answerB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->answerAction();
  });
  addSubview(answerB);
  ui::makeConstraints(*answerB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 32});
    make.top().equalTo(like);
    make.right().equalTo(ui::anchor(like, ui::LayoutAttribute::Left)).offset(-15);
  });

  auto box = std::make_shared<ui::View>();
  box->setBackgroundColor(ui::Color::hexOr("F8F8F8", ui::Color::whiteColor()));
  box->setCornerRadius(16);
  box->setClipsToBounds(true);
  addSubview(box);
  auto quiz = answerB;
  ui::makeConstraints(*box, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(root).offset(15);
    make.left().equalTo(root).offset(15);
    make.right().equalTo(ui::anchor(quiz, ui::LayoutAttribute::Left)).offset(-15);
    make.height().equalTo(32);
  });
  const auto font = ui::Font::systemFont(13, ui::FontWeight::Medium);
  input = std::make_shared<OVActionDisabledInput>();
  input->setTextColor(theme.titleColor);
  input->setFont(font);
  input->setTextAlignment(ui::TextAlignment::Left);
  input->setPlaceholder(OVLocalizedString("Living_Say_Something"));
  input->setPlaceholderColor(theme.subTitleColor);
  input->setReturnKeyType(ui::ReturnKeyType::Send);
  input->setAccessibilityIdentifier("chat");
  box->addSubview(input);
  ui::makeConstraints(*input, [&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(box);
    make.left().equalTo(box).offset(15);
    make.right().equalTo(box).offset(-40);
  });
  hiddenInput = std::make_shared<ui::TextField>();
  hiddenInput->setHidden(true);
  hiddenInput->setInputView(OVApplicationExpressionKeyboard::keyboard());
  box->addSubview(hiddenInput);
  emojiB = std::make_shared<ui::Button>();
  emojiB->setImage(ui::Image::named("icon_living_emoji"));
  emojiB->setAccessibilityLabel(OVLocalizedString("Chat_Emoji_Button"));
  ov_addEvent(*emojiB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->emojiAction();
  });
  box->addSubview(emojiB);
  ui::makeConstraints(*emojiB, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{28, 28});
    make.right().equalTo(box);
    make.centerY().equalTo(box);
  });
  auto self = std::static_pointer_cast<OVLiveStreamingChatroomInputView>(root);
  input->setDelegate(self);
  // The system keyboard until the room says who types.
  OVApplicationExpressionKeyboard::keyboard()->inputResponder = input;
}

void OVLiveStreamingChatroomInputView::setIsHoster(bool isHoster) {
  isHoster_ = isHoster;
  p_chooseKeyboard();
}

void OVLiveStreamingChatroomInputView::setBanStatus(bool banStatus) {
  banStatus_ = banStatus;
  p_chooseKeyboard();
}

void OVLiveStreamingChatroomInputView::p_chooseKeyboard() {
  if (isHoster_ || banStatus_) {
    input->setInputView(nullptr);
    return;
  }
  const auto& keyboard = OVApplicationExpressionKeyboard::keyboard();
  keyboard->inputResponder = input;
  input->setInputView(keyboard);
}

void OVLiveStreamingChatroomInputView::setMessageBlock(std::function<void(const std::string&)> block) {
  messageBlock_ = block;
  OVApplicationExpressionKeyboard::keyboard()->messageBlock = std::move(block);
}

void OVLiveStreamingChatroomInputView::setRepeatableSupportCount(std::int64_t count) {
  const auto shown = repeatableSupportCount_;
  if (shown != -1 && shown < count)
    for (std::int64_t i = 0, n = std::min(count - shown, kMaxHeartsPerReport); i < n; ++i) p_playLike();
  repeatableSupportCount_ = count;
  likeNumL->setText(ov_countText(count));
}

void OVLiveStreamingChatroomInputView::p_playLike() {
  auto room = std::dynamic_pointer_cast<OVLiveStreamingViewController>(OVCommon::currentViewController());
  if (room && room->emitterView) room->emitterView->sendUpEmitter();
}

void OVLiveStreamingChatroomInputView::likeAction() {
  setRepeatableSupportCount(repeatableSupportCount_ + 1);
  if (likeBlock) likeBlock();
}

void OVLiveStreamingChatroomInputView::answerAction() {
  if (answerBlock) answerBlock();
}

void OVLiveStreamingChatroomInputView::emojiAction() {
  if (hiddenInput->isFirstResponder()) hiddenInput->resignFirstResponder();
  else hiddenInput->becomeFirstResponder();
}

bool OVLiveStreamingChatroomInputView::shouldChangeCharactersInRange(ui::TextField&, ui::TextRange,
                                                                     const std::string& text) {
  if (isHoster_ || banStatus_) {
    if (text.empty() || isValidString(text, 5)) return true;
    p_showTip("Living_Keyboad_Input_Tip");
    return false;
  }
  if (text.empty() || containEmoji(text)) return true;
  p_showTip("Living_Keyboad_Emoji_Tip");
  return false;
}

bool OVLiveStreamingChatroomInputView::textFieldShouldReturn(ui::TextField& field) {
  if (messageBlock_) messageBlock_(field.text());
  return true;
}

void OVLiveStreamingChatroomInputView::p_showTip(const std::string& key) const {
  if (auto screen = weakSuperVC.lock()) ov_showHUDMessage(screen->view(), OVLocalizedString(key));
}
