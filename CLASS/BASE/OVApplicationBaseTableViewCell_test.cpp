#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

namespace {

class QuoteRowCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(QuoteRowCell)
  static double rowHeight() { return 60; }
  double classRowHeight() const override { return rowHeight(); }
};
OV_REGISTER_TABLE_CELL(QuoteRowCell);

class SectionHeader : public OVApplicationBaseTableViewHeaderFooterView {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "SectionHeader"; }
};
OV_REGISTER_HEADER_FOOTER(SectionHeader);

TEST(CellRegistration, ByClassNameSkippingUnknownNames) {
  ui::TableView table({{0, 0}, {375, 600}});
  ov_registeAllWith(table, {"QuoteRowCell", "NoSuchCell", "OVItemSwitchCell", "SectionHeader"});
  auto quote = table.dequeueReusableCellWithIdentifier("QuoteRowCell");
  auto toggle = table.dequeueReusableCellWithIdentifier("OVItemSwitchCell");
  ASSERT_TRUE(std::dynamic_pointer_cast<QuoteRowCell>(quote));
  ASSERT_TRUE(std::dynamic_pointer_cast<OVItemSwitchCell>(toggle));
  EXPECT_EQ(quote->reuseIdentifier(), "QuoteRowCell");
  EXPECT_TRUE(std::dynamic_pointer_cast<SectionHeader>(table.dequeueReusableHeaderFooterViewWithIdentifier("SectionHeader")));
  EXPECT_EQ(table.dequeueReusableCellWithIdentifier("NoSuchCell"), nullptr);
}

TEST(CellRegistration, KindsDoNotMix) {
  ui::TableView table({{0, 0}, {375, 600}});
  ov_registeCellWith(table, "SectionHeader");
  ov_registeHeaderFooterWith(table, "QuoteRowCell");
  EXPECT_EQ(table.dequeueReusableCellWithIdentifier("SectionHeader"), nullptr);
  EXPECT_EQ(table.dequeueReusableHeaderFooterViewWithIdentifier("QuoteRowCell"), nullptr);
}

TEST(BaseCells, NeverHighlightAndCardInsets) {
  auto cell = ui::ReusableView::create<OVApplicationBaseShadowTableViewCell>(ui::TableViewCellStyle::Default, "s");
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);
  cell->setFrame({{0, 0}, {375, 100}});
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->bgView->frame(), (ui::Rect{{15, 5}, {345, 90}}));
  EXPECT_EQ(cell->bgView->cornerRadius(), 10);
}

TEST(ContainerCell, FrameFromTheClassRowHeightAndCornerMasks) {
  auto cell = ui::ReusableView::create<QuoteRowCell>(ui::TableViewCellStyle::Default, "QuoteRowCell");
  const double s = OVScreenShortSide();
  EXPECT_EQ(cell->container->frame(), (ui::Rect{{12, 0}, {s - 24, 60}}));
  EXPECT_EQ(cell->container->superview().get(), cell.get());
  cell->container->setBackgroundColor(ui::Color::black());
  // A rounded corner leaves its outermost pixel clear; a square one paints it.
  auto cornerIsRound = [&](int x, int y) {
    const auto image = ui::renderView(*cell->container, 1);
    return (image->pixel(x == 0 ? 0 : image->pixelWidth() - 1, y == 0 ? 0 : image->pixelHeight() - 1) >> 24) == 0;
  };
  struct Case {
    uint64_t mask;
    bool topLeft, topRight, bottomLeft, bottomRight;
  };
  for (const Case& c : {Case{0, false, false, false, false}, Case{3, true, true, false, false},
                        Case{12, false, false, true, true}, Case{15, true, true, true, true}}) {
    SCOPED_TRACE(c.mask);
    cell->setRectCorner(c.mask);
    EXPECT_EQ(cornerIsRound(0, 0), c.topLeft);
    EXPECT_EQ(cornerIsRound(1, 0), c.topRight);
    EXPECT_EQ(cornerIsRound(0, 1), c.bottomLeft);
    EXPECT_EQ(cornerIsRound(1, 1), c.bottomRight);
  }
}

TEST(RowItems, DequeueUnderTheClassNameAndCopyVisibleRows) {
  ui::TableView table({{0, 0}, {375, 600}});
  OVRowItem item(3, "OVItemSwitchCell");
  item.setReuseIdentifer(std::nullopt);
  EXPECT_EQ(item.reuseIdentifer(), "OVItemSwitchCell");
  auto cell = item.reuseCellInTableView(table);
  EXPECT_TRUE(std::dynamic_pointer_cast<OVItemSwitchCell>(cell));
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);

  OVRowItem unknown(1, "NoSuchCell");
  EXPECT_NE(unknown.reuseCellInTableView(table), nullptr);  // the table always gets a cell

  OVSectionItem::Rows visible{std::make_shared<OVRowItem>(1, "OVItemCell")};
  OVSectionItem section(0, visible, visible);
  section.visableRowItems.clear();
  EXPECT_EQ(visible.size(), 1u);
}

TEST(SwitchCell, OnlyTheUsersFlipReachesTheBlock) {
  auto cell = ui::ReusableView::create<OVItemSwitchCell>(ui::TableViewCellStyle::Default, "OVItemSwitchCell");
  std::vector<bool> heard;
  cell->onSwitchValueChangeBlock = [&](bool on) { heard.push_back(on); };
  cell->aSwitch->setOn(true);
  EXPECT_TRUE(heard.empty());
  cell->aSwitch->setOn(false);
  cell->aSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
