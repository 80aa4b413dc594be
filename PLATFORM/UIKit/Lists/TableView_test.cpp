#include "UIKit/Lists/TableView.h"

#include "UIKit/Layout/Constraint.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"
#include "UIKit/Views/Button.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ui {

namespace {

// Rows of text in sections, recording what the table asked and told.
struct Rows : TableViewDataSource, TableViewDelegate {
  std::vector<std::vector<std::string>> sections;
  std::map<int64_t, std::string> headerTitles, footerTitles;
  std::function<std::optional<double>(const IndexPath&)> height = [](const IndexPath&) { return std::nullopt; };
  std::function<std::optional<IndexPath>(const IndexPath&)> willSelect = [](const IndexPath& p) { return p; };
  std::vector<std::string> calls;
  int cellRequests = 0;
  bool movable = false;

  static std::vector<std::string> numbered(int n, const std::string& prefix = "row ") {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
  }
  static std::string name(const IndexPath& p) { return std::to_string(p.section) + "." + std::to_string(p.row); }

  int64_t numberOfSectionsInTableView(TableView&) override { return int64_t(sections.size()); }
  int64_t numberOfRowsInSection(TableView&, int64_t s) override { return int64_t(sections[size_t(s)].size()); }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    ++cellRequests;
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText(sections[size_t(p.section)][size_t(p.row)]);
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, int64_t s) override {
    auto it = headerTitles.find(s);
    return it == headerTitles.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::string> titleForFooterInSection(TableView&, int64_t s) override {
    auto it = footerTitles.find(s);
    return it == footerTitles.end() ? std::nullopt : std::optional(it->second);
  }
  bool canMoveRowAtIndexPath(TableView&, const IndexPath&) override { return movable; }
  void commitEditingStyle(TableView& t, TableViewCellEditingStyle, const IndexPath& p) override {
    calls.push_back("commit " + name(p));
    sections[size_t(p.section)].erase(sections[size_t(p.section)].begin() + p.row);
    t.deleteRowsAtIndexPaths({p});
  }
  void moveRowAtIndexPath(TableView&, const IndexPath& from, const IndexPath& to) override {
    calls.push_back("move " + name(from) + " " + name(to));
    auto text = sections[size_t(from.section)][size_t(from.row)];
    sections[size_t(from.section)].erase(sections[size_t(from.section)].begin() + from.row);
    sections[size_t(to.section)].insert(sections[size_t(to.section)].begin() + to.row, text);
  }

  std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath& p) override { return height(p); }
  std::function<std::optional<double>(const IndexPath&)> estimate = [](const IndexPath&) { return std::nullopt; };
  std::optional<double> estimatedHeightForRowAtIndexPath(TableView&, const IndexPath& p) override { return estimate(p); }
  void willDisplayCell(TableView&, TableViewCell&, const IndexPath& p) override { calls.push_back("show " + name(p)); }
  void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath& p) override {
    calls.push_back("hide " + name(p));
  }
  std::optional<IndexPath> willSelectRowAtIndexPath(TableView&, const IndexPath& p) override { return willSelect(p); }
  void didSelectRowAtIndexPath(TableView&, const IndexPath& p) override { calls.push_back("select " + name(p)); }
  void didDeselectRowAtIndexPath(TableView&, const IndexPath& p) override { calls.push_back("deselect " + name(p)); }
};

// Opens the touch layer's entries to the tests.
class TouchTable : public TableView {
 public:
  using TableView::TableView;
  using TableView::commitEditingForRowAtIndexPath;
  using TableView::reorderRow;
  using TableView::rowTappedAtPoint;
};

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override { make(TableViewStyle::Plain); }

  void make(TableViewStyle style, Rect frame = Rect(0, 0, 320, 440)) {
    table = std::make_shared<TouchTable>(frame, style);
    table->registerClass<TableViewCell>("row");
    table->setDataSource(rows);
    table->setDelegate(rows);
  }

  // A plain table of `count` bars that size themselves (BarRows, below), laid out once.
  void showSelfSizingBars(int count);

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> out;
    for (auto& cell : table->visibleCells()) out.push_back(cell->textLabel()->text());
    return out;
  }
  std::vector<IndexPath> rowsFrom(int64_t first, int64_t last, int64_t section = 0) const {
    std::vector<IndexPath> out;
    for (int64_t r = first; r <= last; ++r) out.push_back({section, r});
    return out;
  }
  void scrollTo(double y) {
    table->setContentOffset({0, y});
    table->layoutIfNeeded();
  }

  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<TouchTable> table;
};

// Reuse ---------------------------------------------------------------------------------------

TEST_F(TableViewTest, ScrollingFiftyRowsThroughTenRowsReusesCellsAndShowsExactlyTheRowsInView) {
  rows->sections = {Rows::numbered(50)};
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentSize(), (Size{320, 50 * 44}));
  size_t mostShown = 0;
  for (double y = 0; y <= 50 * 44 - 440; y += 7) {
    scrollTo(y);
    const auto first = int64_t(std::floor(y / 44)), last = int64_t(std::ceil((y + 440) / 44)) - 1;
    ASSERT_EQ(table->indexPathsForVisibleRows(), rowsFrom(first, last)) << "at " << y;
    mostShown = std::max(mostShown, size_t(last - first + 1));
    for (auto& p : table->indexPathsForVisibleRows()) {
      auto cell = table->cellForRowAtIndexPath(p);
      ASSERT_EQ(cell->frame(), table->rectForRowAtIndexPath(p));
      ASSERT_EQ(cell->textLabel()->text(), "row " + std::to_string(p.row));
      ASSERT_FALSE(cell->isHidden());
    }
  }
  EXPECT_EQ(mostShown, 11u);  // ten rows, eleven while one is cut in half
  EXPECT_LE(table->createdCellCount(), mostShown + 2);
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 49}), table->visibleCells().back());
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 50}), nullptr);
  EXPECT_EQ(table->cellForRowAtIndexPath({3, 0}), nullptr);
}

