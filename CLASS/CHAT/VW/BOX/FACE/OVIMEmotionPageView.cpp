#include "CHAT/VW/BOX/FACE/OVIMEmotionPageView.h"

#include "CATEGORY/NSString+Format.h"
#include "CHAT/TOOL/NSString+Emoji.h"
#include "CHAT/VW/BOX/FACE/OVIMBoxFaceView.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionNotifications.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Text/Font.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr double kMargin = 15;
}

std::shared_ptr<OVIMEmotionButton> OVIMEmotionButton::create() {
  auto button = std::make_shared<OVIMEmotionButton>();
  button->titleLabel()->setFont(ui::Font::systemFont(32));
  // Emoji fonts without colour glyphs draw in the title colour.
  button->setTitleColor(ui::Color::rgb255(0x1F, 0x23, 0x29));
  return button;
}

std::string OVIMEmotionButton::stickerName(const OVApplicationEmotion& emotion) {
  // "[emo&N;]" is the N+1st sticker of the set; a code of another shape is named without a number.
  const std::string& id = emotion.face_id;
  std::string number;
  if (id.rfind("[emo&", 0) == 0 && id.size() > 7 && id.compare(id.size() - 2, 2, ";]") == 0) {
    const std::string digits = id.substr(5, id.size() - 7);
    if (!digits.empty() && digits.size() < 6 && digits.find_first_not_of("0123456789") == std::string::npos)
      number = std::to_string(std::stoi(digits) + 1);
  }
  if (number.empty()) return OVLocalizedString("Chat_Stickers");
  return ov_stringWithFormat(OVLocalizedString("Chat_Sticker_Name"), {number});
}

void OVIMEmotionButton::setEmotion(const OVApplicationEmotion& emotion) {
  emotion_ = emotion;
  if (!emotion.code.empty()) {
    setTitle(emojiDecode(emotion.code).value_or(""));  // a refused code shows an empty key
  } else if (!emotion.face_name.empty()) {
    setImage(ui::Image::named(emotion.face_name));
    setAccessibilityLabel(stickerName(emotion));
  }
}

std::shared_ptr<OVIMEmotionPageView> OVIMEmotionPageView::create() {
  auto page = std::make_shared<OVIMEmotionPageView>();
  page->deleteBtn_ = std::make_shared<ui::Button>();
  page->deleteBtn_->setImage(ui::Image::named("emotion_delete"));
  page->deleteBtn_->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  std::weak_ptr<OVIMEmotionPageView> weak = page;
  page->deleteBtn_->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) OVIMBoxFaceView::postFrom(*self, NQEmotionDidDeleteNotification);
  }, ui::ControlEventTouchUpInside);
  page->addSubview(page->deleteBtn_);
  return page;
}

void OVIMEmotionPageView::setEmotions(const std::vector<OVApplicationEmotion>& emotions) {
  emotions_ = emotions;
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  auto weak = foundation::weakSelf(this);
  for (const auto& emotion : emotions_) {
    auto button = OVIMEmotionButton::create();
    button->setEmotion(emotion);
    button->addTarget([weak](ui::Control& control, ui::ControlEvent) {
      auto self = weak.lock();
      if (!self) return;
      const auto& tapped = static_cast<OVIMEmotionButton&>(control).emotion();
      OVIMBoxFaceView::postFrom(*self, NQEmotionDidSelectNotification, emotionUserInfo(tapped));
    }, ui::ControlEventTouchUpInside);
    addSubview(button);
    buttons_.push_back(button);
  }
  setNeedsLayout();
}

void OVIMEmotionPageView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = (bounds().size.width - 2 * kMargin) / kColumns;
  const double h = (bounds().size.height - 2 * kMargin) / kRows;
  auto cell = [&](std::size_t i) {
    const double column = static_cast<double>(i % kColumns), row = static_cast<double>(i / kColumns);
    return ui::Rect{kMargin + column * w, kMargin + row * h, w, h};
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame(cell(i));
  deleteBtn_->setFrame(cell(buttons_.size()));
}
