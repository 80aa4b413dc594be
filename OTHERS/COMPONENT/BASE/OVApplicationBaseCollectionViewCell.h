#pragma once
// The base of collection cells (reuse identifier = class name, zero default size, the build hook
// qrn_onInitViews), a text-only collection cell, and the base of table section headers and
// footers (identifier = class name, 10 points high, the hook p_setupViews). Their lists own
// them. Main thread only.

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/TableViewHeaderFooterView.h"

#include <memory>
#include <string>

class OVApplicationBaseCollectionViewCell : public ui::CollectionViewCell {
 public:
  using ui::CollectionViewCell::CollectionViewCell;
  static std::string cellID() { return "OVApplicationBaseCollectionViewCell"; }
  static ui::Size itemSize() { return {0, 0}; }
  virtual void qrn_onInitViews() {}

 protected:
  void buildViews() override;
};

class OVApplicationBaseCollectionTextCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationBaseCollectionTextCell"; }
  void qrn_onInitViews() override;
  void layoutSubviews() override;
  std::shared_ptr<ui::Label> label;
};

class OVApplicationBaseTableViewHeaderFooterView : public ui::TableViewHeaderFooterView {
 public:
  using ui::TableViewHeaderFooterView::TableViewHeaderFooterView;
  static std::string viewID() { return "OVApplicationBaseTableViewHeaderFooterView"; }
  static double viewHeight() { return 10; }
  virtual void p_setupViews() {}

 protected:
  void buildViews() override;
};
