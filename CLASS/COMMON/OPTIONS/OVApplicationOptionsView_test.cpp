#include "COMMON/OPTIONS/OVApplicationOptionsView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMMON/OPTIONS/OVApplicationOptionsCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UIKit/Application/Screen.h"
#include "support/ControllerTesting.h"
#include "support/CutLabels.h"
#include "support/TouchDriver.h"

#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace {

// Where a test leaves the pictures it renders for a person to look at.
std::string renderedOptionsPicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

using Models = std::vector<std::shared_ptr<OVApplicationOptionsDataModel>>;

class OptionsListTest : public testsupport::ControllerTest {
 protected:
  OptionsListTest() {
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    show(navigation);
    finger = std::make_unique<testsupport::TouchDriver>(window->touchDispatcher(), clock());
  }
  ~OptionsListTest() override { finger.reset(); }

  static Models items(const std::vector<std::string>& titles, int* runs = nullptr) {
    Models list;
    for (const auto& title : titles)
      list.push_back(OVApplicationOptionsDataModel::modelWithTitle(title, nullptr, [runs] {
        if (runs) ++*runs;
      }));
    return list;
  }
  bool shown(const OVApplicationOptionsView& list) const { return list.superview() != nullptr; }
  std::shared_ptr<OVApplicationOptionsCell> row(OVApplicationOptionsView& list, int64_t n) {
    list.table->layoutIfNeeded();
    return std::dynamic_pointer_cast<OVApplicationOptionsCell>(list.table->cellForRowAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }

  std::shared_ptr<ui::NavigationController> navigation;
  std::unique_ptr<testsupport::TouchDriver> finger;
};

TEST_F(OptionsListTest, WidthFollowsTheLongestTitleBetween133AndTheShortSideLess100) {
  auto shortTitles = OVApplicationOptionsView::initWithModels(items({"Add", "Edit", "Sort"}));
  EXPECT_EQ(shortTitles->table->View::frame().size, (ui::Size{133, 162}));
  EXPECT_EQ(shortTitles->frame(), (ui::Rect{{0, 0}, {375, 812}}));

  auto longTitle = OVApplicationOptionsView::initWithModels(
      items({"Add", "Move every selected conversation into another folder of your own choosing"}));
  // The title wraps within the short side less 158; the list never grows past the short side less 100.
  EXPECT_LE(longTitle->table->View::frame().width(), 375 - 100);
  EXPECT_GT(longTitle->table->View::frame().width(), 200);
  EXPECT_EQ(longTitle->table->View::frame().height(), 108);

  auto middle = OVApplicationOptionsView::initWithModels(items({"Create a group chat"}));
  const double width = middle->table->View::frame().width();
  EXPECT_GT(width, 133);
  EXPECT_LT(width, 275);
}

// On the narrowest screen the list stops growing before its longest titles do (German, Japanese):
// each title stays inside its row, shrinking a little, instead of running out of the list.
TEST_F(OptionsListTest, TitlesWiderThanTheListShrinkInsideTheirRows) {
  ui::ScopedMainScreen screen({{320, 568}, 2, {20, 0, 0, 0}});
  const std::vector<std::vector<std::string>> menus = {
      {"Chat-Identitäten", "Gruppenchat starten", "Ordner verwalten", "Nachrichteneinstellungen"},
      {"チャットID", "グループチャットを作成", "フォルダ管理", "メッセージ設定"},
  };
  for (const auto& titles : menus) {
    SCOPED_TRACE(titles[1]);
    auto list = OVApplicationOptionsView::initWithModels(items(titles));
    list->show();
    const double width = list->table->View::frame().width();
    for (int64_t i = 0; i < int64_t(titles.size()); ++i) {
      auto cell = row(*list, i);
      ASSERT_TRUE(cell);
      cell->layoutIfNeeded();
      const ui::Label& title = *cell->titleLabel;
      EXPECT_LE(title.convertRectTo(title.bounds(), cell.get()).maxX(), width - 15 + 0.5) << title.text();
      EXPECT_TRUE(testsupport::showsWholeText(title)) << title.text() << " at " << title.actualScaleFactor();
    }
    list->hide();
  }
}

TEST_F(OptionsListTest, TapsInsideTheListEdgesIncludedNeverCloseItAndJustOutsideClosesWithoutAction) {
  int runs = 0;
  auto list = OVApplicationOptionsView::initWithModels(items({"Add", "Edit", "Sort"}, &runs));
  list->table->View::setFrame({{200, 100}, list->table->View::frame().size});
  // Rows that cannot be chosen leave only the outside tap able to close the list.
  list->table->setAllowsSelection(false);
  list->show();
  window->layoutIfNeeded();
  const ui::Rect frame = list->table->View::frame();
  const ui::Point inside[] = {{frame.minX(), frame.minY()}, {frame.maxX(), frame.maxY()}, {frame.maxX(), frame.midY()},
                              {frame.midX(), frame.maxY()}, {frame.midX(), frame.midY()}};
  for (const ui::Point p : inside) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    finger->tap(list->convertPointTo(p, window.get()));
    settle();
    EXPECT_TRUE(shown(*list));
  }
  const ui::Point outside[] = {{frame.maxX() + 1, frame.midY()}, {frame.midX(), frame.minY() - 1}};
  for (const ui::Point p : outside) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    list->show();
    finger->tap(list->convertPointTo(p, window.get()));
    settle();
    EXPECT_FALSE(shown(*list));
  }
  EXPECT_EQ(runs, 0);
}