TEST_F(TableViewTest, CellsFromAFactoryThatNamesThemNotAreReusedToo) {
  table->registerCell("row", [](const std::string&) { return ReusableView::create<TableViewCell>(); });
  rows->sections = {Rows::numbered(50)};
  table->layoutIfNeeded();
  for (double y = 0; y <= 50 * 44 - 440; y += 44) scrollTo(y);
  EXPECT_LE(table->createdCellCount(), 13u);
}

TEST_F(TableViewTest, FractionalHeightsGiveCellsExactlyTheirRowsRects) {
  rows->sections = {Rows::numbered(300)};
  rows->height = [](const IndexPath& p) { return std::optional(33.3 + 0.01 * double(p.row % 7)); };
  table->layoutIfNeeded();
  for (double y = 0; y < 9000; y += 97.1) {
    scrollTo(y);
    for (auto& p : table->indexPathsForVisibleRows())
      ASSERT_EQ(table->cellForRowAtIndexPath(p)->frame(), table->rectForRowAtIndexPath(p)) << p.row;
  }
}

TEST_F(TableViewTest, RowsThatLeaveAreToldOnceAndEnteringRowsTakeTheirCells) {
  rows->sections = {Rows::numbered(20)};
  table->layoutIfNeeded();
  auto top = table->cellForRowAtIndexPath({0, 0});
  rows->calls.clear();
  scrollTo(44);
  EXPECT_EQ(rows->calls, (std::vector<std::string>{"hide 0.0", "show 0.10"}));
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 10}), top);
}

TEST_F(TableViewTest, ReloadingARowReplacesOnlyThatRowAndKeepsTheOffset) {
  rows->sections = {Rows::numbered(50)};
  table->layoutIfNeeded();
  scrollTo(300);
  auto neighbour = table->cellForRowAtIndexPath({0, 8});
  rows->sections[0][9] = "changed";
  rows->cellRequests = 0;
  table->reloadRowsAtIndexPaths({{0, 9}, {0, 40}});
  EXPECT_EQ(rows->cellRequests, 1);  // row 40 is off screen
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 9})->textLabel()->text(), "changed");
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 8}), neighbour);
  EXPECT_EQ(table->contentOffset(), (Point{0, 300}));
  table->reloadData();
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentOffset(), (Point{0, 300}));
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 6}));
}

TEST_F(TableViewTest, ReloadingRowsThatDoNotExistIsLoggedNotFatal) {
  testsupport::LogCapture log;
  rows->sections = {Rows::numbered(3)};
  table->layoutIfNeeded();
  table->reloadRowsAtIndexPaths({{0, 7}, {2, 0}});
  EXPECT_TRUE(log.contains("no row 0.7"));
  EXPECT_EQ(table->indexPathsForVisibleRows().size(), 3u);
}

TEST_F(TableViewTest, ADataSourceThatWentAwayLeavesNoRows) {
  rows->sections = {Rows::numbered(20)};
  table->layoutIfNeeded();
  std::weak_ptr<Rows> gone = rows;
  rows.reset();
  table->setContentOffset({0, 100});  // lays out again: must not ask the missing data source
  table->layoutIfNeeded();
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(table->visibleCells().empty());
  EXPECT_EQ(table->contentSize().height, 0);
}

TEST_F(TableViewTest, DequeueForAnUnregisteredIdentifierIsACallersBug) {
  EXPECT_EQ(table->dequeueReusableCellWithIdentifier("other"), nullptr);
  EXPECT_THROW(table->dequeueReusableCellWithIdentifier("other", {0, 0}), std::logic_error);
}

// Heights -------------------------------------------------------------------------------------

TEST_F(TableViewTest, DelegateHeightsPlaceRowsAndPointsFindThem) {
  rows->sections = {Rows::numbered(4)};
  rows->height = [](const IndexPath& p) { return std::optional(20.0 + 10 * double(p.row)); };  // 20 30 40 50
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentSize().height, 140);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), (Rect{0, 50, 320, 40}));
  struct Case {
    double y;
    std::optional<IndexPath> row;
  };
  for (auto [y, row] : std::initializer_list<Case>{
           {0, IndexPath{0, 0}}, {19.5, IndexPath{0, 0}}, {20, IndexPath{0, 1}}, {139, IndexPath{0, 3}}, {140, {}}, {-1, {}}})
    EXPECT_EQ(table->indexPathForRowAtPoint({10, y}), row) << y;
  EXPECT_EQ(table->indexPathsForRowsInRect(Rect(0, 45, 320, 10)), rowsFrom(1, 2));
}

