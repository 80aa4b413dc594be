// A chip strip brought to rest on its chosen chip shows it whole, cuts no chip at its start, and
// pads its end only while the chosen chip needs that room.
#include "UIKit/Lists/CollectionViewStrip.h"

#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ui;

// Five 100-point chips, 10 apart, with 10-point margins: 560 points of content.
struct Chips : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
  int64_t numberOfItemsInSection(CollectionView&, int64_t) override { return 5; }
  CollectionViewCellPtr cellForItemAtIndexPath(CollectionView& c, const IndexPath& p) override {
    return c.dequeueReusableCellWithReuseIdentifier("chip", p);
  }
  std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&, const IndexPath&) override {
    return Size{100, 30};
  }
};

TEST(CollectionViewStrip, TheChosenChipRestsWholeAndNoChipIsCutAtTheStart) {
  auto layout = std::make_shared<CollectionViewFlowLayout>();
  layout->setScrollDirection(CollectionViewScrollDirection::Horizontal);
  layout->setMinimumLineSpacing(10);
  layout->setMinimumInteritemSpacing(10);
  layout->setSectionInset({7, 10, 7, 10});
  auto strip = std::make_shared<CollectionView>(Rect{0, 0, 250, 44}, layout);
  strip->setFadesTrailingEdge(true);
  strip->registerClass<CollectionViewCell>("chip");
  auto chips = std::make_shared<Chips>();
  strip->setDataSource(chips);
  strip->setDelegate(chips);
  strip->layoutIfNeeded();
  ASSERT_EQ(strip->contentSize().width, 560);

  // One after another, each from where the one before left the strip.
  const struct {
    StripReveal how;
    int64_t chosen;
    double offset, padding;
    const char* why;
  } cases[] = {
      {StripReveal::Centre, 3, 230, 0, "past the right edge: brought in whole, the chip before it whole at the start"},
      {StripReveal::Centre, 4, 330, 20, "the last chip: the end is padded so that the chip before it is not cut at the start"},
      {StripReveal::Centre, 0, 0, 0, "the first chip: back at the start, the padding gone"},
      {StripReveal::WhereCut, 1, 0, 0, "whole where the strip rests, clear of its fading edge: the strip stays"},
      {StripReveal::WhereCut, 2, 120, 0, "cut where the strip rests: brought in as a tap would"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    revealStripItem(*strip, c.chosen, c.how, false);
    const Rect chip = strip->layoutAttributesForItemAtIndexPath(IndexPath::forItem(c.chosen, 0))->frame;
    const double offset = strip->contentOffset().x;
    EXPECT_DOUBLE_EQ(offset, c.offset);
    EXPECT_DOUBLE_EQ(strip->contentInset().right, c.padding);
    EXPECT_GE(chip.minX(), offset);
    EXPECT_LE(chip.maxX(), offset + 250);
  }
}

}  // namespace
