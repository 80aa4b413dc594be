#pragma once
// A section header or footer of a table view: a content view that subclasses fill and a text
// label (made on first use) that shows a section title. Tables reuse them by identifier like
// cells, and make one for a section that only has a title. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Lists/ReusableView.h"

namespace ui {

class TableViewHeaderFooterView : public ReusableView {
 public:
  explicit TableViewHeaderFooterView(std::string reuseIdentifier = {});

  const ViewPtr& contentView();
  const std::shared_ptr<Label>& textLabel();

  void layoutSubviews() override;

 protected:
  void buildViews() override;

 private:
  ViewPtr content_;
  std::shared_ptr<Label> textLabel_;
};

}  // namespace ui
