#pragma once
// One chip of the calendar filter sheet: a category's name in a grey rounded box; a chosen chip
// (or a section's "all" while nothing in it is chosen, which filters the same) takes the brand
// border on a brand tint. The collection owns its chips; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"

#include <memory>

class OVEdgeLabel;

class OVApplicationFCFilterCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationFCFilterCell"; }
  // Two chips a row across the sheet.
  static ui::Size itemSize();
  void qrn_onInitViews() override;
  // None stores none and leaves the chip as it was.
  void setModel(std::shared_ptr<OVApplicationFCFilterModel> model);
  // As setModel, drawn chosen when `shownChosen` (the sheet knows the section).
  void setModel(std::shared_ptr<OVApplicationFCFilterModel> model, bool shownChosen);
  bool isShownChosen() const { return shownChosen_; }

  std::shared_ptr<OVEdgeLabel> label;
  std::shared_ptr<OVApplicationFCFilterModel> model;

 private:
  bool shownChosen_ = false;
};
