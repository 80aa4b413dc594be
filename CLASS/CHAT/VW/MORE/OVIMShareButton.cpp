#include "CHAT/VW/MORE/OVIMShareButton.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

std::string textOf(const boost::json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

}  // namespace

std::shared_ptr<ui::Label> OVIMShareButton::label(std::weak_ptr<ui::Label>& slot, double size, const char* colour,
                                                  int lines) {
  auto l = slot.lock();
  if (l) return l;
  l = std::make_shared<ui::Label>();
  l->setFont(ui::Font::systemFont(size));
  l->setTextColor(colorWithHexStringOrClear(colour));
  l->setNumberOfLines(lines);
  addSubview(l);
  slot = l;
  return l;
}

std::shared_ptr<ui::ImageView> OVIMShareButton::imageV() {
  auto v = imageV_.lock();
  if (!v) {
    v = std::make_shared<ui::ImageView>();
    v->setContentMode(ui::ContentMode::ScaleToFill);
    addSubview(v);
    imageV_ = v;
  }
  return v;
}

std::shared_ptr<ui::Label> OVIMShareButton::nameLabel() { return label(nameLabel_, 15, "262626", 1); }
std::shared_ptr<ui::Label> OVIMShareButton::descLabel() { return label(descLabel_, 11, "707070", 0); }
std::shared_ptr<ui::Label> OVIMShareButton::fromLabel() { return label(fromLabel_, 10, "9d9d9d", 1); }

std::shared_ptr<ui::View> OVIMShareButton::lineView() {
  auto v = lineView_.lock();
  if (!v) {
    v = std::make_shared<ui::View>();
    v->setBackgroundColor(colorWithHexStringOrClear("c4c4c4"));
    addSubview(v);
    lineView_ = v;
  }
  return v;
}

void OVIMShareButton::setMessageModel(std::shared_ptr<OVIMMessageModel> model) {
  messageModel_ = std::move(model);
  if (!messageModel_ || !messageModel_->message) return;
  const boost::json::object extras = toDict(messageModel_->message->fileKey).value_or(boost::json::object{});
  auto weak = foundation::weakSelf(this);
  const auto shown = messageModel_;
  OVApplicationMediaManager::sharedManager().getImageWithMediaPath(
      messageModel_->mediaPath, [weak, shown, summary = textOf(extras, "summary"),
                                 source = textOf(extras, "source")](ui::ImagePtr image) {
        auto me = weak.lock();
        if (!me || me->messageModel_ != shown) return;  // gone, or showing another card by now
        me->imageV()->setImage(image ? image : ui::Image::named("icon_album_picture_fail_big"));
        me->nameLabel()->setText(shown->message->content);
        me->descLabel()->setText(summary);
        me->fromLabel()->setText(ov_stringWithFormat(OVLocalizedString("Chat_Share_From"), {advisoryIsolated(source)}));
        me->setNeedsLayout();
      });
}

void OVIMShareButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  const double W = bounds().size.width, H = bounds().size.height;
  const double M = messageModel_ && messageModel_->isSender ? 12 : 15;
  const auto name = nameLabel();
  const ui::Size title = name->sizeThatFits({W - 24, 1e9});
  name->setFrame({M, 14, W - 24, title.height});
  const auto picture = imageV();
  picture->setFrame({M, name->frame().maxY() + 12, 48, 50});
  const ui::Rect p = picture->frame();
  descLabel()->setFrame({p.maxX() + 10, p.origin.y, (W - M) - p.maxX() - 10, p.size.height});
  lineView()->setFrame({M, descLabel()->frame().maxY() + 8, W - 2 * M, 0.5});
  const double lineBottom = lineView()->frame().maxY();
  fromLabel()->setFrame({M, lineBottom, W - 2 * M, H - lineBottom});
}
