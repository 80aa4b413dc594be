#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "COMPONENT/SMALLVIEW/OVApplicationEmptyCell.h"
#include "COMPONENT/SMALLVIEW/OVApplicationLeftAlignFlowLayout.h"
#include "COMPONENT/SMALLVIEW/OVApplicationSortButton.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/SMALLVIEW/OVRefreshButton.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OVEdgeLabel, FitsToItsTextPlusTheInsets) {
  ui::Label plain;
  plain.setText("Pending");
  plain.sizeToFit();
  auto label = OVEdgeLabel::ov_createEdgeLabelWith({4, 8, 4, 8}, "Pending", ui::Color::black(), plain.font(),
                                                   ui::TextAlignment::Center);
  label->sizeToFit();
  EXPECT_DOUBLE_EQ(label->bounds().width(), plain.bounds().width() + 16);
  EXPECT_DOUBLE_EQ(label->bounds().height(), plain.bounds().height() + 8);
  EXPECT_EQ(label->textRectForBounds(label->bounds()), (ui::Rect{{8, 4}, {plain.bounds().width(), plain.bounds().height()}}));
}

TEST(OVApplicationSortButton, CyclesThroughThreeStatesOnTaps) {
  auto button = OVApplicationSortButton::create();
  std::vector<uint64_t> reported;
  button->typeChangedBlock = [&](uint64_t t) { reported.push_back(t); };
  std::vector<bool> selected;
  for (int i = 0; i < 3; ++i) {
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    selected.push_back(button->isSelected());
  }
  EXPECT_EQ(reported, (std::vector<uint64_t>{1, 2, 0}));
  EXPECT_EQ(selected, (std::vector<bool>{true, true, false}));
  button->setType(2);
  EXPECT_FALSE(button->isSelected()) << "setting the type from code changes no look";
}

TEST(OVRefreshButton, SwapsItsIconForASpinner) {
  auto button = OVRefreshButton::create(ui::Rect{{0, 0}, {30, 30}});
  button->layoutIfNeeded();
  EXPECT_EQ(button->indicatorView->View::frame(), (ui::Rect{{5, 5}, {20, 20}}));
  button->startAnimation();
  EXPECT_TRUE(button->myImageView()->isHidden());
  EXPECT_TRUE(button->indicatorView->isAnimating());
  button->stopAnimation();
  EXPECT_FALSE(button->myImageView()->isHidden());
  EXPECT_FALSE(button->indicatorView->isAnimating());
}

TEST(OVApplicationDashLineView, DrawsOnceSizedAndReplacesItsLayer) {
  auto line = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(3, 2, ui::Color::black(), ui::Color::clear(), true);
  line->layoutIfNeeded();
  EXPECT_FALSE(line->shapeLayer) << "nothing to draw at zero size";
  line->setFrame({{0, 0}, {100, 1}});
  line->layoutIfNeeded();
  ASSERT_TRUE(line->shapeLayer);
  EXPECT_EQ(line->shapeLayer->lineWidth(), 1);
  auto first = line->shapeLayer;
  line->setFrame({{0, 0}, {200, 2}});
  line->layoutIfNeeded();
  EXPECT_NE(line->shapeLayer, first) << "a new size draws again";
  line->redrawWithQrnSettleLineLength(4, 4, ui::Color::whiteColor(), ui::Color::clear());
  EXPECT_EQ(line->sublayers().size(), 1u) << "the old line goes";
  EXPECT_EQ(line->shapeLayer->strokeColor(), ui::Color::whiteColor());

  auto column = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(2, 2, ui::Color::black(), ui::Color::clear(), false);
  column->setFrame({{0, 0}, {2, 50}});
  column->layoutIfNeeded();
  EXPECT_EQ(column->shapeLayer->lineWidth(), 2) << "a column as wide as the view";
}

// Items of fixed widths in one section with a header.
class Tags : public ui::CollectionViewDataSource, public ui::CollectionViewDelegateFlowLayout {
 public:
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(widths.size()); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& v, const ui::IndexPath& p) override {
    return v.dequeueReusableCellWithReuseIdentifier("tag", p);
  }
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                 const ui::IndexPath& p) override {
    return ui::Size{widths[size_t(p.row)], 30};
  }
  std::vector<double> widths{60, 80, 70, 120, 50};
};

TEST(OVApplicationLeftAlignFlowLayout, PacksEachRowFromTheLeftInset) {
  auto layout = std::make_shared<OVApplicationLeftAlignFlowLayout>();
  layout->setSectionInset({0, 10, 0, 10});
  layout->setMinimumInteritemSpacing(8);
  layout->setHeaderReferenceSize({300, 20});
  auto tags = std::make_shared<Tags>();
  auto view = std::make_shared<ui::CollectionView>(ui::Rect{{0, 0}, {300, 400}}, layout);
  view->registerClass<ui::CollectionViewCell>("tag");
  view->setDataSource(tags);
  view->setDelegate(tags);
  view->reloadData();
  view->layoutIfNeeded();
  std::vector<double> xs;
  for (int64_t i = 0; i < 5; ++i) xs.push_back(layout->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(i, 0))->frame.minX());
  // Row 1: 60 + 80 + 70 fit in 280; row 2 starts at the inset again.
  EXPECT_EQ(xs, (std::vector<double>{10, 78, 166, 10, 138}));
  for (const auto& a : layout->layoutAttributesForElementsInRect({{0, 0}, {300, 400}})) {
    if (!a.kind.empty()) {
      EXPECT_EQ(a.frame.minX(), 0) << "the header keeps the flow layout's place";
    }
  }
}

TEST(OVApplicationEmptyCell, ShowsThePictureAndTheLocalisedText) {
  OVSetLocalizedStringsStandIn({{"Load_Tip_Empty", "No data"}});
  auto cell = ui::ReusableView::create<OVApplicationEmptyCell>(ui::TableViewCellStyle::Default, OVApplicationEmptyCell::cellID());
  cell->setFrame({{0, 0}, {375, 300}});
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->tipLabel->text(), "No data");
  EXPECT_EQ(cell->imageView->frame().size, (ui::Size{123, 131}));
  EXPECT_EQ(cell->tipLabel->frame().minY(), cell->imageView->frame().maxY());
  EXPECT_DOUBLE_EQ(cell->container->frame().midX(), cell->contentView()->bounds().midX());
}

}  // namespace
