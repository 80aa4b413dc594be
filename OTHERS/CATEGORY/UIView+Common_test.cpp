#include "CATEGORY/UIView+Common.h"

#include "CATEGORY/UIImage+ColorAtPixel.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/SkeletonPlaceholder.h"
#include "UIKit/Lists/TableView.h"

#include <gtest/gtest.h>

namespace {

TEST(UIViewCommon, SkeletonsStartOnTheOuterListsOnly) {
  auto root = std::make_shared<ui::View>();
  auto wrapper = std::make_shared<ui::View>();
  auto outer = std::make_shared<ui::TableView>();
  auto inner = std::make_shared<ui::TableView>();
  outer->addSubview(inner);
  wrapper->addSubview(outer);
  root->addSubview(wrapper);
  findTableAndCollectionInSubViewsThenShowSkeleton(*root);
  EXPECT_TRUE(ui::isSkeletonActive(*outer));
  EXPECT_FALSE(ui::isSkeletonActive(*inner));
  findTableAndCollectionInSubViewsThenHideSkeleton(*root);
  EXPECT_FALSE(ui::isSkeletonActive(*outer));
}

TEST(UIViewCommon, GradientDirectionFollowsTheStyle) {
  // Black to white; where the light end lies tells the direction.
  struct Case {
    uint64_t style;
    bool topRightLight, bottomLeftLight, bottomRightLight;
  };
  for (const Case& c : {Case{0, true, false, true}, Case{1, false, true, true}, Case{7, true, false, true}}) {
    SCOPED_TRACE(c.style);
    ui::View view({{0, 0}, {100, 40}});
    view.addSublayer(std::make_shared<ui::ShapeLayer>());
    auto layer = ov_makeLayerGrandientWithFrame(view, view.bounds(), c.style, ui::Color::black(), ui::Color::whiteColor());
    EXPECT_EQ(view.sublayers().front(), layer) << "beneath the other layers";
    EXPECT_EQ(layer->frame(), view.bounds());
    auto image = ui::renderView(view, 1);
    auto light = [&](ui::Point p) { return colorAtPixel(*image, p)->red > 0.5; };
    EXPECT_FALSE(light({1, 1}));
    EXPECT_EQ(light({98, 1}), c.topRightLight);
    EXPECT_EQ(light({1, 38}), c.bottomLeftLight);
    EXPECT_EQ(light({98, 38}), c.bottomRightLight);
  }
}

TEST(UIViewCommon, DashBorderBeforeLayoutHasNoSize) {
  ui::View view;
  auto border = makeDashBorder(view, ui::Color::black(), ui::Color::clear(), 4, 1, {3, 2});
  EXPECT_EQ(border->frame().size, (ui::Size{0, 0}));
  ui::View sized({{0, 0}, {80, 30}});
  auto framed = makeDashBorder(sized, ui::Color::black(), ui::Color::clear(), 4, 1, {3, 2});
  EXPECT_EQ(framed->frame(), sized.bounds());
  EXPECT_EQ(framed->lineWidth(), 1);
}

TEST(UIViewCommon, ShadowStopsClippingAndUsesThePlainBounds) {
  ui::View view({{0, 0}, {50, 20}});
  view.setClipsToBounds(true);
  ov_addShadowWithColor(view, ui::Color::black(), 6, {0, 2}, 0.3);
  EXPECT_FALSE(view.clipsToBounds());
  EXPECT_EQ(view.shadow().radius, 6);
  EXPECT_EQ(view.shadow().opacity, 0.3);
  EXPECT_EQ(view.cornerRadius(), 0);
  ASSERT_TRUE(view.shadow().path);
}

TEST(UIViewCommon, LayoutPrioritiesSetOnePropertyOnBothAxes) {
  using ui::LayoutAxis;
  struct Case {
    const char* name;
    void (*apply)(ui::View&);
    bool compression;
    double value;
  };
  const Case cases[] = {{"compressionHigh", ov_compressionHigh, true, 750},
                        {"compressionLow", ov_compressionLow, true, 250},
                        {"huggingHigh", ov_huggingHigh, false, 750},
                        {"huggingLow", ov_huggingLow, false, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::View view;
    for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
      view.setContentCompressionResistancePriority(500, axis);
      view.setContentHuggingPriority(500, axis);
    }
    c.apply(view);
    for (LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
      SCOPED_TRACE(int(axis));
      EXPECT_EQ(view.contentCompressionResistancePriority(axis), c.compression ? c.value : 500);
      EXPECT_EQ(view.contentHuggingPriority(axis), c.compression ? 500 : c.value);
    }
  }
}

}  // namespace
