#pragma once
// The base of every table cell: reuse identifier = class name, 44-point rows, theme background,
// no selection highlight, and the build hooks in a fixed order (backgrounds, qrn_onInitViews,
// qrn_onLayoutSuviews). Also the shadow-card and inset-container variants. The table owns its
// cells. Main thread only.

#include "UIKit/Lists/TableViewCell.h"

#include <cstdint>
#include <memory>
#include <string>

// In a cell subclass: its name as reuse identifier and registration name.
#define OV_CELL_CLASS(Name)                      \
  static std::string cellID() { return #Name; } \
  std::string className() const override { return #Name; }

class OVApplicationBaseTableViewCell : public ui::TableViewCell {
 public:
  using ui::TableViewCell::TableViewCell;
  static std::string cellID() { return "OVApplicationBaseTableViewCell"; }
  virtual std::string className() const { return cellID(); }
  static double rowHeight() { return 44; }
  // The class's rowHeight, for code that holds an instance.
  virtual double classRowHeight() const { return rowHeight(); }

  // Build hooks (overrides call the inherited one first) ---
  virtual void qrn_onInitViews() {}
  virtual void qrn_onLayoutSuviews() {}

 protected:
  void buildViews() override;
};

// A rounded, shadowed card inset 5 / 15 points inside the row; subclasses fill bgView.
class OVApplicationBaseShadowTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationBaseShadowTableViewCell)
  void qrn_onInitViews() override;
  void layoutSubviews() override;
  // Pins the card to the row with constraints (same insets), so that a self-sizing row takes the
  // height of what the card holds. Once is enough; later calls change nothing.
  void pinCardForSelfSizing();

  ui::ViewPtr bgView;
  ui::ViewPtr shadowView;

 private:
  bool cardPinned_ = false;
};

// An inset container (12 points from the left, short side - 24 wide, the class's row height
// high) whose chosen corners are rounded; subclasses put the row's views into it.
class OVApplicationBaseContainerTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationBaseContainerTableViewCell)
  void qrn_onInitViews() override;

  // Corner bits: top-left 1, top-right 2, bottom-left 4, bottom-right 8; radius 6.
  uint64_t rectCorner() const { return rectCorner_; }
  void setRectCorner(uint64_t corners);
  ui::ViewPtr container;

 private:
  uint64_t rectCorner_ = 0;
};
