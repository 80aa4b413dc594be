#include "UIKit/Lists/TableViewCell.h"

#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Drawing/Path.h"

#include <algorithm>

namespace ui {

namespace {
constexpr double kMargin = 15;
constexpr double kSeparatorHeight = 0.5;
constexpr double kValue2Column = 76;

// The drawn accessory glyphs and the reorder grip, in the cell's tint and grey.
class CellGlyph : public View {
 public:
  enum class Kind { Chevron, Checkmark, Info, Grip };
  explicit CellGlyph(Kind kind) : kind_(kind) { setUserInteractionEnabled(false); }
  Kind kind() const { return kind_; }
  void setKind(Kind k) {
    kind_ = k;
    setNeedsDisplay();
  }

  void draw(Canvas& canvas, const Rect&) override {
    const Rect b = bounds();
    const Point c = b.center();
    Path p;
    switch (kind_) {
      case Kind::Chevron:
        p.moveTo({c.x - 2, c.y - 6}).lineTo({c.x + 3, c.y}).lineTo({c.x - 2, c.y + 6});
        canvas.setStrokeColor(Color::rgb255(196, 196, 199));
        break;
      case Kind::Checkmark:
        p.moveTo({c.x - 6, c.y}).lineTo({c.x - 2, c.y + 4}).lineTo({c.x + 6, c.y - 5});
        canvas.setStrokeColor(tintColor());
        break;
      case Kind::Info:
        p = Path::ellipse(Rect(c.x - 10, c.y - 10, 20, 20));
        p.moveTo({c.x, c.y - 1}).lineTo({c.x, c.y + 5});
        canvas.setStrokeColor(tintColor());
        break;
      case Kind::Grip:
        for (double dy : {-4.0, 0.0, 4.0}) p.moveTo({c.x - 9, c.y + dy}).lineTo({c.x + 9, c.y + dy});
        canvas.setStrokeColor(Color::rgb255(160, 160, 165));
        break;
    }
    canvas.setLineWidth(2);
    canvas.stroke(p);
  }

 private:
  Kind kind_;
};

std::optional<CellGlyph::Kind> glyphFor(TableViewCellAccessoryType t) {
  switch (t) {
    case TableViewCellAccessoryType::DisclosureIndicator:
    case TableViewCellAccessoryType::DetailDisclosureButton: return CellGlyph::Kind::Chevron;
    case TableViewCellAccessoryType::Checkmark: return CellGlyph::Kind::Checkmark;
    case TableViewCellAccessoryType::DetailButton: return CellGlyph::Kind::Info;
    case TableViewCellAccessoryType::None: break;
  }
  return std::nullopt;
}
}  // namespace

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : ReusableView(std::move(reuseIdentifier)), style_(style) {
  setBounds(Rect(0, 0, 320, 44));
  setBackgroundColor(Color::whiteColor());
}

void TableViewCell::buildViews() { contentView(); }

// Content -------------------------------------------------------------------------------------

// The content view of a cell: the cell sizes its standard labels to their text, so a text set
// after the cell was laid out (a figure that ticks, a reused row) lays the cell out again.
class TableViewCell::ContentView : public View {
 public:
  ContentView(Rect frame, TableViewCell& cell) : View(frame), cell_(cell) {}

 protected:
  void subviewContentChanged(View& child) override {
    if (&child == cell_.textLabel_.get() || &child == cell_.detailLabel_.get()) cell_.setNeedsLayout();
  }

 private:
  TableViewCell& cell_;  // owns this view
};

const ViewPtr& TableViewCell::contentView() {
  if (!content_) {
    content_ = std::make_shared<ContentView>(contentFrame(), *this);
    insertSubview(content_, 0);
  }
  return content_;
}

const std::shared_ptr<Label>& TableViewCell::textLabel() {
  if (!textLabel_) {
    textLabel_ = std::make_shared<Label>();
    textLabel_->setFont(Font::systemFont(style_ == TableViewCellStyle::Value2 ? 15 : 17));
    if (style_ == TableViewCellStyle::Value2) {
      textLabel_->setTextAlignment(TextAlignment::Right);
      textLabel_->setTextColor(tintColor());
    }
    contentView()->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_;
}

const std::shared_ptr<Label>& TableViewCell::detailTextLabel() {
  if (!detailLabel_) {
    detailLabel_ = std::make_shared<Label>();
    const bool small = style_ == TableViewCellStyle::Subtitle || style_ == TableViewCellStyle::Value2;
    detailLabel_->setFont(Font::systemFont(small ? 15 : 17));
    if (style_ != TableViewCellStyle::Value2) detailLabel_->setTextColor(Color::rgb255(142, 142, 147));
    if (style_ == TableViewCellStyle::Value1) detailLabel_->setTextAlignment(TextAlignment::Right);
    contentView()->addSubview(detailLabel_);
    setNeedsLayout();
  }
  return detailLabel_;
}

const std::shared_ptr<ImageView>& TableViewCell::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ImageView>();
    contentView()->addSubview(imageView_);
    setNeedsLayout();
  }
  return imageView_;
}

