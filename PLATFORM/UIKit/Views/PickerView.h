#pragma once
// A wheel picker: one or more side-by-side wheels (components) of text rows, with a band across
// the centre row marking the selection. A wheel is a scroll view: a drag moves it, a flick
// decelerates, and it always comes to rest with a row in the band; a tap on a row turns the wheel
// to it. The delegate hears "did select row" when a wheel the user turned comes to rest on a new
// row, not when the selection is set in code. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Label;
class PickerView;
class ScrollView;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int numberOfComponentsInPickerView(PickerView& picker) = 0;
  virtual int numberOfRowsInComponent(PickerView& picker, int component) = 0;
};

// Optional calls; without a width every wheel gets an equal share of the picker.
class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::string titleForRow(PickerView&, int /*row*/, int /*component*/) { return {}; }
  // A row's own styled title; when given it wins over the plain title, the picker's font and its
  // colours. Asked again whenever the row is drawn anew (reloads, scrolling into sight).
  virtual std::optional<AttributedString> attributedTitleForRow(PickerView&, int /*row*/, int /*component*/) {
    return std::nullopt;
  }
  // Points; 0 or less takes an equal share of what the fixed widths leave.
  virtual double widthForComponent(PickerView&, int /*component*/) { return 0; }
  virtual void didSelectRow(PickerView&, int /*row*/, int /*component*/) {}
};

class PickerView : public View {
 public:
  static constexpr double kDefaultRowHeight = 36;
  static constexpr double kDefaultHeight = 216;

  PickerView();
  explicit PickerView(const Rect& frame);
  ~PickerView() override;

  // Data ----------------------------------------------------------------------------------
  void setDataSource(const std::shared_ptr<PickerViewDataSource>& source);
  void setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate);
  // Asks the data source and delegate again; each wheel keeps its selected row where it still
  // exists, else the last row.
  void reloadAllComponents();
  void reloadComponent(int component);
  int numberOfComponents() const { return static_cast<int>(wheels_.size()); }
  int numberOfRowsInComponent(int component) const;

  // Selection -----------------------------------------------------------------------------
  // -1 for a wheel without rows.
  int selectedRowInComponent(int component) const;
  // Turns the wheel to `row` (clamped to its rows) without telling the delegate.
  void selectRow(int row, int component, bool animated);
  // The title in the band of `component`; empty without rows.
  std::string titleOfSelectedRowInComponent(int component) const;
  // True while any wheel is under a finger or still moving.
  bool isMoving() const;

  // Look ----------------------------------------------------------------------------------
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height);
  const Font& font() const { return font_; }
  void setFont(const Font& font);
  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& color);
  // The colour of the title in the band.
  const Color& selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(const Color& color);
  // The band behind the selected row; its background and corners may be restyled.
  const std::shared_ptr<View>& selectionBand() const { return band_; }

  // Geometry ------------------------------------------------------------------------------
  // In the picker's bounds.
  Rect frameOfComponent(int component) const;
  Rect selectionBandFrame() const;
  // The wheel itself, for whoever drives or inspects it (tests drag it).
  std::shared_ptr<ScrollView> wheelOfComponent(int component) const;

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override;

 private:
  class Wheel;
  class WheelDelegate;
  friend class Wheel;
  friend class WheelDelegate;
  void setUp();
  void attachBand();
  void rebuildWheels();
  void placeWheels();
  std::string titleFor(int row, int component);
  void applyTitle(Label& label, int row, int component, bool selected);
  void wheelCameToRest(int component, int row);

  std::weak_ptr<PickerViewDataSource> dataSource_;
  std::weak_ptr<PickerViewDelegate> delegate_;
  std::vector<std::shared_ptr<Wheel>> wheels_;
  std::shared_ptr<View> band_;
  double rowHeight_ = kDefaultRowHeight;
  Font font_;
  Color textColor_;
  Color selectedTextColor_;
};

}  // namespace ui
