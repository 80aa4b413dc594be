#pragma once
// A row of equal-width segments with titles, one of them selected. A tap on another segment
// selects it and sends ValueChanged; setting the selection from code sends nothing. Title font
// and colour come from text attributes per state (normal, selected). Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Control.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ui {

class SegmentedControl : public Control {
 public:
  static constexpr int64_t kNoSegment = -1;

  SegmentedControl();
  explicit SegmentedControl(const std::vector<std::string>& items);

  // Segments ----------------------------------------------------------------------------------
  size_t numberOfSegments() const { return titles_.size(); }
  // At the end when `index` is past it; the selection keeps pointing at the same segment.
  void insertSegment(const std::string& title, size_t index);
  void removeSegment(size_t index);
  void removeAllSegments();
  std::string titleForSegment(size_t index) const;
  void setTitle(const std::string& title, size_t index);

  // Selection ---------------------------------------------------------------------------------
  int64_t selectedSegmentIndex() const { return selected_; }
  // kNoSegment or an index in range; anything else is ignored.
  void setSelectedSegmentIndex(int64_t index);

  // Look --------------------------------------------------------------------------------------
  // Font and foreground colour for ControlStateNormal or ControlStateSelected (merged over normal).
  void setTitleTextAttributes(const TextAttributes& attributes, uint8_t state);
  TextAttributes titleTextAttributes(uint8_t state) const;
  // The selected segment's fill; the tint colour when unset.
  void setSelectedSegmentTintColor(std::optional<Color> c);

  // Geometry ----------------------------------------------------------------------------------
  Rect segmentRect(size_t index) const;
  // The segment under `p` (bounds coordinates), or kNoSegment.
  int64_t segmentAt(Point p) const;
  Size intrinsicContentSize() const override;
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  void endTrackingWithTouch(Point p) override;

 private:
  std::vector<std::string> titles_;
  int64_t selected_ = kNoSegment;
  std::map<uint8_t, TextAttributes> attributes_;
  std::optional<Color> selectedTint_;
};

}  // namespace ui