TEST_F(TableViewTest, EstimatedHeightsAreRefinedAsRowsShowWithoutMovingWhatIsOnScreen) {
  rows->sections = {Rows::numbered(100)};
  rows->height = [](const IndexPath& p) { return std::optional(30.0 + 10 * double(p.row % 3)); };  // 30 40 50
  table->setEstimatedRowHeight(60);
  table->layoutIfNeeded();
  // Twelve rows fill 440 points at 30, 40, 50; the rest stay at their estimate.
  const auto shown = table->indexPathsForVisibleRows();
  ASSERT_EQ(shown, rowsFrom(0, 11));
  double measured = 0;
  for (int r = 0; r < 12; ++r) measured += 30 + 10 * (r % 3);
  EXPECT_EQ(table->contentSize().height, measured + 88 * 60);

  // Jump to the end, then scroll back up: each row that comes in from above is measured, and the
  // rows already on screen stay where the viewer sees them.
  table->scrollToRowAtIndexPath({0, 99}, TableViewScrollPosition::Bottom);
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentOffset().y + 440, table->contentSize().height);
  EXPECT_EQ(table->indexPathsForVisibleRows().back(), (IndexPath{0, 99}));
  for (int step = 0; step < 40; ++step) {
    const auto anchor = table->indexPathsForVisibleRows().back();
    const double onScreen = table->rectForRowAtIndexPath(anchor).minY() - table->contentOffset().y;
    table->setContentOffset({0, table->contentOffset().y - 25});
    ASSERT_EQ(table->rectForRowAtIndexPath(anchor).minY() - table->contentOffset().y, onScreen + 25) << step;
  }
}

// Long tables whose delegate answers heights, with no estimate: rows are asked as they are reached.
class LazyHeightsTest : public TableViewTest {
 protected:
  // 30, 40, 50 by row, plus 10 a section; every row asked is noted.
  static double heightOf(const IndexPath& p) { return 30.0 + 10 * double(p.row % 3) + 10 * double(p.section); }
  void load(std::vector<int> sectionRows) {
    rows->sections.clear();
    for (int n : sectionRows) rows->sections.push_back(Rows::numbered(n));
    rows->height = [this](const IndexPath& p) {
      asked.insert(p);
      return std::optional(heightOf(p));
    };
    table->layoutIfNeeded();
  }
  // Where the row starts when every row before it has its real height.
  double exactTop(const IndexPath& p) const {
    double y = 0;
    for (int64_t s = 0; s <= p.section; ++s)
      for (int64_t r = 0; r < (s == p.section ? p.row : int64_t(rows->sections[size_t(s)].size())); ++r)
        y += heightOf({s, r});
    return y;
  }
  void expectShownRowsWhereTheirRectsAre() const {
    ASSERT_FALSE(table->indexPathsForVisibleRows().empty());
    for (auto& p : table->indexPathsForVisibleRows()) {
      ASSERT_TRUE(asked.count(p)) << Rows::name(p) << " shows unasked";
      ASSERT_EQ(table->cellForRowAtIndexPath(p)->frame(), table->rectForRowAtIndexPath(p)) << Rows::name(p);
      ASSERT_EQ(table->rectForRowAtIndexPath(p).height(), heightOf(p)) << Rows::name(p);
    }
  }
  std::set<IndexPath> asked;
};

// Heights from the delegate without an estimate are every row's true height from the load on:
// the content ends at the last row's end before anything scrolls, whatever the first rows are.
TEST_F(LazyHeightsTest, DelegateHeightsWithoutAnEstimateMakeTheContentHeightExactAtTheLoad) {
  struct Case {
    const char* name;
    std::function<double(const IndexPath&)> height;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"30, 40, 50 by row", [](const IndexPath& p) { return heightOf(p); }},
           {"1,000 rows of 44 then 99,000 of 88", [](const IndexPath& p) { return p.row < 1000 ? 44.0 : 88.0; }},
       }) {
    SCOPED_TRACE(c.name);
    rows->sections = {Rows::numbered(100000)};
    rows->height = [&](const IndexPath& p) {
      asked.insert(p);
      return std::optional(c.height(p));
    };
    table->reloadData();
    table->layoutIfNeeded();
    double exact = 0;
    for (int64_t r = 0; r < 100000; ++r) exact += c.height({0, r});
    EXPECT_EQ(table->contentSize().height, exact);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 99999}).maxY(), exact);

    // Scrolling asks nothing more and finds every row where its rect says.
    const size_t askedAtLoad = asked.size();
    for (double y = 0; y < 60000; y += 333) {
      scrollTo(y);
      for (auto& p : table->indexPathsForVisibleRows()) {
        ASSERT_EQ(table->cellForRowAtIndexPath(p)->frame(), table->rectForRowAtIndexPath(p)) << Rows::name(p);
        ASSERT_EQ(table->rectForRowAtIndexPath(p).height(), c.height(p)) << Rows::name(p);
      }
    }
    EXPECT_EQ(asked.size(), askedAtLoad);
    table->scrollToRowAtIndexPath({0, 99999}, TableViewScrollPosition::Bottom);
    table->layoutIfNeeded();
    EXPECT_EQ(table->indexPathsForVisibleRows().back(), (IndexPath{0, 99999}));
    EXPECT_EQ(table->contentOffset().y + 440, exact);
    scrollTo(0);
  }
}

