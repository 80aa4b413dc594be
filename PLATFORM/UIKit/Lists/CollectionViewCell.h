#pragma once
// The views a collection view places from its layout: supplementary views (section headers
// and footers, and any kind a layout names) and cells, which add a content view, background
// views and the selected and highlighted states. The collection view owns those it shows and
// parks the others for reuse. Main thread only.

#include "UIKit/Lists/ReusableView.h"

#include <memory>

namespace ui {

// A supplementary view (a section header or footer); subclasses add their views.
class CollectionReusableView : public ReusableView {
 public:
  explicit CollectionReusableView(const Rect& frame = {}) { setFrame(frame); }
};

// One item: content view on top of the optional background views, which follow its states.
class CollectionViewCell : public CollectionReusableView {
 public:
  explicit CollectionViewCell(const Rect& frame = {}) : CollectionReusableView(frame) {}

  // Subclasses put their views here; it fills the cell.
  const ViewPtr& contentView();
  const ViewPtr& backgroundView() const { return background_; }
  void setBackgroundView(ViewPtr view);
  // Shown over the background while selected or highlighted.
  const ViewPtr& selectedBackgroundView() const { return selectedBackground_; }
  void setSelectedBackgroundView(ViewPtr view);

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);

  void layoutSubviews() override;
  void prepareForReuse() override;

 protected:
  void buildViews() override;

 private:
  void arrangeBackgrounds();

  ViewPtr content_, background_, selectedBackground_;
  bool selected_ = false, highlighted_ = false;
};

using CollectionViewCellPtr = std::shared_ptr<CollectionViewCell>;

}  // namespace ui
