#include "UIKit/Lists/CollectionView.h"

#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/Label.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {

namespace {

// A cell showing one text.
class TextCell : public CollectionViewCell {
 public:
  using CollectionViewCell::CollectionViewCell;
  std::shared_ptr<Label> label = std::make_shared<Label>();

 protected:
  void buildViews() override {
    CollectionViewCell::buildViews();
    contentView()->addSubview(label);
  }
};

struct Texts : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
  std::vector<std::vector<std::string>> sections;
  std::vector<std::string> calls;
  bool headers = false;

  int64_t numberOfSectionsInCollectionView(CollectionView&) override { return int64_t(sections.size()); }
  int64_t numberOfItemsInSection(CollectionView&, int64_t s) override { return int64_t(sections[size_t(s)].size()); }
  CollectionViewCellPtr cellForItemAtIndexPath(CollectionView& c, const IndexPath& p) override {
    auto cell = std::static_pointer_cast<TextCell>(c.dequeueReusableCellWithReuseIdentifier("text", p));
    cell->label->setText(sections[size_t(p.section)][size_t(p.row)]);
    return cell;
  }
  std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& c, const std::string& kind,
                                                                           const IndexPath& p) override {
    if (!headers || kind != kCollectionElementKindSectionHeader) return nullptr;
    return c.dequeueReusableSupplementaryViewOfKind(kind, "header", p);
  }
  void didSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    calls.push_back("select " + std::to_string(p.row));
  }
  void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    calls.push_back("deselect " + std::to_string(p.row));
  }
  bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath& p) override { return p.row != 13; }

  static std::vector<std::string> numbered(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::to_string(i));
    return out;
  }
};

class TouchCollection : public CollectionView {
 public:
  using CollectionView::CollectionView;
  using CollectionView::itemTappedAtPoint;
};

class CollectionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows of three 100 x 100 items, 10 apart: a line every 110 points.
    layout->setItemSize({100, 100});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    view = std::make_shared<TouchCollection>(Rect(0, 0, 320, 440), layout);
    view->registerClass<TextCell>("text");
    view->registerSupplementaryClass<CollectionReusableView>(kCollectionElementKindSectionHeader, "header");
    view->setDataSource(texts);
    view->setDelegate(texts);
  }
  std::vector<std::string> shownTexts() const {
    std::vector<std::string> out;
    for (auto& c : view->visibleCells()) out.push_back(std::static_pointer_cast<TextCell>(c)->label->text());
    return out;
  }
  void scrollTo(double y) {
    view->setContentOffset({0, y});
    view->layoutIfNeeded();
  }

  std::shared_ptr<Texts> texts = std::make_shared<Texts>();
  std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
  std::shared_ptr<TouchCollection> view;
};

TEST_F(CollectionViewTest, ScrollingShowsOnlyItemsInViewAndReusesCells) {
  texts->sections = {Texts::numbered(90)};
  view->layoutIfNeeded();
  EXPECT_EQ(view->contentSize(), (Size{320, 30 * 110 - 10}));
  size_t mostShown = 0;
  for (double y = 0; y <= 30 * 110 - 10 - 440; y += 13) {
    scrollTo(y);
    const auto firstLine = int64_t(std::floor((y + 10) / 110)), lastLine = int64_t(std::ceil((y + 440) / 110)) - 1;
    std::vector<IndexPath> expected;
    for (int64_t line = firstLine; line <= lastLine; ++line)
      for (int64_t i = 0; i < 3; ++i)
        if (line * 110 < y + 440 && line * 110 + 100 > y) expected.push_back({0, line * 3 + i});
    ASSERT_EQ(view->indexPathsForVisibleItems(), expected) << "at " << y;
    for (auto& p : expected) ASSERT_EQ(view->cellForItemAtIndexPath(p)->frame(), view->layoutAttributesForItemAtIndexPath(p)->frame);
    mostShown = std::max(mostShown, expected.size());
  }
  EXPECT_LE(view->createdCellCount(), mostShown + 3);  // at most one line more than ever showed
  EXPECT_EQ(view->cellForItemAtIndexPath({0, 0}), nullptr);
  EXPECT_EQ(view->cellForItemAtIndexPath({0, 95}), nullptr);
}