TEST_F(LazyHeightsTest, ScrollingToARowFarAwayLandsOnIt) {
  load({40000, 40000, 40000});
  using P = TableViewScrollPosition;
  struct Case {
    IndexPath row;
    P position;
  };
  for (auto [row, position] : std::initializer_list<Case>{{{2, 30000}, P::Top},
                                                          {{1, 123}, P::Middle},
                                                          {{0, 39999}, P::Bottom},
                                                          {{2, 39999}, P::Bottom},
                                                          {{1, 20000}, P::None},
                                                          {{0, 5}, P::Top}}) {
    table->scrollToRowAtIndexPath(row, position);
    table->layoutIfNeeded();
    const Rect r = table->rectForRowAtIndexPath(row);
    const double top = table->contentOffset().y;
    ASSERT_TRUE(table->cellForRowAtIndexPath(row)) << Rows::name(row);
    EXPECT_EQ(r.height(), heightOf(row)) << Rows::name(row);
    switch (position) {
      case P::None:  // from further down: it comes in at the top
      case P::Top: EXPECT_EQ(r.minY(), top) << Rows::name(row); break;
      case P::Middle: EXPECT_EQ(r.midY(), top + 220) << Rows::name(row); break;
      case P::Bottom: EXPECT_EQ(r.maxY(), top + 440) << Rows::name(row); break;
    }
    expectShownRowsWhereTheirRectsAre();
  }
}

TEST_F(LazyHeightsTest, ScrollingBackUpFromAFarRowKeepsWhatShowsInPlaceAndEndsAtTheFirstRow) {
  load({3000});
  table->scrollToRowAtIndexPath({0, 2000}, TableViewScrollPosition::Top);
  table->layoutIfNeeded();
  while (table->contentOffset().y > 0) {
    const auto anchor = table->indexPathsForVisibleRows().back();
    const double onScreen = table->rectForRowAtIndexPath(anchor).minY() - table->contentOffset().y;
    const double step = std::min(100.0, table->contentOffset().y);
    scrollTo(table->contentOffset().y - step);
    ASSERT_EQ(table->rectForRowAtIndexPath(anchor).minY() - table->contentOffset().y, onScreen + step)
        << table->contentOffset().y << " " << step << " " << Rows::name(anchor) << " " << table->contentSize().height;
  }
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 0}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).minY(), 0);
  for (int64_t r = 0; r <= 2000; r += 37) ASSERT_EQ(table->rectForRowAtIndexPath({0, r}).minY(), exactTop({0, r})) << r;
}

// The rows a load asks for are short and the rest much taller, as in a list that starts with
// one-line rows: the estimate from the first rows is far off.
TEST_F(TableViewTest, UnevenDelegateHeightsPutTheLastRowAtItsTruePlace) {
  auto heightOf = [](int64_t r) { return r < 400 ? 44.0 : r % 4 == 0 ? 160.0 : 90.0; };
  struct Case {
    const char* name;
    int rows;
    std::function<void(TouchTable&)> scroll;
  };
  auto toEnd = [](TouchTable& t) {
    t.setContentOffset({0, t.maxContentOffset().y});
    t.layoutIfNeeded();
  };
  auto through = [](TouchTable& t) {
    for (double y = 0; y < t.maxContentOffset().y; y += 400) {
      t.setContentOffset({0, y});
      t.layoutIfNeeded();
    }
    t.setContentOffset({0, t.maxContentOffset().y});
    t.layoutIfNeeded();
  };
  for (const Case& c : std::initializer_list<Case>{
           {"scroll to the last row", 100000,
            [](TouchTable& t) {
              t.scrollToRowAtIndexPath({0, 99999}, TableViewScrollPosition::Bottom);
              t.layoutIfNeeded();
            }},
           {"offset at the end", 100000, toEnd},
           {"offset at the end after a reload", 2000,
            [&](TouchTable& t) {
              toEnd(t);
              t.reloadData();
              t.layoutIfNeeded();
              toEnd(t);
            }},
           {"scroll through", 20000, through},
       }) {
    SCOPED_TRACE(c.name);
    make(TableViewStyle::Plain);
    rows->sections = {Rows::numbered(c.rows)};
    rows->height = [&](const IndexPath& p) { return std::optional(heightOf(p.row)); };
    table->layoutIfNeeded();
    c.scroll(*table);
    double exact = 0;
    for (int64_t r = 0; r + 1 < c.rows; ++r) exact += heightOf(r);
    const IndexPath last{0, c.rows - 1};
    ASSERT_TRUE(table->cellForRowAtIndexPath(last));
    EXPECT_EQ(table->rectForRowAtIndexPath(last).minY(), exact);
    EXPECT_EQ(table->cellForRowAtIndexPath(last)->frame(), table->rectForRowAtIndexPath(last));
    EXPECT_EQ(table->contentSize().height, exact + heightOf(c.rows - 1));
    EXPECT_EQ(table->contentOffset().y + 440, table->contentSize().height) << "the view stays at the end";
  }

  // Rows the delegate estimates keep their estimates until they show: the end is placed by them.
  make(TableViewStyle::Plain);
  rows->sections = {Rows::numbered(100000)};
  int heightsAsked = 0;
  rows->height = [&](const IndexPath& p) { return ++heightsAsked, std::optional(heightOf(p.row)); };
  rows->estimate = [](const IndexPath&) { return std::optional(60.0); };
  table->layoutIfNeeded();
  table->scrollToRowAtIndexPath({0, 99999}, TableViewScrollPosition::Bottom);
  table->layoutIfNeeded();
  EXPECT_LT(heightsAsked, 100);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 99999}).maxY(), table->contentSize().height);
  EXPECT_EQ(table->contentOffset().y + 440, table->contentSize().height);
  // A reload puts the rows back at their estimates; the view at the end stays there as the rows
  // that show come out taller again.
  table->reloadData();
  table->layoutIfNeeded();
  EXPECT_EQ(table->contentOffset().y + 440, table->contentSize().height) << "the view stays at the end";
  ASSERT_TRUE(table->cellForRowAtIndexPath({0, 99999}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 99999}).maxY(), table->contentSize().height);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 99999}).size.height, heightOf(99999));
}

