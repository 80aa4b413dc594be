// The folder tab bar: tab widths per placement and badge, the "99+" formatter, badge shapes, image
// zoom on selection and swipe, images loaded only when they change, lists shorter than the titles,
// and the long press.
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCell.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "UIKit/Drawing/Render.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

using Bar = OVAdvisoryCategoryTitleView;

std::shared_ptr<Bar> bar(std::vector<std::string> titles, std::vector<int64_t> counts) {
  auto view = Bar::create({{0, 0}, {375, 48}});
  view->titles = std::move(titles);
  view->counts = std::move(counts);
  return view;
}

OVAdvisoryCategoryTitleCellModel& model(const Bar& view, size_t i) {
  return static_cast<OVAdvisoryCategoryTitleCellModel&>(*view.itemModels().at(i));
}

double textWidth(const std::string& text, const ui::Font& font) { return mx_sizeWithFont(text, font, {1e6, 1e6}).width; }

TEST(OVAdvisoryCategoryTitleView, TabWidthFollowsPlacementAndBadge) {
  struct Case {
    const char* what;
    std::vector<uint64_t> types;
    int64_t count;
    double extra;  // beyond the title: image, spacing
    bool titleCounts;
  } cases[] = {
      {"no placements given: image left, 5 apart", {}, 0, 5 + 20, true},
      {"above", {0}, 0, 0, true},  // the title is wider than the image
      {"right", {3}, 0, 5 + 20, true},
      {"image only", {4}, 0, 20, false},
      {"title only", {5}, 0, 0, true},
      {"unknown placement", {9}, 0, 0, false},
      {"count 7 adds its badge", {5}, 7, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto view = bar({"Colleagues"}, {c.count});
    view->imageTypes = c.types;
    view->reloadData();
    view->layoutIfNeeded();
    const double title = textWidth("Colleagues", view->titleFont);
    double expected = (c.titleCounts ? title : 0) + c.extra;
    if (c.count > 0) expected += textWidth(std::to_string(c.count), view->numberLabelFont) + 10;
    EXPECT_NEAR(view->items()[0]->frame().width(), expected, 1);
  }
}

TEST(OVAdvisoryCategoryTitleView, FolderStyleShows99PlusAndBadgeShapes) {
  auto view = bar({}, {});
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> folders;
  for (auto [name, count] : {std::pair{"All", 0}, std::pair{"Team", 7}, std::pair{"Clients", 120}}) {
    folders.push_back(std::make_shared<OVIMCategoryInfoModel>());
    folders.back()->name = name;
    folders.back()->unReadChatCount = count;
  }
  view->applyFolderStyle();
  view->setFolders(folders);
  view->shouldMakeRoundWhenSingleNumber = true;
  view->reloadData();
  view->layoutIfNeeded();
  const auto& cells = view->items();
  auto cell = [&](size_t i) { return std::static_pointer_cast<OVAdvisoryCategoryTitleCell>(cells[i]); };
  EXPECT_TRUE(cell(0)->numberLabel->isHidden());
  EXPECT_NEAR(cells[0]->frame().width(), textWidth("All", view->titleFont) + 0 + 5, 1) << "no badge part";
  EXPECT_EQ(cell(2)->numberLabel->text(), "99+");
  EXPECT_NEAR(cells[2]->frame().width(),
              textWidth("Clients", view->titleFont) + 0 + 5 + textWidth("99+", view->numberLabelFont) + 12, 1);
  EXPECT_DOUBLE_EQ(cell(1)->numberLabel->frame().width(), 16) << "one digit: a circle";
  EXPECT_NEAR(cell(2)->numberLabel->frame().width(), model(*view, 2).numberStringWidth() + 12, 0.01);
  EXPECT_DOUBLE_EQ(cell(2)->numberLabel->cornerRadius(), 8);
  EXPECT_DOUBLE_EQ(cells[1]->frame().minX() - cells[0]->frame().maxX(), 25) << "the tabs stand 25 apart";
  EXPECT_EQ(cell(0)->currentImageInfo, "icon_chat_badge_blue") << "selected";
  EXPECT_EQ(cell(1)->currentImageInfo, "icon_chat_badge_gray");
  EXPECT_TRUE(ui::renderViewToPng(*view, renderPath("advisory-folder-tabs.png").string(), 2));

  view->shouldMakeRoundWhenSingleNumber = false;
  view->counts = {0, 10, 1};
  view->reloadData();
  view->layoutIfNeeded();
  EXPECT_NEAR(cell(1)->numberLabel->frame().width(), textWidth("10", view->numberLabelFont) + 12, 0.5);
}

TEST(OVAdvisoryCategoryTitleView, FolderDotSitsHighBesideTheTitleNotOnItsBaseline) {
  auto folder = std::make_shared<OVIMCategoryInfoModel>();
  folder->name = "VIP clients";
  auto view = OVAdvisoryCategoryTitleView::folderTabs({{0, 0}, {375, 48}}, {folder, folder},
                                                      ui::Font::systemFont(16, ui::FontWeight::Semibold));
  view->reloadData();
  view->layoutIfNeeded();
  for (size_t i : {0u, 1u}) {
    SCOPED_TRACE(i == 0 ? "selected" : "not selected");
    auto cell = std::static_pointer_cast<OVAdvisoryCategoryTitleCell>(view->items()[i]);
    const ui::Rect dot = cell->imageView->frame();
    const ui::Rect title = cell->titleLabel()->frame();
    EXPECT_GE(dot.minX(), title.maxX() - 0.5) << "after the last letter";
    EXPECT_LE(dot.maxY(), title.midY()) << "in the upper half of the line, not down by the baseline";
  }
  EXPECT_TRUE(ui::renderViewToPng(*view, renderPath("advisory-folder-tab-dots.png").string(), 2));
}

TEST(OVAdvisoryCategoryTitleView, ShorterListsReadAsDefaultsNeverPastTheirEnd) {
  auto view = bar({"All", "Team", "Clients"}, {4});
  view->imageTypes = {5};
  view->imageNames = {"icon_chat_badge_gray"};
  view->reloadData();
  EXPECT_EQ(model(*view, 0).imageType, 5u);
  EXPECT_EQ(model(*view, 2).imageType, 1u);
  EXPECT_EQ(model(*view, 2).count, 0);
  EXPECT_FALSE(model(*view, 2).imageName.has_value());
  EXPECT_EQ(model(*view, 0).numberString(), "4") << "no formatter: the decimal count";
}

TEST(OVAdvisoryCategoryTitleView, SelectedImageZoomsAndSwipeBlends) {
  auto view = bar({"All", "Team"}, {0, 0});
  view->imageZoomEnabled = true;
  view->reloadData();
  EXPECT_DOUBLE_EQ(model(*view, 0).imageZoomScale, 1.2);
  EXPECT_DOUBLE_EQ(model(*view, 1).imageZoomScale, 1);
  view->selectItemAtIndex(1);
  EXPECT_DOUBLE_EQ(model(*view, 0).imageZoomScale, 1);
  EXPECT_DOUBLE_EQ(model(*view, 1).imageZoomScale, 1.2);
  view->listContentDidScroll(0.5);
  EXPECT_DOUBLE_EQ(model(*view, 0).imageZoomScale, 1.1);
  EXPECT_DOUBLE_EQ(model(*view, 1).imageZoomScale, 1.1);
  auto cell = std::static_pointer_cast<OVAdvisoryCategoryTitleCell>(view->items()[1]);
  EXPECT_DOUBLE_EQ(cell->imageView->transform().a, 1.1);

  view->imageZoomEnabled = false;
  view->reloadData();
  view->listContentDidScroll(0.5);
  EXPECT_DOUBLE_EQ(model(*view, 0).imageZoomScale, 1) << "no zoom: the swipe leaves the scales";
}

TEST(OVAdvisoryCategoryTitleView, UnchangedImagesAreNotLoadedAgain) {
  struct Case {
    const char* what;
    std::function<void(Bar&, std::vector<std::string>&)> setUp;
    size_t reusedLoads;
  } cases[] = {
      {"descriptor",
       [](Bar& v, std::vector<std::string>& loads) {
         v.imageInfoArray = {"a", "b"};
         v.selectedImageInfoArray = {"A", "B"};
         v.loadImageBlock = [&loads](ui::ImageView&, const std::string& info) { loads.push_back(info); };
       },
       2},
      {"URL",
       [](Bar& v, std::vector<std::string>& loads) {
         v.imageURLs = {"https://img/a", "https://img/b"};
         v.loadImageCallback = [&loads](ui::ImageView&, const std::string& url) { loads.push_back(url); };
       },
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> loads;
    auto view = bar({"All", "Team"}, {0, 0});
    c.setUp(*view, loads);
    view->reloadData();
    const auto first = loads.size();
    EXPECT_EQ(first, 2u);
    view->reloadItemAtIndex(1);
    view->listContentDidScroll(0.3);
    EXPECT_EQ(loads.size(), first) << "same image, no new load";
    view->reloadData();
    EXPECT_EQ(loads.size(), c.reusedLoads) << "a reused cell forgets names and URLs, not descriptors";
  }
}

TEST(OVAdvisoryCategoryTitleView, LongPressRunsTheBlockWithThePressedTab) {
  testsupport::ScopedManualClock clock;
  auto window = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 48}});
  auto view = bar({"All", "Team"}, {0, 3});
  window->addSubview(view);
  std::vector<const OVAdvisoryCategoryTitleCell*> pressed;
  view->block = [&](OVAdvisoryCategoryTitleCell& cell) { pressed.push_back(&cell); };
  view->reloadData();
  window->layoutIfNeeded();
  testsupport::TouchDriver finger(window, clock.clock());
  finger.longPress(*view->items()[1]);
  ASSERT_EQ(pressed.size(), 1u) << "once, when recognised";
  EXPECT_EQ(pressed[0], view->items()[1].get());
}

}  // namespace