TEST_F(CollectionViewTest, HeadersAreSupplementaryViewsThatComeAndGoWithTheirSection) {
  texts->headers = true;
  texts->sections = {Texts::numbered(3), Texts::numbered(12)};
  layout->setHeaderReferenceSize({0, 30});
  view->layoutIfNeeded();
  auto header1 = view->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {1, 0});
  ASSERT_TRUE(header1);
  EXPECT_EQ(header1->frame(), (Rect{0, 130, 320, 30}));
  scrollTo(200);
  EXPECT_EQ(view->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {0, 0}), nullptr);
  EXPECT_EQ(view->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {1, 0}), nullptr);
  scrollTo(0);
  // The header that left is handed out again rather than made anew.
  EXPECT_TRUE(view->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {0, 0}) == header1 ||
              view->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, {1, 0}) == header1);
}

TEST_F(CollectionViewTest, InsertAndDeleteKeepTheCellsOfItemsThatStay) {
  texts->sections = {Texts::numbered(4)};
  view->layoutIfNeeded();
  auto cell2 = view->cellForItemAtIndexPath({0, 2});
  texts->sections[0].erase(texts->sections[0].begin());
  texts->sections[0].push_back("new");
  view->performBatchUpdates([&] {
    view->deleteItemsAtIndexPaths({{0, 0}});
    view->insertItemsAtIndexPaths({{0, 3}});
  });
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"1", "2", "3", "new"}));
  EXPECT_EQ(view->cellForItemAtIndexPath({0, 1}), cell2);
  EXPECT_EQ(cell2->frame(), view->layoutAttributesForItemAtIndexPath({0, 1})->frame);

  texts->sections[0][1] = "two";
  view->reloadItemsAtIndexPaths({{0, 1}});
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"1", "two", "3", "new"}));

  testsupport::LogCapture log;
  texts->sections[0].push_back("unannounced");
  view->deleteItemsAtIndexPaths({{0, 0}});
  EXPECT_TRUE(log.contains("does not match the data source"));
  view->layoutIfNeeded();
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"1", "two", "3", "new", "unannounced"}));
}

TEST_F(CollectionViewTest, TapsSelectItemsAsTheDelegateAllows) {
  texts->sections = {Texts::numbered(15)};
  view->layoutIfNeeded();
  view->itemTappedAtPoint({50, 50});
  view->itemTappedAtPoint({160, 50});
  view->itemTappedAtPoint({105, 50});  // the gap between items
  EXPECT_EQ(texts->calls, (std::vector<std::string>{"select 0", "deselect 0", "select 1"}));
  EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 1}}));
  EXPECT_TRUE(view->cellForItemAtIndexPath({0, 1})->isSelected());

  view->setAllowsMultipleSelection(true);
  view->itemTappedAtPoint({50, 160});
  view->itemTappedAtPoint({160, 50});
  EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 3}}));
  scrollTo(200);
  view->itemTappedAtPoint({160, 490});  // item 13 may not be selected
  EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 3}}));
}

TEST_F(CollectionViewTest, ScrollToItemPutsItWhereAsked) {
  texts->sections = {Texts::numbered(90)};
  view->layoutIfNeeded();
  using P = CollectionViewScrollPosition;
  struct Case {
    int64_t item;
    P position;
    double offset;
  };
  for (auto c : std::initializer_list<Case>{
           {30, P::Top, 1100}, {30, P::CenteredVertically, 1100 + 50 - 220}, {30, P::Bottom, 1200 - 440},
           {89, P::Top, 3290 - 440}, {0, P::Bottom, 0}}) {
    view->scrollToItemAtIndexPath({0, c.item}, c.position);
    EXPECT_EQ(view->contentOffset().y, c.offset) << c.item;
    EXPECT_TRUE(view->cellForItemAtIndexPath({0, c.item}));
  }
}

TEST(CollectionViewTouches, AFingerTapSelectsTheItemUnderIt) {
  testsupport::ScopedManualClock time;
  auto texts = std::make_shared<Texts>();
  texts->sections = {Texts::numbered(9)};
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->setItemSize({100, 100});
  auto view = std::make_shared<CollectionView>(Rect(0, 0, 320, 440), layout);
  view->registerClass<TextCell>("text");
  view->setDataSource(texts);
  view->setDelegate(texts);
  auto root = std::make_shared<View>(Rect(0, 0, 320, 440));
  root->addSubview(view);
  view->layoutIfNeeded();
  testsupport::TouchDriver finger(root, time.clock());
  finger.tap({160, 160});
  EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{0, 4}}));
  EXPECT_EQ(texts->calls, (std::vector<std::string>{"select 4"}));
}

}  // namespace
}  // namespace ui