TEST_F(LazyHeightsTest, HiddenRowsReachedLaterGetNoCell) {
  rows->sections = {Rows::numbered(3000)};
  rows->height = [](const IndexPath& p) { return std::optional(p.row % 2 ? 0.0 : 40.0); };
  table->layoutIfNeeded();
  for (double y = 0; y < 40000; y += 300) scrollTo(y);
  ASSERT_GT(table->indexPathsForVisibleRows().front().row, 1000);
  std::set<std::string> shown;
  for (auto& call : rows->calls) {
    if (call.starts_with("show ")) shown.insert(call.substr(5));
    if (call.starts_with("hide ")) {
      ASSERT_TRUE(shown.count(call.substr(5))) << call << " was never shown";
    }
  }
  for (auto& p : table->indexPathsForVisibleRows()) EXPECT_EQ(p.row % 2, 0) << p.row;
  EXPECT_EQ(rows->cellRequests, int(shown.size())) << "a cell asked for a row that never showed";
}

TEST_F(TableViewTest, ARowInsertedAboveTheRowsOnScreenShowsWhereItWasInserted) {
  rows->sections = {Rows::numbered(100)};
  rows->height = [](const IndexPath& p) { return std::optional(30.0 + 10 * double(p.row % 3)); };
  table->setEstimatedRowHeight(60);
  table->layoutIfNeeded();
  rows->sections[0].insert(rows->sections[0].begin(), "new");
  table->insertRowsAtIndexPaths({{0, 0}});
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->textLabel()->text(), "new");
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->frame(), (Rect{0, 0, 320, 30}));
}

// A cell whose content decides its height: a bar of the row's height pinned 5 from the top
// and bottom of the content view (its height below required: with both edges pinned a
// required height counts as a conflict).
class BarCell : public TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  void setBarHeight(double h) {
    remakeConstraints(*bar_, [&](ConstraintMaker& m) {
      m.top().equalTo(contentView()).offset(5);
      m.left().right().equalTo(contentView());
      m.height().equalTo(h).priority(kPriorityHigh);
      m.bottom().equalTo(contentView()).offset(-5);
    });
  }

 protected:
  void buildViews() override {
    TableViewCell::buildViews();
    bar_ = std::make_shared<View>();
    contentView()->addSubview(bar_);
  }

 private:
  ViewPtr bar_;
};

struct BarRows : Rows {
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<BarCell>(t.dequeueReusableCellWithIdentifier("bar", p));
    cell->setBarHeight(10 + 5 * double(p.row));
    return cell;
  }
};

void TableViewTest::showSelfSizingBars(int count) {
  auto bars = std::make_shared<BarRows>();
  bars->sections = {Rows::numbered(count)};
  rows = bars;
  make(TableViewStyle::Plain);
  table->registerClass<BarCell>("bar");
  table->setRowHeight(kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(44);
  table->layoutIfNeeded();
}

TEST_F(TableViewTest, AutomaticHeightsComeFromTheCellsConstraints) {
  showSelfSizingBars(6);
  double y = 0;
  for (int r = 0; r < 6; ++r) {
    const double h = 20 + 5 * r;
    EXPECT_EQ(table->rectForRowAtIndexPath({0, r}), (Rect{0, y, 320, h})) << r;
    EXPECT_EQ(table->cellForRowAtIndexPath({0, r})->frame().size.height, h);
    y += h;
  }
  EXPECT_EQ(table->contentSize().height, y);
}

TEST_F(TableViewTest, AnEmptyBatchTakesTheNewHeightOfARowThatSizesItself) {
  showSelfSizingBars(3);
  auto cell = std::static_pointer_cast<BarCell>(table->cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(cell);
  cell->setBarHeight(60);
  table->beginUpdates();
  table->endUpdates();
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), cell) << "the same cell, not a reloaded one";
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}), (Rect{0, 20, 320, 70}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), (Rect{0, 90, 320, 30})) << "the rows below move down";
  EXPECT_EQ(table->contentSize().height, 120);
}

// Sections ------------------------------------------------------------------------------------

TEST_F(TableViewTest, PlainSectionsFloatTheirHeadersWhileTheSectionShows) {
  rows->sections = {Rows::numbered(5, "a"), Rows::numbered(20, "b")};
  rows->headerTitles = {{0, "First"}, {1, "Second"}};
  table->layoutIfNeeded();
  // Header 28, five rows, no footer: the second section starts at 248.
  EXPECT_EQ(table->rectForHeaderInSection(1), (Rect{0, 248, 320, 28}));
  EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}), (Rect{0, 276, 320, 44}));
  auto header = [&](int64_t s) { return table->headerViewForSection(s); };
  ASSERT_TRUE(header(0));
  EXPECT_EQ(std::static_pointer_cast<TableViewHeaderFooterView>(header(0))->textLabel()->text(), "First");

  struct Case {
    double offset;
    double firstHeaderY;  // NAN: not shown
    double secondHeaderY;
  };
  for (auto [offset, first, second] : std::initializer_list<Case>{
           {0, 0, 248}, {100, 100, 248}, {230, 220, 248}, {260, NAN, 260}, {600, NAN, 600}}) {
    scrollTo(offset);
    if (std::isnan(first)) EXPECT_EQ(header(0), nullptr) << offset;
    else EXPECT_EQ(header(0)->frame().minY(), first) << offset;
    EXPECT_EQ(header(1)->frame().minY(), second) << offset;
    EXPECT_EQ(header(1)->frame().size, (Size{320, 28}));
  }
}