void TableViewCell::setSelectedBackgroundView(ViewPtr view) {
  if (selectedBackground_) selectedBackground_->removeFromSuperview();
  selectedBackground_ = std::move(view);
  updateSelectionLook();
}

// Accessory -----------------------------------------------------------------------------------

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
  accessoryType_ = type;
  ensureAccessoryGlyph();
  setNeedsLayout();
}

void TableViewCell::setAccessoryView(ViewPtr view) {
  if (accessoryView_ == view) return;
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = std::move(view);
  if (accessoryView_) addSubview(accessoryView_);
  ensureAccessoryGlyph();
  setNeedsLayout();
}

void TableViewCell::ensureAccessoryGlyph() {
  auto kind = accessoryView_ ? std::nullopt : glyphFor(accessoryType_);
  if (!kind) {
    if (accessoryGlyph_) accessoryGlyph_->setHidden(true);
    return;
  }
  if (!accessoryGlyph_) {
    accessoryGlyph_ = std::make_shared<CellGlyph>(*kind);
    addSubview(accessoryGlyph_);
  }
  static_cast<CellGlyph&>(*accessoryGlyph_).setKind(*kind);
  accessoryGlyph_->setHidden(false);
}

// States --------------------------------------------------------------------------------------

void TableViewCell::setSelectionStyle(TableViewCellSelectionStyle s) {
  selectionStyle_ = s;
  updateSelectionLook();
}

void TableViewCell::setSelected(bool selected, bool) {
  if (selected == selected_) return;
  selected_ = selected;
  updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  updateSelectionLook();
}

void TableViewCell::updateSelectionLook() {
  const bool show = selectionStyle_ != TableViewCellSelectionStyle::None && (selected_ || highlighted_);
  ViewPtr active = selectedBackground_;
  if (!active && show) {
    if (!defaultSelectedBackground_) {
      defaultSelectedBackground_ = std::make_shared<View>();
      defaultSelectedBackground_->setBackgroundColor(Color::rgb255(209, 209, 214));
      defaultSelectedBackground_->setUserInteractionEnabled(false);
    }
    active = defaultSelectedBackground_;
  }
  for (auto& bg : {selectedBackground_, defaultSelectedBackground_})
    if (bg && (bg != active || !show)) bg->removeFromSuperview();
  if (show && active->superview().get() != this) {
    insertSubview(active, 0);
    active->setFrame(bounds());
  }
}

void TableViewCell::setEditing(bool editing, bool) {
  if (editing == editing_) return;
  editing_ = editing;
  setNeedsLayout();
}

void TableViewCell::setEditingStyle(TableViewCellEditingStyle s) {
  editingStyle_ = s;
  setNeedsLayout();
}

void TableViewCell::setShowsReorderControl(bool s) {
  showsReorder_ = s;
  setNeedsLayout();
}

void TableViewCell::setSeparator(bool shown, const Color& color, const EdgeInsets& insets) {
  if (!shown && !separator_) return;
  if (!separator_) {
    separator_ = std::make_shared<View>();
    separator_->setUserInteractionEnabled(false);
    addSubview(separator_);
  }
  separator_->setHidden(!shown);
  separator_->setBackgroundColor(color);
  if (insets != separatorInsets_) {
    separatorInsets_ = insets;
    setNeedsLayout();
  }
}

// Layout --------------------------------------------------------------------------------------

Rect TableViewCell::contentFrame() const {
  const Size s = bounds().size;
  double left = editing_ && editingStyle_ != TableViewCellEditingStyle::None ? kEditingControlWidth : 0;
  double right = s.width;
  if (editing_ && showsReorder_) right -= kEditingControlWidth;
  else if (!editing_ && accessoryView_) right -= kMargin + accessoryView_->bounds().size.width;
  else if (!editing_ && glyphFor(accessoryType_)) right -= kAccessoryWidth;
  return Rect(left, 0, std::max(0.0, right - left), s.height);
}

