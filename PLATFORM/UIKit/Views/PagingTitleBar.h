#pragma once
// The paging title bar: a row of title tabs with a line indicator under the selected one, linked
// to a list area so that tapping a title pages the lists and paging the lists moves the selection.
// Titles share the width evenly while each fits its share; longer ones take their own widths and
// the row scrolls sideways when they need more than the bar, keeping the chosen one in view.
// The bar owns its title buttons; the link to the list area is weak. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class PagingListContainerView;

class PagingTitleBar : public View {
 public:
  struct Indicator {
    Color color = Color::black();
    double width = 20;
    double height = 3;
    double verticalMargin = 0;  // above the bar's bottom edge
  };

  // Views take subviews only once a shared_ptr holds them, so the bar is made here.
  static std::shared_ptr<PagingTitleBar> create(const Rect& frame = {});
  explicit PagingTitleBar(const Rect& frame = {});

  // Settings (reloadData applies them) ---
  std::vector<std::string> titles;
  Color titleColor = Color::white(0.5);
  Color titleSelectedColor = Color::black();
  Font titleFont = Font::systemFont(15);
  Font titleSelectedFont = Font::systemFont(15);
  bool titleLabelZoomEnabled = false;
  std::optional<Indicator> indicator;
  Color collectionBackgroundColor = Color::clear();

  void setListContainer(const std::shared_ptr<PagingListContainerView>& container);
  // Rebuilds the titles; the selection stays when it still exists, else the first.
  void reloadData();
  // Selects a title without paging the lists.
  void selectItemAtIndex(int64_t index);
  int64_t selectedIndex() const { return selected_; }
  const std::vector<std::shared_ptr<Button>>& items() const { return items_; }
  const ViewPtr& indicatorView() const { return indicatorView_; }
  const ViewPtr& collectionView() const { return collection_; }
  std::function<void(int64_t)> didSelectItemAtIndex;

  void layoutSubviews() override;

 private:
  static constexpr double kMinimumGap = 20;  // between titles that do not share the width evenly
  void tapped(int64_t index);
  double titleWidth(size_t index) const;
  void restyle();
  std::vector<std::shared_ptr<Button>> items_;
  ViewPtr collection_;
  ViewPtr indicatorView_;
  std::weak_ptr<PagingListContainerView> container_;
  int64_t selected_ = 0;
  bool revealSelected_ = false;
};

}  // namespace ui