// Header views of the delegate's own, dequeued like cells.
struct HeaderRows : Rows {
  std::optional<double> heightForHeaderInSection(TableView&, int64_t) override { return 30; }
  ViewPtr viewForHeaderInSection(TableView& t, int64_t s) override {
    auto v = t.dequeueReusableHeaderFooterViewWithIdentifier("head");
    v->textLabel()->setText("section " + std::to_string(s));
    return v;
  }
  void willDisplayHeaderView(TableView&, View&, int64_t s) override { calls.push_back("header " + std::to_string(s)); }
};

TEST_F(TableViewTest, DelegateHeaderViewsAreReusedAndPlainFootersFloatAtTheBottom) {
  auto headers = std::make_shared<HeaderRows>();
  headers->sections.assign(20, Rows::numbered(3));
  headers->sections[1] = Rows::numbered(12);
  headers->footerTitles = {{1, "end of 1"}};
  rows = headers;
  make(TableViewStyle::Plain);
  int made = 0;
  table->registerHeaderFooter("head", [&](const std::string& id) {
    ++made;
    return ReusableView::create<TableViewHeaderFooterView>(id);
  });
  table->layoutIfNeeded();
  // Section 0: header 30 and three rows (162); section 1: header, twelve rows, a 28-point footer.
  EXPECT_EQ(table->rectForFooterInSection(1), (Rect{0, 720, 320, 28}));
  ASSERT_TRUE(table->footerViewForSection(1));
  EXPECT_EQ(table->footerViewForSection(1)->frame().minY(), 440 - 28);  // held at the bottom edge
  scrollTo(400);
  EXPECT_EQ(table->footerViewForSection(1)->frame().minY(), 720);  // back where it belongs

  for (double y = 0; y < 20 * 162; y += 40) scrollTo(y);
  EXPECT_LE(made, 6);  // at most four sections show at once
  const auto shown = table->headerViewForSection(19);
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::static_pointer_cast<TableViewHeaderFooterView>(shown)->textLabel()->text(), "section 19");
  EXPECT_EQ(std::count(headers->calls.begin(), headers->calls.end(), "header 19"), 1);
}

TEST_F(TableViewTest, GroupedSectionsScrollTheirHeadersAndSpaceSectionsWithoutTitles) {
  make(TableViewStyle::Grouped);
  rows->sections = {Rows::numbered(2), Rows::numbered(2)};
  rows->headerTitles = {{1, "Second"}};
  rows->footerTitles = {{0, "Note"}};
  table->layoutIfNeeded();
  // Section 0: blank header 18, two rows, titled footer 28; section 1: titled header, rows, blank footer.
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).minY(), 18);
  EXPECT_EQ(table->rectForFooterInSection(0), (Rect{0, 106, 320, 28}));
  EXPECT_EQ(table->rectForHeaderInSection(1), (Rect{0, 134, 320, 28}));
  EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}), (Rect{0, 206, 320, 44}));
  EXPECT_EQ(table->contentSize().height, 268);
  EXPECT_EQ(table->headerViewForSection(0), nullptr);  // a gap, no view
  scrollTo(120);
  EXPECT_EQ(table->headerViewForSection(1)->frame().minY(), 134);
  EXPECT_EQ(table->footerViewForSection(0)->frame().minY(), 106);

  // The inset style is grouped with rows held in from the sides.
  make(TableViewStyle::InsetGrouped);
  table->layoutIfNeeded();
  EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}), (Rect{16, 206, 288, 44}));
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->frame(), (Rect{16, 18, 288, 44}));
}

TEST_F(TableViewTest, TableHeaderAndFooterViewsFrameTheSections) {
  rows->sections = {Rows::numbered(3)};
  table->setTableHeaderView(std::make_shared<View>(Rect(0, 0, 10, 100)));
  table->setTableFooterView(std::make_shared<View>(Rect(0, 0, 10, 0)));
  table->layoutIfNeeded();
  EXPECT_EQ(table->tableHeaderView()->frame(), (Rect{0, 0, 320, 100}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).minY(), 100);
  EXPECT_EQ(table->tableFooterView()->frame(), (Rect{0, 232, 320, 0}));
  EXPECT_EQ(table->contentSize().height, 232);
  EXPECT_EQ(table->indexPathForRowAtPoint({0, 50}), std::nullopt);
}

// Updates -------------------------------------------------------------------------------------

TEST_F(TableViewTest, InsertDeleteAndMoveKeepTheCellsOfRowsThatStay) {
  rows->sections = {Rows::numbered(5)};
  table->layoutIfNeeded();
  auto row1 = table->cellForRowAtIndexPath({0, 1});
  auto row4 = table->cellForRowAtIndexPath({0, 4});

  rows->sections[0].erase(rows->sections[0].begin());
  rows->sections[0].insert(rows->sections[0].begin() + 2, "new");
  table->performBatchUpdates([&] {
    table->deleteRowsAtIndexPaths({{0, 0}});
    table->insertRowsAtIndexPaths({{0, 2}});
  });
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"row 1", "row 2", "new", "row 3", "row 4"}));
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), row1);
  EXPECT_EQ(row1->frame().minY(), 0);
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 4}), row4);

  std::swap(rows->sections[0][0], rows->sections[0][4]);
  std::rotate(rows->sections[0].begin() + 1, rows->sections[0].begin() + 4, rows->sections[0].end());
  rows->sections[0] = {"row 4", "row 1", "row 2", "new", "row 3"};
  table->moveRowAtIndexPath({0, 4}, {0, 0});
  EXPECT_EQ(shownTexts(), rows->sections[0]);
  EXPECT_EQ(row4->frame().minY(), 0);
  EXPECT_EQ(row1->frame().minY(), 44);
}

