#include "CHAT/VW/BOX/FACE/OVIMBoxMenuView.h"

#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Text/Font.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVIMEmotionMenuButton> OVIMEmotionMenuButton::create() {
  auto b = std::make_shared<OVIMEmotionMenuButton>();
  b->setTitleColor(ui::Color::white(1));
  b->setTitleColor(ui::Color::white(0.33), ui::ControlStateDisabled);
  b->titleLabel()->setFont(ui::Font::systemFont(15));
  const auto plain = ui::Image::filled({1, 1}, ui::Color::white(1));
  const auto selected = ui::Image::filled({1, 1}, ui::Color::rgb255(0xF1, 0xF1, 0xF1));
  b->setBackgroundImage(plain);
  b->setBackgroundImage(selected, ui::ControlStateSelected);
  // No pressed look: the highlighted states show what the plain ones do.
  b->setBackgroundImage(plain, ui::ControlStateHighlighted);
  b->setBackgroundImage(selected, ui::ControlStateSelected | ui::ControlStateHighlighted);
  return b;
}

std::shared_ptr<OVIMBoxMenuView> OVIMBoxMenuView::create() {
  auto menu = std::make_shared<OVIMBoxMenuView>();
  menu->buildViews();
  return menu;
}

void OVIMBoxMenuView::buildViews() {
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setBackgroundColor(ui::Color::white(1));
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setScrollsToTop(false);
  addSubview(scrollView_);

  auto weak = foundation::weakSelf(this);
  auto addTab = [&](std::int64_t tag) {
    auto tab = OVIMEmotionMenuButton::create();
    tab->setTag(tag);
    tab->addTarget([weak](ui::Control& control, ui::ControlEvent) {
      if (auto self = weak.lock()) self->selectTab(static_cast<ui::Button&>(control));
    }, ui::ControlEventTouchDown);
    scrollView_->addSubview(tab);
    tabs_.push_back(tab);
    return tab;
  };
  auto emojiTab = addTab(kEmojiTag);
  emojiTab->setTitle(emoji("0x1f603"));
  emojiTab->titleLabel()->setFont(ui::Font::systemFont(26.5));
  emojiTab->setTitleColor(ui::Color::rgb255(0x1F, 0x23, 0x29));  // a white glyph would vanish on the tab
  auto customTab = addTab(kCustomTag);
  const auto& custom = OVApplicationFaceManager::customEmotion();
  if (!custom.empty()) customTab->setImage(ui::Image::named(custom.front().face_name));
  emojiTab->setAccessibilityLabel(OVLocalizedString("Chat_Emoji_Button"));
  customTab->setAccessibilityLabel(OVLocalizedString("Chat_Stickers"));

  sendBtn_ = std::make_shared<ui::Button>();
  sendBtn_->setTitle(OVLocalizedString("Btn_Send"));
  sendBtn_->setTitleColor(ui::Color::white(1));
  sendBtn_->titleLabel()->setFont(ui::Font::systemFont(15));
  sendBtn_->setBackgroundColor(ui::Color::rgba(0.1, 0.4, 0.8));
  sendBtn_->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) OVIMBoxFaceView::postFrom(*self, NQEmotionDidSendNotification);
  }, ui::ControlEventTouchUpInside);
  addSubview(sendBtn_);
}

void OVIMBoxMenuView::setDelegate(std::weak_ptr<OVIMBoxMenuDelegate> delegate) {
  delegate_ = std::move(delegate);
  for (auto& tab : tabs_)
    if (tab->tag() == kEmojiTag) selectTab(*tab);
}

void OVIMBoxMenuView::selectTab(ui::Button& tab) {
  if (auto previous = selectedBtn_.lock()) previous->setSelected(false);
  tab.setSelected(true);
  selectedBtn_ = std::static_pointer_cast<ui::Button>(tab.shared_from_this());
  if (auto d = delegate_.lock()) d->emotionMenuDidSelectButton(*this, tab.tag());
}

void OVIMBoxMenuView::layoutSubviews() {
  ui::View::layoutSubviews();
  const auto size = bounds().size;
  scrollView_->setFrame({0, 0, size.width - kTabWidth, size.height});
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    tabs_[i]->setFrame({kTabWidth * static_cast<double>(i), 0, kTabWidth, size.height});
  scrollView_->setContentSize({kTabWidth * static_cast<double>(tabs_.size()), size.height});
  sendBtn_->setFrame({size.width - kTabWidth, 0, kTabWidth, size.height});
}
