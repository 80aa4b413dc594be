#include "UIKit/Lists/CollectionViewFlowLayout.h"

#include "UIKit/Lists/CollectionView.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace ui {

namespace {

struct Items : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
  std::vector<int64_t> counts;
  std::function<std::optional<Size>(const IndexPath&)> size = [](const IndexPath&) { return std::nullopt; };
  std::map<int64_t, EdgeInsets> insets;

  int64_t numberOfSectionsInCollectionView(CollectionView&) override { return int64_t(counts.size()); }
  int64_t numberOfItemsInSection(CollectionView&, int64_t s) override { return counts[size_t(s)]; }
  CollectionViewCellPtr cellForItemAtIndexPath(CollectionView& c, const IndexPath& p) override {
    return c.dequeueReusableCellWithReuseIdentifier("item", p);
  }
  std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&, const IndexPath& p) override {
    return size(p);
  }
  std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int64_t s) override {
    auto it = insets.find(s);
    return it == insets.end() ? std::nullopt : std::optional(it->second);
  }
};

struct Fixture {
  explicit Fixture(std::vector<int64_t> counts, Size view = {320, 480}) {
    items->counts = std::move(counts);
    layout->setItemSize({100, 50});
    layout->setSectionInset({10, 10, 10, 10});
    view_ = std::make_shared<CollectionView>(Rect({0, 0}, view), layout);
    view_->registerClass<CollectionViewCell>("item");
    view_->setDataSource(items);
    view_->setDelegate(items);
  }
  std::vector<Rect> frames(int64_t section) {
    std::vector<Rect> out;
    for (int64_t i = 0; i < view_->numberOfItemsInSection(section); ++i)
      out.push_back(view_->layoutAttributesForItemAtIndexPath({section, i})->frame);
    return out;
  }
  std::shared_ptr<Items> items = std::make_shared<Items>();
  std::shared_ptr<CollectionViewFlowLayout> layout = std::make_shared<CollectionViewFlowLayout>();
  std::shared_ptr<CollectionView> view_;
};

TEST(CollectionViewFlowLayout, LinesSpreadTheirItemsAndTheLastLineKeepsTheirColumns) {
  Fixture f({5});
  // 300 usable points take two 100-point items at the 10-point minimum; the gap widens to 100.
  // The lone item of the last line stands in the first column.
  EXPECT_EQ(f.frames(0), (std::vector<Rect>{
                             {10, 10, 100, 50}, {210, 10, 100, 50}, {10, 70, 100, 50}, {210, 70, 100, 50},
                             {10, 130, 100, 50}}));
  EXPECT_EQ(f.layout->collectionViewContentSize(), (Size{320, 190}));

  // Three 90-point items a line with 15 points between them; the last line's two keep the columns.
  Fixture grid({5});
  grid.items->size = [](const IndexPath&) { return std::optional(Size{90, 40}); };
  grid.layout->setMinimumInteritemSpacing(15);
  grid.layout->invalidateLayout();
  const auto frames = grid.frames(0);
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[3].origin.x, frames[0].origin.x);
  EXPECT_EQ(frames[4].origin.x, frames[1].origin.x);
}

TEST(CollectionViewFlowLayout, LinesOfOneItemEachStandInTheMiddle) {
  // A 200-point item takes a line of its own; the last is centred like the others.
  Fixture f({2});
  f.items->size = [](const IndexPath&) { return std::optional(Size{200, 50}); };
  f.layout->invalidateLayout();
  EXPECT_EQ(f.frames(0), (std::vector<Rect>{{60, 10, 200, 50}, {60, 70, 200, 50}}));
}

TEST(CollectionViewFlowLayout, ItemsOfALineAreCentredOnTheTallest) {
  Fixture f({3});
  f.items->size = [](const IndexPath& p) { return std::optional(Size{90, p.row == 1 ? 80.0 : 40.0}); };
  f.layout->invalidateLayout();
  EXPECT_EQ(f.frames(0), (std::vector<Rect>{{10, 30, 90, 40}, {115, 10, 90, 80}, {220, 30, 90, 40}}));
}

TEST(CollectionViewFlowLayout, SectionsStackWithHeadersInsetsAndFooters) {
  Fixture f({2, 1});
  f.layout->setHeaderReferenceSize({0, 40});
  f.layout->setFooterReferenceSize({0, 30});
  f.items->insets[1] = {0, 20, 5, 20};
  f.layout->invalidateLayout();
  f.view_->layoutIfNeeded();
  auto header = [&](int64_t s) {
    return f.layout->layoutAttributesForSupplementaryViewOfKind(kCollectionElementKindSectionHeader, {s, 0})->frame;
  };
  auto footer = [&](int64_t s) {
    return f.layout->layoutAttributesForSupplementaryViewOfKind(kCollectionElementKindSectionFooter, {s, 0})->frame;
  };
  // Section 0: header 0-40, inset 10, one line 50-100, inset 10, footer 110-140.
  EXPECT_EQ(header(0), (Rect{0, 0, 320, 40}));
  EXPECT_EQ(f.frames(0), (std::vector<Rect>{{10, 50, 100, 50}, {210, 50, 100, 50}}));
  EXPECT_EQ(footer(0), (Rect{0, 110, 320, 30}));
  // Section 1 with its own insets: header 140-180, item, inset 5, footer.
  EXPECT_EQ(header(1), (Rect{0, 140, 320, 40}));
  EXPECT_EQ(f.frames(1), (std::vector<Rect>{{110, 180, 100, 50}}));
  EXPECT_EQ(footer(1), (Rect{0, 235, 320, 30}));
  EXPECT_EQ(f.view_->contentSize(), (Size{320, 265}));
}

TEST(CollectionViewFlowLayout, HorizontalLayoutsFillColumnsAndScrollSideways) {
  Fixture f({5}, {320, 130});
  f.layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
  f.layout->setSectionInset({10, 10, 10, 10});
  // 110 usable points down take two 50-point items; columns are 100 wide; the last column's
  // lone item keeps the first row.
  EXPECT_EQ(f.frames(0), (std::vector<Rect>{
                             {10, 10, 100, 50}, {10, 70, 100, 50}, {120, 10, 100, 50}, {120, 70, 100, 50},
                             {230, 10, 100, 50}}));
  EXPECT_EQ(f.layout->collectionViewContentSize(), (Size{340, 130}));
}

TEST(CollectionViewFlowLayout, ARectGetsOnlyTheElementsItTouches) {
  Fixture f({40});
  f.layout->setHeaderReferenceSize({0, 20});
  f.view_->layoutIfNeeded();
  // Lines start at 30, 90, 150, ...; a rect from 100 to 200 touches the lines at 90 and 150.
  auto in = f.layout->layoutAttributesForElementsInRect(Rect(0, 100, 320, 100));
  std::vector<int64_t> items;
  for (auto& a : in) {
    EXPECT_TRUE(a.isCell());
    items.push_back(a.indexPath.row);
  }
  EXPECT_EQ(items, (std::vector<int64_t>{2, 3, 4, 5}));
  auto top = f.layout->layoutAttributesForElementsInRect(Rect(0, 0, 320, 25));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].kind, kCollectionElementKindSectionHeader);
}

}  // namespace
}  // namespace ui
