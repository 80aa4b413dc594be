#pragma once
// The row of period tabs above (or below) a symbol's chart: one title per period, the selected
// one underlined. It keeps the selected period, reports a change of tab, and lets pages select a
// period by its server code or its position. Owned by the chart container; main thread only.

#include "COMPONENT/CHART/OVKLineTypeModel.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class PagingTitleBar;
}

class OVKlineTypeView : public ui::View {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<OVKlineTypeView> initWithFrame(const ui::Rect& frame, std::vector<OVKLineTypeModel> models);
  OVKlineTypeView(Token, const ui::Rect& frame, std::vector<OVKLineTypeModel> models);

  // Selection ---
  // The first period whose code equals `code`; a code no period has is ignored.
  void changeQrnKLineViewsTimeModeOfTheCode(const std::string& code);
  // Selects the tab as if tapped (so only a change of tab is reported); an index past the list is ignored.
  void updateQrnKLineViewTimeModeOfLocationIndex(int64_t index);
  // The strip's report of a tapped title.
  void titleViewDidSelectItemAtIndex(int64_t index);

  const std::vector<OVKLineTypeModel>& timeModelArray() const { return timeModelArray_; }
  // None while the list is empty.
  const std::optional<OVKLineTypeModel>& selectedTimeViewModel() const { return selectedTimeViewModel_; }
  int64_t selectIndex() const { return selectIndex_; }
  std::function<void(const OVKLineTypeModel&, int64_t)> clickCallBack;
  const std::shared_ptr<ui::PagingTitleBar>& titleView() const { return titleView_; }

  void setBackgroundColor(const ui::Color& color);
  void layoutSubviews() override;

 private:
  void setupViews();

  std::vector<OVKLineTypeModel> timeModelArray_;
  std::optional<OVKLineTypeModel> selectedTimeViewModel_;
  int64_t selectIndex_ = 0;
  std::shared_ptr<ui::PagingTitleBar> titleView_;
};
