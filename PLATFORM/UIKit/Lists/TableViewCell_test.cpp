#include "UIKit/Lists/TableViewCell.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

namespace ui {

namespace {

std::shared_ptr<TableViewCell> cell(TableViewCellStyle style) {
  auto c = ReusableView::create<TableViewCell>(style, "id");
  c->setFrame(Rect(0, 0, 320, 60));
  return c;
}

TEST(TableViewCell, AccessoriesAndEditingControlsTakeTheirRoomFromTheContentView) {
  using A = TableViewCellAccessoryType;
  struct Case {
    const char* name;
    A accessory;
    bool customAccessory, editing, reorder;
    Rect content;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"plain", A::None, false, false, false, {0, 0, 320, 60}},
           {"disclosure", A::DisclosureIndicator, false, false, false, {0, 0, 282, 60}},
           {"custom accessory", A::None, true, false, false, {0, 0, 255, 60}},
           {"editing hides the accessory", A::Checkmark, false, true, false, {38, 0, 282, 60}},
           {"editing with a reorder grip", A::None, false, true, true, {38, 0, 244, 60}},
       }) {
    auto v = cell(TableViewCellStyle::Default);
    v->setAccessoryType(c.accessory);
    if (c.customAccessory) v->setAccessoryView(std::make_shared<View>(Rect(0, 0, 50, 20)));
    v->setEditingStyle(TableViewCellEditingStyle::Delete);
    v->setShowsReorderControl(c.reorder);
    v->setEditing(c.editing);
    v->layoutIfNeeded();
    EXPECT_EQ(v->contentView()->frame(), c.content) << c.name;
    if (c.customAccessory) {
      EXPECT_EQ(v->accessoryView()->frame(), (Rect{255, 20, 50, 20})) << c.name;
    }
  }
}

TEST(TableViewCell, StandardStylesPlaceTheirLabels) {
  auto value1 = cell(TableViewCellStyle::Value1);
  value1->textLabel()->setText("Balance");
  value1->detailTextLabel()->setText("1,024.00");
  value1->layoutIfNeeded();
  const Rect detail = value1->detailTextLabel()->frame();
  EXPECT_EQ(detail.maxX(), 305);  // right aligned on the 15-point margin
  EXPECT_EQ(detail.midY(), 30);
  EXPECT_EQ(value1->textLabel()->frame().minX(), 15);
  EXPECT_LE(value1->textLabel()->frame().maxX(), detail.minX());
  // A figure that grows after the cell was laid out (a ticking profit) takes its new width.
  value1->detailTextLabel()->setText("-1,024,000.00");
  value1->layoutIfNeeded();
  const Rect grown = value1->detailTextLabel()->frame();
  EXPECT_GE(grown.width(), value1->detailTextLabel()->sizeThatFits({1e6, 1e6}).width - 1e-9);
  EXPECT_EQ(grown.maxX(), 305);
  EXPECT_LE(value1->textLabel()->frame().maxX(), grown.minX());

  auto subtitle = cell(TableViewCellStyle::Subtitle);
  subtitle->textLabel()->setText("Title");
  subtitle->detailTextLabel()->setText("Detail");
  subtitle->layoutIfNeeded();
  const Rect top = subtitle->textLabel()->frame(), below = subtitle->detailTextLabel()->frame();
  EXPECT_EQ(top.maxY(), below.minY());
  EXPECT_NEAR(top.minY() + below.maxY(), 60, 1e-9);  // the pair is centred
  EXPECT_GT(subtitle->heightThatFits(320), 44 - 1e-9);
}

TEST(TableViewCell, SelectionShowsABackgroundUnlessTheStyleIsNoneAndReuseClearsIt) {
  auto v = cell(TableViewCellStyle::Default);
  v->setSelected(true);
  ASSERT_FALSE(v->subviews().empty());
  const ViewPtr highlight = v->subviews().front();  // behind the content
  EXPECT_NE(highlight, v->contentView());
  EXPECT_EQ(highlight->frame(), v->bounds());

  v->prepareForReuse();
  EXPECT_FALSE(v->isSelected());
  EXPECT_EQ(highlight->superview(), nullptr);

  v->setSelectionStyle(TableViewCellSelectionStyle::None);
  v->setHighlighted(true);
  EXPECT_EQ(v->subviews().front(), v->contentView());

  auto custom = std::make_shared<View>();
  v->setSelectionStyle(TableViewCellSelectionStyle::Default);
  v->setSelectedBackgroundView(custom);
  EXPECT_EQ(v->subviews().front(), custom);
}

TEST(TableViewCell, TheSeparatorRunsAlongTheBottomWithinItsInsets) {
  auto v = cell(TableViewCellStyle::Default);
  v->setSeparator(true, Color::black(), {0, 15, 0, 10});
  v->layoutIfNeeded();
  EXPECT_EQ(v->separatorView()->frame(), (Rect{15, 59.5, 295, 0.5}));
  v->setSeparator(false, Color::black(), {0, 15, 0, 10});
  EXPECT_TRUE(v->separatorView()->isHidden());
}

}  // namespace
}  // namespace ui
