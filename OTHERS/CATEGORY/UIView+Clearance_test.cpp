#include "CATEGORY/UIView+Clearance.h"

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

namespace {

TEST(UIViewClearance, TheBoxRisesToTheNearestPlaceClearOfEveryFrame) {
  const ui::Rect box{{300, 600}, {50, 50}};  // bottom 650
  struct Case {
    const char* what;
    std::vector<ui::Rect> frames;
    double highestTop;
    std::optional<double> bottom;
  };
  const Case cases[] = {
      {"nothing in the way", {{{0, 600}, {290, 50}}}, 0, 650},
      {"touching edges do not overlap", {{{300, 650}, {50, 20}}, {{350, 600}, {20, 50}}}, 0, 650},
      {"one label under it", {{{280, 620}, {60, 20}}}, 0, 620},
      {"a label, then the icon above it", {{{280, 620}, {60, 20}}, {{290, 580}, {30, 30}}}, 0, 580},
      {"frames listed top first", {{{290, 580}, {30, 30}}, {{280, 620}, {60, 20}}}, 0, 580},
      {"a gap just tall enough between two rows", {{{280, 620}, {60, 20}}, {{280, 500}, {60, 20}}}, 0, 620},
      {"a gap too short between two rows", {{{280, 620}, {60, 20}}, {{280, 580}, {60, 20}}}, 0, 580},
      {"no room below the highest top", {{{280, 620}, {60, 20}}, {{280, 560}, {60, 40}}}, 520, std::nullopt},
      {"empty frames are ignored", {{{300, 600}, {0, 50}}}, 0, 650},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ov_clearBottom(c.frames, box, c.highestTop), c.bottom);
  }
}

TEST(UIViewClearance, ContentFramesAreTheShownTextsAndPicturesInTheGivenSpace) {
  auto root = std::make_shared<ui::View>(ui::Rect{{0, 0}, {200, 400}});
  auto card = std::make_shared<ui::View>(ui::Rect{{10, 100}, {180, 100}});
  root->addSubview(card);
  auto name = std::make_shared<ui::Label>();
  name->setFrame({{5, 10}, {50, 20}});
  name->setText("Feedback");
  card->addSubview(name);
  auto empty = std::make_shared<ui::Label>();
  empty->setFrame({{5, 40}, {50, 20}});
  card->addSubview(empty);
  auto icon = std::make_shared<ui::ImageView>(ui::Image::filled({4, 4}, ui::Color::black()));
  icon->setFrame({{60, 10}, {30, 30}});
  card->addSubview(icon);
  auto blank = std::make_shared<ui::ImageView>();
  blank->setFrame({{100, 10}, {30, 30}});
  card->addSubview(blank);
  auto hidden = std::make_shared<ui::View>(ui::Rect{{0, 60}, {180, 40}});
  hidden->setHidden(true);
  auto inside = std::make_shared<ui::Label>();
  inside->setText("hidden");
  inside->setFrame({{0, 0}, {50, 20}});
  hidden->addSubview(inside);
  card->addSubview(hidden);
  const std::vector<ui::Rect> expected{{{15, 110}, {50, 20}}, {{70, 110}, {30, 30}}};
  EXPECT_EQ(ov_contentFrames(*card, *root), expected);
}

}  // namespace
