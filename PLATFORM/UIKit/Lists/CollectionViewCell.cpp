#include "UIKit/Lists/CollectionViewCell.h"

namespace ui {

void CollectionViewCell::buildViews() { contentView(); }

const ViewPtr& CollectionViewCell::contentView() {
  if (!content_) {
    content_ = std::make_shared<View>(Rect({}, bounds().size));
    addSubview(content_);
    arrangeBackgrounds();
  }
  return content_;
}

void CollectionViewCell::setBackgroundView(ViewPtr view) {
  if (background_) background_->removeFromSuperview();
  background_ = std::move(view);
  arrangeBackgrounds();
}

void CollectionViewCell::setSelectedBackgroundView(ViewPtr view) {
  if (selectedBackground_) selectedBackground_->removeFromSuperview();
  selectedBackground_ = std::move(view);
  arrangeBackgrounds();
}

void CollectionViewCell::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  arrangeBackgrounds();
}

void CollectionViewCell::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  arrangeBackgrounds();
}

// Back to front: background, selected background (while selected), content.
void CollectionViewCell::arrangeBackgrounds() {
  size_t at = 0;
  if (background_) {
    insertSubview(background_, at++);
    background_->setFrame(bounds());
  }
  if (selectedBackground_) {
    if (selected_ || highlighted_) {
      insertSubview(selectedBackground_, at++);
      selectedBackground_->setFrame(bounds());
    } else {
      selectedBackground_->removeFromSuperview();
    }
  }
}

void CollectionViewCell::layoutSubviews() {
  CollectionReusableView::layoutSubviews();
  const Rect b({}, bounds().size);
  for (auto* v : {&content_, &background_, &selectedBackground_})
    if (*v && (*v)->superview().get() == this) (*v)->setFrame(b);
}

void CollectionViewCell::prepareForReuse() {
  CollectionReusableView::prepareForReuse();
  setSelected(false);
  setHighlighted(false);
}

}  // namespace ui
