#pragma once
// The paging title bar: a horizontally scrolling row of title tabs with a line indicator under
// the selected one, linked to a list area so that tapping a title pages the lists and paging the
// lists moves the selection. Subclasses choose the tab cell and its model, fill one model per
// title, follow selection changes and swipe progress, and give each tab its width. By default the
// titles share the width evenly while each fits its share; longer ones take their own widths and
// the row scrolls, keeping the chosen one in view. The bar owns its cells; the link to the list
// area is weak. Main thread only.

#include "UIKit/Text/Font.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class PagingListContainerView;

// What one title tab draws; subclasses of the bar extend it with their own parts.
struct PagingTitleCellModel {
  virtual ~PagingTitleCellModel() = default;
  std::string title;
  Color titleColor = Color::white(0.5);
  Color titleSelectedColor = Color::black();
  Font titleFont = Font::systemFont(15);
  Font titleSelectedFont = Font::systemFont(15);
  bool selected = false;
};

// One title tab: a control holding the title label, centred unless a subclass arranges it.
class PagingTitleCell : public Control {
 public:
  PagingTitleCell();
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  std::optional<std::string> currentTitle() const { return titleLabel_->text(); }
  const std::shared_ptr<PagingTitleCellModel>& model() const { return model_; }
  // Draws the model; overriders call this first for the title.
  virtual void reloadData(const std::shared_ptr<PagingTitleCellModel>& model);
  // Called before the cell shows another tab's model.
  virtual void prepareForReuse() {}
  void layoutSubviews() override;
  // Moves the title up by `lift` points, clear of the bar's line; the bar sets it.
  void setTitleLift(double lift);
  // Where the title's text ends, centred in the cell as it is before any lift (0 when a subclass
  // placed the title elsewhere).
  double titleTextBottom() const;

 private:
  double titleLift_ = 0;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<PagingTitleCellModel> model_;
};

class PagingTitleBar : public View {
 public:
  struct Indicator {
    Color color = Color::black();
    double width = 20;
    double height = 3;
    double verticalMargin = 0;  // above the bar's bottom edge
  };
  // `cellWidth` values besides a fixed width.
  static constexpr double kCellWidthShared = 0;      // evenly while each title fits its share
  static constexpr double kCellWidthAutomatic = -1;  // each tab as wide as preferredCellWidth

  // Views take subviews only once a shared_ptr holds them, so the bar is made here.
  template <class Bar = PagingTitleBar>
  static std::shared_ptr<Bar> create(const Rect& frame = {}) {
    auto bar = std::make_shared<Bar>(frame);
    bar->setUp();
    return bar;
  }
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
  double cellWidth = kCellWidthShared;
  double cellSpacing = 0;  // between tabs, when they do not share the width
  // Before the first and after the last tab when they do not share the width; below 0: the spacing.
  double contentEdgeInset = -1;

  void setListContainer(const std::shared_ptr<PagingListContainerView>& container);
  // Rebuilds the cell models and cells; the selection stays when it still exists, else the first.
  void reloadData();
  // Refills the model of one tab and redraws its cell.
  void reloadItemAtIndex(int64_t index);
  // Selects a title without paging the lists.
  void selectItemAtIndex(int64_t index);
  // The list area scrolled to `position` pages (fractions between two tabs).
  void listContentDidScroll(double position);
  int64_t selectedIndex() const { return selected_; }
  const std::vector<std::shared_ptr<PagingTitleCell>>& items() const { return items_; }
  const std::vector<std::shared_ptr<PagingTitleCellModel>>& itemModels() const { return models_; }
  const ViewPtr& indicatorView() const { return indicatorView_; }
  const std::shared_ptr<ScrollView>& collectionView() const { return collection_; }
  std::function<void(int64_t)> didSelectItemAtIndex;

  void layoutSubviews() override;

 protected:
  // Hooks for subclasses ---
  virtual std::shared_ptr<PagingTitleCell> preferredCell() const;
  virtual std::shared_ptr<PagingTitleCellModel> preferredCellModel() const;
  // Called once the title part of the model of tab `index` is filled.
  virtual void refreshCellModel(PagingTitleCellModel& model, int64_t index);
  virtual void refreshSelectedCellModel(PagingTitleCellModel& left, PagingTitleCellModel& selected);
  // A swipe between two neighbouring tabs; `ratio` 0 at the left one, 1 at the right one.
  virtual void refreshLeftToRightCellModel(PagingTitleCellModel& left, PagingTitleCellModel& right, double ratio);
  // Width of tab `index` when `cellWidth` is automatic; the title's own width by default.
  virtual double preferredCellWidth(int64_t index) const;
  // The width the bar gives the title of tab `index`.
  double titleWidth(int64_t index) const;
  // A bar that changes width rests its chosen title again.
  void boundsSizeChanged() override;

 private:
  static constexpr double kMinimumGap = 20;  // between titles too long to share the width evenly
  void setUp();
  void tapped(int64_t index);
  // Tab widths and the gap between them in the shared mode.
  std::vector<double> sharedWidths(double& gap) const;
  void fillModel(int64_t index);
  void redraw(int64_t index);
  double widthAt(int64_t index) const;
  std::vector<std::shared_ptr<PagingTitleCell>> items_;
  std::vector<std::shared_ptr<PagingTitleCellModel>> models_;
  std::shared_ptr<ScrollView> collection_;
  ViewPtr indicatorView_;
  std::weak_ptr<PagingListContainerView> container_;
  int64_t selected_ = 0;
  bool revealSelected_ = false;
  double endPadding_ = 0;  // past the last title, so the chosen one rests with none cut at the start
};

}  // namespace ui