TEST_F(OptionsListTest, ARowRunsItsActionBeforeClosingAndARowWithoutActionStillCloses) {
  std::vector<std::string> seen;
  Models models = items({"Add", "Edit"});
  std::weak_ptr<OVApplicationOptionsView> weakList;
  models[0]->block = [&] { seen.push_back(weakList.lock() && weakList.lock()->superview() ? "run while shown" : "run after"); };
  models[1]->block = nullptr;
  auto list = OVApplicationOptionsView::initWithModels(models);
  weakList = list;
  for (int64_t n : {0, 1}) {
    list->show();
    window->layoutIfNeeded();
    list->didSelectRowAtIndexPath(*list->table, ui::IndexPath::forRow(n, 0));
    EXPECT_FALSE(shown(*list)) << n;
  }
  EXPECT_EQ(seen, std::vector<std::string>{"run while shown"});
}

TEST_F(OptionsListTest, AvatarAndDotShowOnlyForRowsWithAnAvatarAndAFailingAddressKeepsTheDefault) {
  Models models = items({"Me", "Icon", "Picture"});
  models[0]->avatarUrl = "http://127.0.0.1:9/avatar.png";
  models[2]->avatar = ui::Image::filled({24, 24}, ui::Color::whiteColor());
  auto list = OVApplicationOptionsView::initWithModels(models);
  list->show();
  window->layoutIfNeeded();
  const auto fallback = ui::Image::named("icon_avatar_default");
  ASSERT_TRUE(fallback);
  auto me = row(*list, 0), icon = row(*list, 1), picture = row(*list, 2);
  settle();
  ASSERT_TRUE(me->avatarImageView->image());
  EXPECT_EQ(me->avatarImageView->image()->size(), fallback->size());
  EXPECT_FALSE(me->avatarImageView->isHidden());
  EXPECT_FALSE(me->dotView->isHidden());
  EXPECT_TRUE(icon->avatarImageView->isHidden());
  EXPECT_TRUE(icon->dotView->isHidden());
  EXPECT_EQ(picture->avatarImageView->image(), models[2]->avatar);
  EXPECT_FALSE(picture->dotView->isHidden());
  EXPECT_EQ(me->dotView->backgroundColor(), colorWithHexString("04CF66"));
}

TEST_F(OptionsListTest, DarkStyleIsWhiteOn414969WithLighterSeparatorsAndLightStyleComesBack) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto list = OVApplicationOptionsView::initWithModels(items({"Mute", "Leave"}));
  const ui::Size size = list->table->View::frame().size;
  list->table->View::setFrame({{375 - 15 - size.width, 100}, size});
  list->show();
  struct Case {
    bool dark;
    ui::Color title, background, separator;
  };
  const Case cases[] = {{true, ui::Color::whiteColor(), *colorWithHexString("414969"), *colorWithHexString("7A8096")},
                        {false, theme.titleColor_new, theme.backgroundColor, ui::Color::black().withAlpha(0.1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dark);
    list->setBlackStyle(c.dark);
    auto cell = row(*list, 1);
    EXPECT_EQ(cell->titleLabel->textColor(), c.title);
    EXPECT_EQ(cell->contentView()->backgroundColor(), c.background);
    EXPECT_EQ(list->table->backgroundColor(), c.background);
    EXPECT_EQ(list->table->separatorColor(), c.separator);
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, renderedOptionsPicture(c.dark ? "options-dark.png" : "options-light.png"), 1));
  }
}

}  // namespace