TEST_F(TableViewTest, SectionsComeAndGoWithTheirRows) {
  rows->sections = {Rows::numbered(2, "a"), Rows::numbered(2, "b")};
  table->layoutIfNeeded();
  rows->sections.insert(rows->sections.begin(), Rows::numbered(1, "new"));
  table->insertSections({0});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"new0", "a0", "a1", "b0", "b1"}));
  EXPECT_EQ(table->rectForRowAtIndexPath({2, 0}).minY(), 3 * 44);

  rows->sections.erase(rows->sections.begin() + 1);
  table->deleteSections({1});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"new0", "b0", "b1"}));

  std::swap(rows->sections[0], rows->sections[1]);
  table->moveSection(1, 0);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"b0", "b1", "new0"}));

  rows->sections[0] = Rows::numbered(3, "c");
  table->reloadSections({0});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"c0", "c1", "c2", "new0"}));
}

TEST_F(TableViewTest, AnUpdateThatDoesNotMatchTheDataSourceIsLoggedAndReloadsEverything) {
  testsupport::LogCapture log;
  rows->sections = {Rows::numbered(3)};
  table->layoutIfNeeded();
  rows->sections[0].push_back("x");
  rows->sections[0].push_back("y");
  table->insertRowsAtIndexPaths({{0, 3}});  // two were added
  EXPECT_TRUE(log.contains("does not match the data source"));
  table->layoutIfNeeded();
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"row 0", "row 1", "row 2", "x", "y"}));
}

// Selection -----------------------------------------------------------------------------------

TEST_F(TableViewTest, TapsSelectOneRowAndTellTheDelegate) {
  rows->sections = {Rows::numbered(5)};
  table->layoutIfNeeded();
  table->rowTappedAtPoint({100, 50});
  table->rowTappedAtPoint({100, 140});
  EXPECT_EQ(rows->calls.back(), "select 0.3");
  EXPECT_EQ(*(rows->calls.end() - 2), "deselect 0.1");
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());

  // The delegate may refuse or redirect.
  rows->willSelect = [](const IndexPath& p) { return p.row == 4 ? std::nullopt : std::optional(IndexPath{0, 0}); };
  table->rowTappedAtPoint({100, 190});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
  table->rowTappedAtPoint({100, 100});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0}));

  table->setAllowsSelection(false);
  rows->willSelect = [](const IndexPath& p) { return p; };
  table->rowTappedAtPoint({100, 190});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0}));
}

TEST_F(TableViewTest, MultipleSelectionTogglesAndSelectionFollowsRowsAcrossUpdates) {
  rows->sections = {Rows::numbered(30)};
  table->setAllowsMultipleSelection(true);
  table->layoutIfNeeded();
  for (double y : {10.0, 100.0, 10.0, 150.0}) table->rowTappedAtPoint({0, y});
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 2}, {0, 3}}));

  rows->sections[0].insert(rows->sections[0].begin(), "top");
  table->insertRowsAtIndexPaths({{0, 0}});
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 3}, {0, 4}}));
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->isSelected());
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isSelected());

  // A selected row that scrolls away and back comes back selected in whatever cell it gets.
  scrollTo(800);
  scrollTo(0);
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 4})->isSelected());
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 5})->isSelected());

  const auto told = rows->calls.size();
  table->selectRowAtIndexPath(IndexPath{0, 9});  // programmatic: the delegate is not told
  EXPECT_EQ(rows->calls.size(), told);
  table->reloadData();
  EXPECT_TRUE(table->indexPathsForSelectedRows().empty());
}

TEST_F(TableViewTest, ScrollToRowPutsItWhereAsked) {
  rows->sections = {Rows::numbered(50)};
  table->layoutIfNeeded();
  struct Case {
    int64_t row;
    TableViewScrollPosition position;
    double start, offset;
  };
  using P = TableViewScrollPosition;
  for (auto c : std::initializer_list<Case>{{20, P::Top, 0, 880},
                                            {20, P::Middle, 0, 880 + 22 - 220},
                                            {20, P::Bottom, 0, 924 - 440},
                                            {20, P::None, 0, 924 - 440},
                                            {20, P::None, 2000, 880},
                                            {20, P::None, 800, 800},
                                            {49, P::Top, 0, 2200 - 440},
                                            {0, P::Bottom, 500, 0}}) {
    scrollTo(c.start);
    table->scrollToRowAtIndexPath({0, c.row}, c.position);
    EXPECT_EQ(table->contentOffset().y, c.offset) << c.row << " from " << c.start;
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, c.row}));
  }
}

// Editing -------------------------------------------------------------------------------------

