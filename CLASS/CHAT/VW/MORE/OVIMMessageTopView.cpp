#include "CHAT/VW/MORE/OVIMMessageTopView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"

std::shared_ptr<ui::Label> OVIMMessageTopView::makeLabel(ui::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>();
  label->setTextAlignment(alignment);
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(colorWithHexStringOrClear("929292"));
  addSubview(label);
  return label;
}

std::shared_ptr<ui::Label> OVIMMessageTopView::nameLabel() {
  auto label = nameLabel_.lock();
  if (!label) nameLabel_ = label = makeLabel(ui::TextAlignment::Left);
  return label;
}

std::shared_ptr<ui::Label> OVIMMessageTopView::timeLabel() {
  auto label = timeLabel_.lock();
  if (!label) timeLabel_ = label = makeLabel(ui::TextAlignment::Right);
  return label;
}

void OVIMMessageTopView::messageSendName(const std::string& name, bool sender, std::int64_t date) {
  isSender = sender;
  const auto time = timeLabel();
  time->setText(OVAdvisoryHelper::timeFormatWithDate(date));
  if (sender) {
    time->setTextAlignment(ui::TextAlignment::Right);
    nameLabel()->setHidden(true);
  } else {
    const auto n = nameLabel();
    n->setHidden(false);
    n->setText(name);
    time->setTextAlignment(ui::TextAlignment::Left);
    n->sizeToFit();
    time->sizeToFit();
  }
  setNeedsLayout();
}

void OVIMMessageTopView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size s = bounds().size;
  const auto name = nameLabel(), time = timeLabel();
  name->sizeToFit();
  ui::Rect n = name->frame();
  name->setFrame({3, s.height / 2 - n.size.height / 2, 58, n.size.height});
  time->sizeToFit();
  const ui::Rect t = time->frame();
  if (isSender) {
    time->setFrame({s.width - 70 - 3, s.height / 2 - t.size.height / 2, 70, t.size.height});
    return;
  }
  name->sizeToFit();  // its natural width replaces the 58 points
  n = name->frame();
  name->setFrame({3, s.height / 2 - n.size.height / 2, n.size.width, n.size.height});
  time->setFrame({n.size.width + 6, s.height / 2 - t.size.height / 2, t.size.width, t.size.height});
}