void TableViewCell::layoutSubviews() {
  ReusableView::layoutSubviews();
  const Size s = bounds().size;
  const Rect content = contentFrame();
  if (content_) content_->setFrame(content);
  if (accessoryView_) {
    const Size a = accessoryView_->bounds().size;
    accessoryView_->setFrame(Rect(s.width - kMargin - a.width, (s.height - a.height) / 2, a.width, a.height));
    accessoryView_->setHidden(editing_);
  }
  if (accessoryGlyph_ && glyphFor(accessoryType_) && !accessoryView_) {
    accessoryGlyph_->setFrame(Rect(s.width - kAccessoryWidth, 0, kAccessoryWidth, s.height));
    accessoryGlyph_->setHidden(editing_);
  }
  if (editing_ && showsReorder_) {
    if (!accessoryGlyph_ || static_cast<CellGlyph&>(*accessoryGlyph_).kind() != CellGlyph::Kind::Grip) {
      if (accessoryGlyph_) accessoryGlyph_->removeFromSuperview();
      accessoryGlyph_ = std::make_shared<CellGlyph>(CellGlyph::Kind::Grip);
      addSubview(accessoryGlyph_);
    }
    accessoryGlyph_->setHidden(false);
    accessoryGlyph_->setFrame(Rect(s.width - kEditingControlWidth, 0, kEditingControlWidth, s.height));
  } else if (accessoryGlyph_ && static_cast<CellGlyph&>(*accessoryGlyph_).kind() == CellGlyph::Kind::Grip) {
    accessoryGlyph_->removeFromSuperview();
    accessoryGlyph_.reset();
    ensureAccessoryGlyph();
    if (accessoryGlyph_) accessoryGlyph_->setFrame(Rect(s.width - kAccessoryWidth, 0, kAccessoryWidth, s.height));
  }
  if (separator_) {
    const EdgeInsets& in = separatorInsets_;
    separator_->setFrame(Rect(in.left, s.height - kSeparatorHeight, std::max(0.0, s.width - in.left - in.right),
                              kSeparatorHeight));
    bringSubviewToFront(*separator_);
  }
  for (auto& bg : {selectedBackground_, defaultSelectedBackground_})
    if (bg && bg->superview().get() == this) bg->setFrame(bounds());
  layoutStandardViews();
}

void TableViewCell::layoutStandardViews() {
  if (!textLabel_ && !detailLabel_ && !imageView_) return;
  const Size c = content_->bounds().size;
  double x = kMargin;
  if (imageView_ && imageView_->image() && style_ != TableViewCellStyle::Value2) {
    const Size i = imageView_->image()->size();
    imageView_->setFrame(Rect(kMargin, (c.height - i.height) / 2, i.width, i.height));
    x = kMargin * 2 + i.width;
  } else if (imageView_) {
    imageView_->setFrame(Rect());
  }
  const double right = c.width - kMargin;
  auto fit = [&](const std::shared_ptr<Label>& l, double width) {
    return l && !(l->text().empty() && !l->attributedText()) ? l->sizeThatFits({width, c.height}) : Size{};
  };
  switch (style_) {
    case TableViewCellStyle::Default:
      if (textLabel_) textLabel_->setFrame(Rect(x, 0, std::max(0.0, right - x), c.height));
      if (detailLabel_) detailLabel_->setFrame(Rect());
      break;
    case TableViewCellStyle::Subtitle: {
      const double w = std::max(0.0, right - x);
      const Size t = fit(textLabel_, w), d = fit(detailLabel_, w);
      double y = (c.height - t.height - d.height) / 2;
      if (textLabel_) textLabel_->setFrame(Rect(x, y, w, t.height));
      if (detailLabel_) detailLabel_->setFrame(Rect(x, y + t.height, w, d.height));
      break;
    }
    case TableViewCellStyle::Value1: {
      const Size d = fit(detailLabel_, std::max(0.0, right - x));
      const double detailX = right - d.width;
      if (detailLabel_) detailLabel_->setFrame(Rect(detailX, (c.height - d.height) / 2, d.width, d.height));
      const double textRight = d.width > 0 ? detailX - 8 : right;
      if (textLabel_) textLabel_->setFrame(Rect(x, 0, std::max(0.0, textRight - x), c.height));
      break;
    }
    case TableViewCellStyle::Value2: {
      const double column = kMargin + kValue2Column;
      if (textLabel_) textLabel_->setFrame(Rect(kMargin, 0, kValue2Column, c.height));
      if (detailLabel_) detailLabel_->setFrame(Rect(column + 6, 0, std::max(0.0, right - column - 6), c.height));
      break;
    }
  }
}

double TableViewCell::heightThatFits(double width) {
  setBounds(Rect(bounds().origin, {width, bounds().size.height}));
  contentView()->setFrame(contentFrame());
  if (auto h = fittingExtent(*content_, false)) return *h;
  if (!textLabel_ && !detailLabel_) return bounds().size.height;
  const double w = std::max(0.0, content_->bounds().size.width - 2 * kMargin);
  auto height = [&](const std::shared_ptr<Label>& l) { return l ? l->sizeThatFits({w, 1e6}).height : 0.0; };
  const double text = style_ == TableViewCellStyle::Subtitle ? height(textLabel_) + height(detailLabel_)
                                                              : std::max(height(textLabel_), height(detailLabel_));
  return std::max(44.0, text + 22);
}

void TableViewCell::prepareForReuse() {
  ReusableView::prepareForReuse();
  setSelected(false);
  setHighlighted(false);
  setEditing(false);
}

}  // namespace ui
