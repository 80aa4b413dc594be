#pragma once
// A row of indicator names under (or over) the candlestick chart: picking a segment reports its
// title. During a long press on the chart the row shows a styled text in place of its segments,
// which stay underneath with their selection. Owned by the chart container; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVEdgeLabel;

class OVMarketsSegmentView : public ui::View {
  struct Token {
    explicit Token() = default;
  };

 public:
  // No titles build nothing: the row stays empty and the operations below show nothing.
  static std::shared_ptr<OVMarketsSegmentView> initWithFrame(const ui::Rect& frame, std::vector<std::string> titles);
  OVMarketsSegmentView(Token, const ui::Rect& frame, std::vector<std::string> titles);

  void setShowText(bool show);
  bool showText() const { return showText_; }
  void updateAttributeText(const ui::AttributedString& text);
  void p_onSegmentChanged(ui::SegmentedControl& control);

  const std::vector<std::string>& titles() const { return titles_; }
  const std::shared_ptr<ui::SegmentedControl>& segment() const { return segment_; }
  const std::shared_ptr<OVEdgeLabel>& textLabel() const { return textLabel_; }
  std::function<void(const std::string&)> block;

  void layoutSubviews() override;

 private:
  void p_setupViews();

  std::vector<std::string> titles_;
  std::shared_ptr<ui::SegmentedControl> segment_;
  std::shared_ptr<OVEdgeLabel> textLabel_;
  bool showText_ = false;
};
