#pragma once
// One row of a table view: a content view that subclasses fill, the standard text label,
// detail label and image view of the four platform styles (made on first use), an accessory,
// the selected and highlighted states, the separator line and the editing indent. The table
// owns the cells it shows and parks the others for reuse. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/ReusableView.h"

#include <memory>
#include <string>

namespace ui {

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class TableViewCellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellEditingStyle { None, Delete, Insert };

class TableViewCell : public ReusableView {
 public:
  explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = {});

  TableViewCellStyle style() const { return style_; }

  // Content -----------------------------------------------------------------------------------
  // Subclasses put their views here; it fills the cell less the accessory and editing controls.
  const ViewPtr& contentView();
  // The style's labels and image (made on first use; Value2 has no image).
  const std::shared_ptr<Label>& textLabel();
  const std::shared_ptr<Label>& detailTextLabel();
  const std::shared_ptr<ImageView>& imageView();
  // Shown behind the content while selected or highlighted, unless the style is None.
  void setSelectedBackgroundView(ViewPtr view);
  const ViewPtr& selectedBackgroundView() const { return selectedBackground_; }

  // Accessory ---------------------------------------------------------------------------------
  TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(TableViewCellAccessoryType type);
  // A custom accessory replaces the type's glyph.
  const ViewPtr& accessoryView() const { return accessoryView_; }
  void setAccessoryView(ViewPtr view);

  // States ------------------------------------------------------------------------------------
  TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(TableViewCellSelectionStyle s);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated = false);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated = false);
  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated = false);
  // The control shown in editing mode (set by the table from its data source and delegate).
  TableViewCellEditingStyle editingStyle() const { return editingStyle_; }
  void setEditingStyle(TableViewCellEditingStyle s);
  bool showsReorderControl() const { return showsReorder_; }
  void setShowsReorderControl(bool s);

  // Separator (set by the table) ------------------------------------------------------------
  void setSeparator(bool shown, const Color& color, const EdgeInsets& insets);
  const ViewPtr& separatorView() const { return separator_; }

  // Layout ------------------------------------------------------------------------------------
  void layoutSubviews() override;
  // The height that fits `width`: the content view's constraints when they decide it, else the
  // standard labels' height, else the current height.
  virtual double heightThatFits(double width);
  void prepareForReuse() override;

  // The width an accessory glyph and an editing control take.
  static constexpr double kAccessoryWidth = 38;
  static constexpr double kEditingControlWidth = 38;

 protected:
  void buildViews() override;

 private:
  class ContentView;

  void ensureAccessoryGlyph();
  void updateSelectionLook();
  Rect contentFrame() const;
  void layoutStandardViews();

  TableViewCellStyle style_;
  ViewPtr content_;
  std::shared_ptr<Label> textLabel_, detailLabel_;
  std::shared_ptr<ImageView> imageView_;
  ViewPtr selectedBackground_;
  ViewPtr defaultSelectedBackground_;
  TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
  ViewPtr accessoryView_;
  ViewPtr accessoryGlyph_;
  ViewPtr separator_;
  EdgeInsets separatorInsets_;
  TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
  TableViewCellEditingStyle editingStyle_ = TableViewCellEditingStyle::None;
  bool selected_ = false, highlighted_ = false, editing_ = false, showsReorder_ = false;
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

}  // namespace ui
