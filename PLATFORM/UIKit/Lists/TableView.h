#pragma once
// A vertical list of rows in sections, on a scroll view: asks its data source for the rows and
// cells and its delegate for heights and header and footer views, shows only the rows in the
// viewport and parks the others for reuse, and keeps the content size from the rows' heights.
// Heights the delegate gives without an estimate are all asked at a load, as the platform does,
// so the content height and every row's place are exact; rows that start at an estimate are
// refined as they are reached, so such a reload costs the same for 100 rows or 100,000. Layout
// follows what changed: scrolling places only rows that enter or leave, reloading a row replaces
// only that row. Sections float their headers and footers in the plain style. The table owns the
// cells it shows; data source and delegate are held weakly. Main thread only.

#include "UIKit/Lists/ExtentIndex.h"
#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Lists/ListUpdate.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Lists/ReuseQueue.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Lists/TableViewHeaderFooterView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

enum class TableViewStyle { Plain, Grouped, InsetGrouped };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewSeparatorStyle { None, SingleLine };
// Accepted for the platform's signatures; rows change without animation.
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };

// A height the table works out itself: from the cell's fitting size for rows, from the title
// or view for section headers and footers.
inline constexpr double kTableViewAutomaticDimension = -1;

class TableView : public ScrollView {
 public:
  explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
  ~TableView() override;

  TableViewStyle style() const { return style_; }

