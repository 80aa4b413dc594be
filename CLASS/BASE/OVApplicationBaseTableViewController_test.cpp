#include "BASE/OVApplicationBaseTableViewController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

struct Row : OVApplicationBaseModel {
  explicit Row(std::string n) : name(std::move(n)) {}
  std::string name;
};

// A paged list as every feature builds one: rows are the models, one per row.
class FixtureListScreen : public OVApplicationBaseTableViewController {
 public:
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
};

OVResponse page(int64_t code, std::vector<std::string> names, bool haveNext = false, std::string message = "") {
  OVResponse r;
  r.responseCode = code;
  r.responseMessage = std::move(message);
  r.haveNext = haveNext;
  OVModelClass::Models rows;
  for (auto& n : names) rows.push_back(std::make_shared<Row>(n));
  if (code == 200) r.responseModels = rows;
  return r;
}

class PagedListTest : public testsupport::ControllerTest {
 protected:
  PagedListTest() {
    OVSetLocalizedStringsStandIn({{"Load_Tip_NetError", "Network error"},
                                  {"Load_Tip_Failed", "Failed to load"},
                                  {"Load_Tip_Empty", "Nothing here"},
                                  {"Load_Btn_Retry", "Retry"}});
    screen = std::make_shared<FixtureListScreen>();
    show(screen);
    ov_addPullDownRefresh(screen->tableView(), [] {});
    ov_addPullInfinite(screen->tableView(), [] {});
  }
  ~PagedListTest() override { OVSetLocalizedStringsStandIn({}); }

  std::shared_ptr<PageLoadView> cover() { return ov_existingPageLoadView(*screen->tableView()); }
  std::vector<std::string> rowNames() {
    std::vector<std::string> out;
    for (auto& m : screen->dataSourceArray) out.push_back(std::static_pointer_cast<Row>(m)->name);
    return out;
  }
  ui::RefreshState footerState() { return ui::LoadMoreFooter::of(*screen->tableView())->state(); }

  std::shared_ptr<FixtureListScreen> screen;
};

TEST_F(PagedListTest, CompletionPerPageAndAnswer) {
  using ui::RefreshState;
  struct Case {
    const char* name;
    std::vector<std::string> before;  // rows of an earlier page
    uint64_t pageNo;
    OVResponse answer;
    std::vector<std::string> rows;
    std::optional<std::string> coverText;  // none: no page state
    bool coverHasButton;
    std::optional<std::string> hud;
    RefreshState footer;
  };
  const std::vector<Case> cases = {
      {"empty first page", {}, 1, page(200, {}), {}, "Nothing here", false, std::nullopt, RefreshState::NoMoreData},
      {"first page with more", {}, 1, page(200, {"a", "b"}, true), {"a", "b"}, std::nullopt, false, std::nullopt,
       RefreshState::Idle},
      {"second page appends", {"a", "b"}, 2, page(200, {"c", "d", "e"}, true), {"a", "b", "c", "d", "e"},
       std::nullopt, false, std::nullopt, RefreshState::Idle},
      {"failed second page keeps rows", {"a", "b"}, 2, page(513, {}, false, "Server busy"), {"a", "b"},
       std::nullopt, false, "Server busy", RefreshState::NoMoreData},
      {"failed refresh without message", {"a"}, 1, page(513, {}), {"a"}, std::nullopt, false, std::nullopt,
       RefreshState::NoMoreData},
      {"transport failure on empty list", {}, 1, page(500, {}), {}, "Network error", true, std::nullopt,
       RefreshState::NoMoreData},
      {"other failure on empty list", {}, 1, page(513, {}), {}, "Failed to load", true, std::nullopt,
       RefreshState::NoMoreData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen->dataSourceArray.clear();
    for (auto& n : c.before) screen->dataSourceArray.push_back(std::make_shared<Row>(n));
    screen->tableView()->reloadData();
    ov_dismissPageLoadingView(screen->tableView());
    ov_enableInfinite(*screen->tableView(), true);
    screen->pageNo = c.pageNo;
    ov_showHUDLoading(screen->tableView());

    screen->handleResponseResult(c.answer, nullptr, nullptr, nullptr);

    EXPECT_EQ(rowNames(), c.rows);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), int64_t(c.rows.size()));
    EXPECT_EQ(screen->pageNo, c.pageNo);  // the completion never moves the page
    EXPECT_EQ(ui::ProgressHUD::forView(*screen->tableView()), nullptr);
    ASSERT_EQ(cover() != nullptr, c.coverText.has_value());
    if (c.coverText) {
      EXPECT_EQ(cover()->textLable()->attributedText()->string(), *c.coverText);
      EXPECT_EQ(!cover()->retryButton()->isHidden(), c.coverHasButton);
      EXPECT_EQ(cover()->superview(), screen->tableView());
    }
    auto hud = ui::ProgressHUD::forView(*screen->view());
    ASSERT_EQ(hud != nullptr, c.hud.has_value());
    if (c.hud) {
      EXPECT_EQ(hud->label()->text(), *c.hud);
      advance(kHUDMessageDuration + 0.5);
      EXPECT_EQ(ui::ProgressHUD::forView(*screen->view()), nullptr);
    }
    EXPECT_EQ(footerState(), c.footer);
  }
}

TEST_F(PagedListTest, NetworkErrorRetryOnlyRemovesTheCover) {
  int reloads = 0;
  screen->handleResponseResult(page(500, {}), [&] { ++reloads; });
  ASSERT_NE(cover(), nullptr);
  EXPECT_EQ(cover()->config()->imageName, "zud_load_nosignal");
  cover()->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(cover(), nullptr);
  EXPECT_EQ(reloads, 0);
}

TEST_F(PagedListTest, FailedStateRetryRemovesCoverThenRunsTheBlockOnce) {
  bool coverGoneWhenRun = false;
  int reloads = 0;
  screen->handleResponseResult(page(513, {}), [&] {
    ++reloads;
    coverGoneWhenRun = cover() == nullptr;
  });
  ASSERT_NE(cover(), nullptr);
  cover()->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(coverGoneWhenRun);
}

TEST_F(PagedListTest, ChangeBlockSeesNewRowsBeforeReload) {
  size_t seen = 0;
  screen->handleResponseResult(page(200, {"a", "b", "c"}), [&] { seen = screen->dataSourceArray.size(); }, nullptr,
                               nullptr);
  EXPECT_EQ(seen, 3u);
}

TEST(BaseListScreen, TableExistsOnlyOnceTheViewHasLoaded) {
  auto screen = std::make_shared<OVApplicationBaseTableViewController>();
  EXPECT_EQ(screen->tableView(), nullptr);
  screen->loadViewIfNeeded();
  ASSERT_NE(screen->tableView(), nullptr);
  EXPECT_EQ(screen->tableView(), screen->tableView());
  // Without an override of the sections the list shows nothing.
  screen->tableView()->reloadData();
  EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
}

}  // namespace
