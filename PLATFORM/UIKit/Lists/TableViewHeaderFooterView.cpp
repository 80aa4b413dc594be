#include "UIKit/Lists/TableViewHeaderFooterView.h"

#include "UIKit/Text/Font.h"

namespace ui {

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string reuseIdentifier)
    : ReusableView(std::move(reuseIdentifier)) {}

void TableViewHeaderFooterView::buildViews() { contentView(); }

const ViewPtr& TableViewHeaderFooterView::contentView() {
  if (!content_) {
    content_ = std::make_shared<View>(Rect({}, bounds().size));
    insertSubview(content_, 0);
  }
  return content_;
}

const std::shared_ptr<Label>& TableViewHeaderFooterView::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<Label>();
    textLabel_->setFont(Font::systemFont(13));
    textLabel_->setTextColor(Color::rgb255(109, 109, 114));
    contentView()->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_;
}

void TableViewHeaderFooterView::layoutSubviews() {
  ReusableView::layoutSubviews();
  const Size s = bounds().size;
  if (content_) content_->setFrame(Rect({}, s));
  if (textLabel_) textLabel_->setFrame(Rect(15, 0, std::max(0.0, s.width - 30), s.height));
}

}  // namespace ui
