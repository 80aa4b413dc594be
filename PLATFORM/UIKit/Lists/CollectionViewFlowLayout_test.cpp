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

// Items with their own sizes (by id, so that a shifted item keeps its size), changed one batch at
// a time; after each, every frame must equal what a fresh layout of the same items gives.
struct Changes {
  std::vector<std::vector<int>> ids;
  int next = 1000;
  int sizeAsks = 0;
  static Size sizeOf(int id) { return {double(60 + (id * 37) % 90), double(30 + (id * 13) % 40)}; }
  Fixture make(Size view, CollectionViewScrollDirection direction) {
    std::vector<int64_t> counts;
    for (auto& s : ids) counts.push_back(int64_t(s.size()));
    Fixture f(counts, view);
    f.layout->setScrollDirection(direction);
    f.layout->setHeaderReferenceSize({24, 24});
    f.layout->setFooterReferenceSize({16, 16});
    f.items->size = [this](const IndexPath& p) {
      ++sizeAsks;
      return std::optional(sizeOf(ids[size_t(p.section)][size_t(p.row)]));
    };
    f.view_->layoutIfNeeded();
    return f;
  }
  void sync(Fixture& f) {
    f.items->counts.clear();
    for (auto& s : ids) f.items->counts.push_back(int64_t(s.size()));
  }
};

struct Snapshot {
  std::vector<Rect> frames;
  Size content;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
void PrintTo(const Snapshot& s, std::ostream* o) {
  *o << "content " << s.content.width << " x " << s.content.height << ":";
  for (auto& r : s.frames) {
    *o << " ";
    PrintTo(r, o);
  }
}

Snapshot snapshot(Fixture& f) {
  Snapshot out;
  f.view_->layoutIfNeeded();
  for (int64_t s = 0; s < f.view_->numberOfSections(); ++s) {
    for (auto& r : f.frames(s)) out.frames.push_back(r);
    for (auto* kind : {&kCollectionElementKindSectionHeader, &kCollectionElementKindSectionFooter})
      if (auto a = f.layout->layoutAttributesForSupplementaryViewOfKind(*kind, {s, 0})) out.frames.push_back(a->frame);
  }
  out.content = f.view_->contentSize();
  return out;
}

TEST(CollectionViewFlowLayout, DeletionsAndInsertionsGiveTheFramesOfAFreshLayout) {
  struct Step {
    std::vector<IndexPath> deleted, inserted;  // before and after places, as the view takes them
    double width = 0;                          // a new view width instead, when set
  };
  struct Case {
    const char* name;
    CollectionViewScrollDirection direction;
    std::vector<int64_t> counts;
    std::vector<Step> steps;
  };
  using D = CollectionViewScrollDirection;
  const std::vector<Case> cases = {
      {"appends one at a time", D::Vertical, {9}, {{{}, {{0, 9}}}, {{}, {{0, 10}}}, {{}, {{0, 11}}}}},
      {"inserts at the start and in the middle", D::Vertical, {9}, {{{}, {{0, 0}}}, {{}, {{0, 5}, {0, 6}}}}},
      {"deletes the first, a middle one and the last", D::Vertical, {9}, {{{{0, 0}}, {}}, {{{0, 4}}, {}}, {{{0, 6}}, {}}}},
      {"deletes and inserts in one batch", D::Vertical, {9}, {{{{0, 2}, {0, 7}}, {{0, 0}, {0, 8}}}}},
      {"empties a section and fills it again", D::Vertical, {2}, {{{{0, 0}, {0, 1}}, {}}, {{}, {{0, 0}}}}},
      {"moves the sections below a changed one", D::Vertical, {4, 3, 5},
       {{{}, {{0, 4}}}, {{{1, 0}}, {{2, 5}}}, {{{0, 1}, {2, 0}}, {{1, 1}}}}},
      {"inserts after a width change", D::Vertical, {9},
       {{{}, {{0, 9}}}, {{}, {}, 250}, {{}, {{0, 3}}}, {{}, {}, 420}, {{{0, 0}}, {{0, 10}}}}},
      {"lays out columns sideways", D::Horizontal, {7, 3}, {{{}, {{0, 7}}}, {{{0, 0}}, {{1, 3}}}, {{}, {{0, 2}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Changes changes;
    for (int64_t n : c.counts) {
      changes.ids.emplace_back();
      for (int64_t i = 0; i < n; ++i) changes.ids.back().push_back(changes.next++);
    }
    Size view{320, 300};
    Fixture f = changes.make(view, c.direction);
    for (size_t k = 0; k < c.steps.size(); ++k) {
      SCOPED_TRACE(k);
      const Step& step = c.steps[k];
      if (step.width > 0) {
        view = c.direction == D::Vertical ? Size{step.width, view.height} : Size{view.width, step.width};
        f.view_->setFrame(Rect({0, 0}, view));
      } else {
        // Deletions from the bottom up name places before the batch; insertions in order, after it.
        for (auto it = step.deleted.rbegin(); it != step.deleted.rend(); ++it)
          changes.ids[size_t(it->section)].erase(changes.ids[size_t(it->section)].begin() + it->row);
        for (auto& p : step.inserted)
          changes.ids[size_t(p.section)].insert(changes.ids[size_t(p.section)].begin() + p.row, changes.next++);
        changes.sync(f);
        f.view_->performBatchUpdates([&] {
          f.view_->deleteItemsAtIndexPaths(step.deleted);
          f.view_->insertItemsAtIndexPaths(step.inserted);
        });
      }
      Fixture fresh = changes.make(view, c.direction);
      EXPECT_EQ(snapshot(f), snapshot(fresh));
    }
  }
}

TEST(CollectionViewFlowLayout, AnAppendAsksOnlyForTheSizesAroundTheEnd) {
  Changes changes;
  changes.ids.push_back({});
  for (int i = 0; i < 200; ++i) changes.ids[0].push_back(changes.next++);
  Fixture f = changes.make({320, 300}, CollectionViewScrollDirection::Vertical);
  changes.sizeAsks = 0;
  changes.ids[0].push_back(changes.next++);
  changes.sync(f);
  f.view_->insertItemsAtIndexPaths({{0, 200}});
  f.view_->layoutIfNeeded();
  // The new item and the items of the line before it; not the 200 above.
  EXPECT_LE(changes.sizeAsks, 8);
  EXPECT_GE(changes.sizeAsks, 1);
  // A change of insets lays out every item again.
  changes.sizeAsks = 0;
  f.items->insets[0] = {4, 4, 4, 4};
  changes.ids[0].push_back(changes.next++);
  changes.sync(f);
  f.view_->insertItemsAtIndexPaths({{0, 201}});
  f.view_->layoutIfNeeded();
  EXPECT_EQ(changes.sizeAsks, 202);
}

}  // namespace
}  // namespace ui
