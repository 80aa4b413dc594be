#pragma once
// The left-aligned title of base screens whose title sits at the left: a label with the title and
// an optional view right after it. Owned by its screen's navigation item. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

class OVApplicationCommonCustomTitleView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationCommonCustomTitleView> create();

  const std::optional<ui::AttributedString>& attr() const { return attr_; }
  void setAttr(std::optional<ui::AttributedString> attr);
  const std::string& string() const { return string_; }
  void setString(std::string text);
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const ui::ViewPtr& viewBehindTitle() const { return viewBehindTitle_; }
  // Replaces the view after the title: its own size, 5 points right of the text, centred.
  void addViewBehindTitle(const ui::ViewPtr& view);

  ui::Size intrinsicContentSize() const override;
  void layoutSubviews() override;

 private:
  OVApplicationCommonCustomTitleView() = default;

  std::optional<ui::AttributedString> attr_;
  std::string string_;
  std::shared_ptr<ui::Label> titleLabel_;
  ui::ViewPtr viewBehindTitle_;
  ui::Size behindSize_;
};

// The smaller of the main screen's width and height.
double OVScreenShortSide();