  // Data source and delegate ----------------------------------------------------------------
  std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<TableViewDataSource>& d);
  std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TableViewDelegate>& d);

  // Reuse -------------------------------------------------------------------------------------
  using CellFactory = std::function<TableViewCellPtr(const std::string& reuseIdentifier)>;
  using HeaderFooterFactory = std::function<std::shared_ptr<TableViewHeaderFooterView>(const std::string&)>;
  void registerCell(const std::string& identifier, CellFactory factory);
  // Cells of class T, made with the default style and the identifier.
  template <class T>
  void registerClass(const std::string& identifier) {
    registerCell(identifier, [](const std::string& id) {
      return ReusableView::create<T>(TableViewCellStyle::Default, id);
    });
  }
  void registerHeaderFooter(const std::string& identifier, HeaderFooterFactory factory);
  template <class T>
  void registerHeaderFooterClass(const std::string& identifier) {
    registerHeaderFooter(identifier, [](const std::string& id) { return ReusableView::create<T>(id); });
  }
  // A parked cell, or a new one when the identifier is registered, else nothing.
  TableViewCellPtr dequeueReusableCellWithIdentifier(const std::string& identifier);
  // The same for an identifier that must be registered (a caller's bug otherwise).
  TableViewCellPtr dequeueReusableCellWithIdentifier(const std::string& identifier, const IndexPath& indexPath);
  std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterViewWithIdentifier(const std::string& id);
  // Cells the factories made so far.
  size_t createdCellCount() const { return cells_.createdCount(); }

  // Sizes ---------------------------------------------------------------------------------------
  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double h);
  // Above 0: rows start at this height and take their real one when they first show.
  double estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(double h);
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double h);
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double h);

  // Table header and footer: full width, their own height, above and below all sections.
  const ViewPtr& tableHeaderView() const { return tableHeader_; }
  void setTableHeaderView(ViewPtr view);
  const ViewPtr& tableFooterView() const { return tableFooter_; }
  void setTableFooterView(ViewPtr view);

  // Separators --------------------------------------------------------------------------------
  TableViewSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(TableViewSeparatorStyle s);
  const Color& separatorColor() const { return separatorColor_; }
  void setSeparatorColor(const Color& c);
  const EdgeInsets& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const EdgeInsets& e);

  // Data --------------------------------------------------------------------------------------
  // Forgets every row and asks the data source again; the rows show at the next layout.
  void reloadData();
  int64_t numberOfSections() const { return int64_t(sections_.size()); }
  int64_t numberOfRowsInSection(int64_t section) const;
  // Asks again for these rows' cells (and heights) at once; the offset stays.
  void reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation = TableViewRowAnimation::None);
  void reloadSections(const std::set<int64_t>& sections, TableViewRowAnimation = TableViewRowAnimation::None);
  void insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation = TableViewRowAnimation::None);
  void deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation = TableViewRowAnimation::None);
  void moveRowAtIndexPath(const IndexPath& from, const IndexPath& to);
  void insertSections(const std::set<int64_t>& sections, TableViewRowAnimation = TableViewRowAnimation::None);
  void deleteSections(const std::set<int64_t>& sections, TableViewRowAnimation = TableViewRowAnimation::None);
  void moveSection(int64_t from, int64_t to);
  // Changes between these apply together, checked against the data source at the end. A batch
  // that does not match what the data source reports is logged and becomes a full reload.
  void beginUpdates();
  void endUpdates();
  void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = {});

  // Geometry ----------------------------------------------------------------------------------
  // In content coordinates, from the current heights (estimates where a row has not shown).
  Rect rectForRowAtIndexPath(const IndexPath& p) const;
  Rect rectForSection(int64_t section) const;
  Rect rectForHeaderInSection(int64_t section) const;
  Rect rectForFooterInSection(int64_t section) const;
  std::optional<IndexPath> indexPathForRowAtPoint(Point contentPoint) const;
  std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect) const;
  void scrollToRowAtIndexPath(const IndexPath& p, TableViewScrollPosition position, bool animated = false);

  // What shows -------------------------------------------------------------------------------
  // On-screen rows only: nothing for a row outside the viewport.
  TableViewCellPtr cellForRowAtIndexPath(const IndexPath& p) const;
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  std::vector<TableViewCellPtr> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleRows() const;
  ViewPtr headerViewForSection(int64_t section) const;
  ViewPtr footerViewForSection(int64_t section) const;

  // Selection ---------------------------------------------------------------------------------
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool a) { allowsSelection_ = a; }
  bool allowsMultipleSelection() const { return allowsMultiple_; }
  void setAllowsMultipleSelection(bool a) { allowsMultiple_ = a; }
  bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
  void setAllowsSelectionDuringEditing(bool a) { allowsSelectionDuringEditing_ = a; }
  // Programmatic: the delegate is not told.
  void selectRowAtIndexPath(const std::optional<IndexPath>& p, bool animated = false,
                            TableViewScrollPosition position = TableViewScrollPosition::None);
  void deselectRowAtIndexPath(const IndexPath& p, bool animated = false);
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;

  // Editing -----------------------------------------------------------------------------------
  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated = false);

  // Swipe to delete -------------------------------------------------------------------------
  // Out of editing mode, a drag to the left on a row whose delegate titles a delete action moves
  // the row aside and uncovers that action; a tap on it commits the delete, a tap elsewhere, a
  // drag back, a scroll or any change of the rows closes it. The row whose action is fully shown.
  std::optional<IndexPath> swipedOpenRow() const;
  void closeSwipe();

  void layoutSubviews() override;
  ViewPtr hitTest(Point point) override;
  // In editing mode a drag that starts on a row's reorder grip moves the row, not the content.
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;
  // A finger on a row highlights it until it lifts or a scroll takes the touch.
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void touchesCancelled(const TouchSet& touches, const TouchEvent& event) override;

 protected:
  void didScroll() override;
  void boundsSizeChanged() override;

  // Entries for the touch layer -----------------------------------------------------------
  // A tap at a point of the content: selection as a person's tap makes it, with the delegate's
  // will/did calls. Taps that a control inside the row takes never come here.
  void rowTappedAtPoint(Point contentPoint);
  // The delete (or insert) control of a row was confirmed.
  void commitEditingForRowAtIndexPath(const IndexPath& p);
  // A row was dragged by its reorder control from one place to another.
  void reorderRow(const IndexPath& from, const IndexPath& to);

 private:
  // Section titles without a view of the delegate's own show in a header view the table keeps.
  static constexpr const char* kTitleSlotIdentifier = "TableViewTitleHeaderFooter";
  static constexpr double kTitledSlotHeight = 28;
  static constexpr double kGroupedSlotHeight = 18;
  static constexpr double kDefaultRowHeight = 44;
  static constexpr double kInsetGroupedMargin = 16;
  // Rows whose estimates a load asks for at once; the others start at their mean.
  static constexpr int64_t kRowsEstimatedOnLoad = 256;

  struct Section {
    int64_t rows = 0;
    size_t base = 0;  // entry of the header; rows follow, then the footer
    bool hasHeader = false, hasFooter = false;
  };
  enum class Slot { Header, Footer };
  struct SlotView {
    ViewPtr view;
    bool reusable = false;
  };

  // Model.
  void loadModel();
  void rebuildIndex(std::vector<double> extents, std::vector<uint8_t> measured);
  struct RowHeight {
    double height;
    bool measured;  // false: an estimate until the row shows
  };
  RowHeight initialRowHeight(TableViewDelegate* d, const IndexPath& p);
  // The one starting height of every row in the section, when no row has its own estimate.
  std::optional<double> uniformRowHeight(int64_t section) const;
  bool estimating() const;
  // A section's header or footer height; `has` says whether it shows anything.
  double slotHeight(Slot slot, int64_t section, bool* has) const;
  size_t entryOf(const IndexPath& p) const { return sections_[size_t(p.section)].base + 1 + size_t(p.row); }
  int64_t sectionOfEntry(size_t entry) const;
  double contentTop() const;
  void updateContentSize();
  bool validRow(const IndexPath& p) const;

  // Display (TableViewDisplay.cpp).
  // `scrolled`: called because the offset moved, so what already shows is kept in place.
  void layoutVisible(bool scrolled = false);
  TableViewCellPtr makeCell(const IndexPath& p);
  // The row's real height; `cell` (configured) is needed only by rows that size themselves.
  void measure(const IndexPath& p, TableViewCell* cell);
  void showCell(const IndexPath& p, const TableViewCellPtr& cell, const Rect& frame);
  void retireCell(const IndexPath& p, const TableViewCellPtr& cell);
  void retireAllCells();
  void configure(const IndexPath& p, TableViewCell& cell);
  void layoutSlots(int64_t firstSection, int64_t lastSection);
  void placeSlot(Slot slot, int64_t section);
  void retireSlot(std::map<int64_t, SlotView>& slots, std::map<int64_t, SlotView>::iterator it);
  void retireAllSlots();
  void placeTableHeaderFooter();

  // Updates.
  void applyUpdate(const ListUpdate& u);
  ListUpdate& pending();
  void flushIfNotBatching();

  // Selection (TableViewTouches.cpp with the touch entries).
  void setCellSelected(const IndexPath& p, bool selected);

  // Swipe to delete (TableViewSwipe.cpp).
  static constexpr double kSwipeActionPadding = 15;
  static constexpr double kSwipeActionMinimumWidth = 74;
  // Lifted faster than this to the left (points a second), a partly uncovered action opens.
  static constexpr double kSwipeFlingSpeed = 300;
  std::optional<std::string> swipeActionTitle(const IndexPath& p) const;
  bool swipeCanBegin(Point start, Point moved) const;
  void swipeDragChanged(PanGestureRecognizer& pan);
  // Moves the swiped row `offset` to the left and places its action in the space uncovered.
  void placeSwipe(double offset);
  void commitSwipe();

  // Reordering by the grip.
  std::optional<IndexPath> gripRowAt(Point contentPoint) const;
  void reorderDragChanged(PanGestureRecognizer& pan);
  IndexPath reorderDestination(const IndexPath& from, Point contentPoint) const;

  TableViewStyle style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> delegate_;
  ReuseQueue cells_, headerFooters_;

  double rowHeight_ = 44, estimatedRowHeight_ = 0;
  double sectionHeaderHeight_ = kTableViewAutomaticDimension, sectionFooterHeight_ = kTableViewAutomaticDimension;
  ViewPtr tableHeader_, tableFooter_;
  TableViewSeparatorStyle separatorStyle_ = TableViewSeparatorStyle::SingleLine;
  Color separatorColor_ = Color::rgb255(200, 199, 204);
  EdgeInsets separatorInset_{0, 15, 0, 0};

  bool loaded_ = false;
  std::vector<Section> sections_;
  ExtentIndex index_;
  // Per entry: whether the real height is known; a row at an estimate (the table's or the
  // delegate's) stays at it until it shows.
  enum Measure : uint8_t { kAtEstimate = 0, kMeasured = 1 };
  std::vector<uint8_t> measured_;

  std::map<IndexPath, TableViewCellPtr> visible_;
  std::map<int64_t, SlotView> headers_, footers_;
  std::set<IndexPath> selected_;
  bool editing_ = false;
  bool allowsSelection_ = true, allowsMultiple_ = false, allowsSelectionDuringEditing_ = false;

  std::shared_ptr<PanGestureRecognizer> reorderPan_, swipePan_;
  std::optional<IndexPath> swiped_;  // the row moved aside, while dragged or open
  double swipeOffset_ = 0, swipeDragStart_ = 0, swipeActionWidth_ = 0;
  std::shared_ptr<class Button> swipeAction_;
  std::optional<IndexPath> dragging_;
  std::optional<IndexPath> highlighted_;
  Rect dragStartFrame_;

  int batchDepth_ = 0;
  std::optional<ListUpdate> pending_;
  bool placing_ = false;
};

}  // namespace ui