TEST_F(TableViewTest, EditingIndentsRowsAndCommitsDeletesAndMoves) {
  rows->sections = {Rows::numbered(4)};
  rows->movable = true;
  table->layoutIfNeeded();
  table->setEditing(true);
  auto cell = table->cellForRowAtIndexPath({0, 0});
  cell->layoutIfNeeded();
  EXPECT_TRUE(cell->isEditing());
  EXPECT_TRUE(cell->showsReorderControl());
  EXPECT_EQ(cell->contentView()->frame(),
            (Rect{TableViewCell::kEditingControlWidth, 0, 320 - 2 * TableViewCell::kEditingControlWidth, 44}));

  table->commitEditingForRowAtIndexPath({0, 1});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"row 0", "row 2", "row 3"}));
  table->reorderRow({0, 2}, {0, 0});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"row 3", "row 0", "row 2"}));
  table->reorderRow({0, 0}, {0, 3});  // past the end: refused
  std::vector<std::string> edits;
  for (auto& call : rows->calls)
    if (call.starts_with("commit") || call.starts_with("move")) edits.push_back(call);
  EXPECT_EQ(edits, (std::vector<std::string>{"commit 0.1", "move 0.2 0.0"}));

  table->setEditing(false);
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0})->isEditing());
}

// Touches -------------------------------------------------------------------------------------

// Rows with a button at their right end, as quote rows have.
struct PressableRows : Rows {
  std::vector<int64_t> pressed;
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = Rows::cellForRowAtIndexPath(t, p);
    auto button = std::static_pointer_cast<Button>(cell->contentView()->viewWithTag(7));
    if (!button) {
      button = std::make_shared<Button>(Rect(250, 7, 60, 30));
      button->setTag(7);
      cell->contentView()->addSubview(button);
    }
    button->removeAllTargets();
    button->addTarget([this, row = p.row](Control&, ControlEvent) { pressed.push_back(row); },
                      ControlEventTouchUpInside);
    return cell;
  }
};

// A table inside a root view that a finger drives, on the manual clock.
struct FingerOnTable {
  explicit FingerOnTable(std::shared_ptr<Rows> r) : rows(std::move(r)) {
    table->registerClass<TableViewCell>("row");
    table->setDataSource(rows);
    table->setDelegate(rows);
    root->addSubview(table);
    table->layoutIfNeeded();
  }
  testsupport::ScopedManualClock time;
  std::shared_ptr<Rows> rows;
  std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 0, 320, 440));
  std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 320, 480));
  testsupport::TouchDriver finger{root, time.clock()};
};

TEST(TableViewTouches, ATapSelectsTheRowButATapOnAButtonInTheRowIsTheButtons) {
  auto rows = std::make_shared<PressableRows>();
  rows->sections = {Rows::numbered(20)};  // taller than the table, so it can scroll
  FingerOnTable f(rows);
  auto& table = f.table;
  auto& finger = f.finger;

  finger.down({100, 2 * 44 + 20});
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isHighlighted());
  finger.wait(0.05);
  finger.up({100, 2 * 44 + 20});
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isHighlighted());
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  EXPECT_TRUE(rows->pressed.empty());

  finger.down({280, 4 * 44 + 22});
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 4})->isHighlighted());  // the button has the touch
  finger.up({280, 4 * 44 + 22});
  EXPECT_EQ(rows->pressed, (std::vector<int64_t>{4}));
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  EXPECT_EQ(std::count(rows->calls.begin(), rows->calls.end(), "select 0.2"), 1);
  EXPECT_EQ(std::count(rows->calls.begin(), rows->calls.end(), "select 0.4"), 0);

  // A scrolled table maps the tap into its content.
  table->setContentOffset({0, 88});
  finger.tap({100, 10});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
  finger.tap({100, 60});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
}

TEST(TableViewTouches, InEditingADragOnTheGripMovesTheRowAndADragElsewhereScrolls) {
  auto rows = std::make_shared<Rows>();
  rows->sections = {Rows::numbered(8)};
  rows->movable = true;
  FingerOnTable f(rows);
  auto& table = f.table;
  auto& finger = f.finger;
  table->setEditing(true);

  // Row 0's grip is the last 38 points of the row; drop it on row 2, held still before lifting.
  finger.pan({300, 22}, {300, 2 * 44 + 22}, 0.3, 0.2);
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_EQ(rows->sections[0][2], "row 0");
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->textLabel()->text(), "row 0");
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->frame(), table->rectForRowAtIndexPath({0, 2}));

  // Dropped below the last row, it becomes the last.
  finger.pan({300, 22}, {300, 420}, 0.3, 0.2);
  EXPECT_EQ(rows->sections[0].back(), "row 1");

  // Away from the grips a drag scrolls and moves nothing.
  rows->sections = {Rows::numbered(20)};
  table->reloadData();
  table->layoutIfNeeded();
  finger.pan({100, 300}, {100, 100}, 0.3, 0.2);
  EXPECT_GT(table->contentOffset().y, 150);
  EXPECT_EQ(rows->sections[0], Rows::numbered(20));

  // Out of editing, the row under the finger lights up and goes dark once the scroll takes it.
  table->setEditing(false);
  finger.down({100, 100});
  const Point inContent = table->convertPointFrom({100, 100}, f.root.get());
  auto touched = table->cellForRowAtIndexPath(*table->indexPathForRowAtPoint(inContent));
  EXPECT_TRUE(touched->isHighlighted());
  finger.moveTo({100, 100}, {100, 300}, 0.3);
  EXPECT_FALSE(touched->isHighlighted());
  finger.wait(0.2);
  finger.up({100, 300});
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

}  // namespace
}  // namespace ui
