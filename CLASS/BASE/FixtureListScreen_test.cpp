// A list screen built the way features build theirs (base list screen, registered shadow cells,
// pull-to-refresh, load-more, the paged-list completion), rendered to a PNG to look at.
#include "BASE/OVApplicationBaseTableViewController.h"

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Record : OVApplicationBaseModel {
  Record(std::string t, std::string a, std::string d, bool in) : title(std::move(t)), amount(std::move(a)), date(std::move(d)), deposit(in) {}
  std::string title, amount, date;
  bool deposit;
};

class RecordCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(RecordCell)
  static double rowHeight() { return 78; }

  void qrn_onInitViews() override {
    OVApplicationBaseShadowTableViewCell::qrn_onInitViews();
    auto& theme = OVApplicationThemeManager::sharedManager();
    for (auto* label : {&title, &date, &amount}) {
      *label = std::make_shared<ui::Label>();
      bgView->addSubview(*label);
    }
    title->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
    title->setTextColor(theme.titleColor);
    date->setFont(ui::Font::systemFont(12));
    date->setTextColor(theme.subTitleColor);
    amount->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    amount->setTextAlignment(ui::TextAlignment::Right);
  }
  void layoutSubviews() override {
    OVApplicationBaseShadowTableViewCell::layoutSubviews();
    const double w = bgView->bounds().size.width;
    title->setFrame({{14, 14}, {w - 150, 20}});
    date->setFrame({{14, 40}, {w - 150, 16}});
    amount->setFrame({{w - 140, 24}, {126, 20}});
  }
  void show(const Record& r) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    title->setText(r.title);
    date->setText(r.date);
    amount->setText(r.amount);
    amount->setTextColor(r.deposit ? theme.greenColor : theme.redColor);
  }

  std::shared_ptr<ui::Label> title, date, amount;
};
OV_REGISTER_TABLE_CELL(RecordCell);

class RecordsScreen : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override {
    OVApplicationBaseTableViewController::viewDidLoad();
    setTitle("Funds records");
    auto table = tableView();
    ov_registeAllWith(*table, {"RecordCell"});
    table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    table->setRowHeight(RecordCell::rowHeight());
    ov_addPullDownRefresh(table, [this] { pageNo = 1; });
    ov_addPullInfinite(table, [this] { ++pageNo; });
  }
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override {
    auto cell = std::static_pointer_cast<RecordCell>(table.dequeueReusableCellWithIdentifier(RecordCell::cellID(), path));
    cell->show(*std::static_pointer_cast<Record>(dataSourceArray[size_t(path.row)]));
    return cell;
  }
};

class FixtureListTest : public testsupport::ControllerTest {};

TEST_F(FixtureListTest, RecordsListRendersItsPage) {
  auto screen = std::make_shared<RecordsScreen>();
  auto nav = std::make_shared<ui::NavigationController>(screen);
  nav->navigationBar()->setTranslucent(false);  // as the application's theme sets every bar
  show(nav);

  OVResponse first;
  first.responseCode = 200;
  first.haveNext = true;
  OVModelClass::Models rows;
  const char* kinds[] = {"Deposit · Card", "Withdrawal · Bank", "Deposit · Crypto", "Bonus credited"};
  for (int i = 0; i < 9; ++i) {
    const bool in = i % 4 != 1;
    rows.push_back(std::make_shared<Record>(kinds[i % 4], (in ? "+" : "-") + std::to_string(100 + 37 * i) + ".00 USD",
                                            "2026-12-" + std::string(16 - i < 10 ? "0" : "") + std::to_string(16 - i) + " 14:0" + std::to_string(i) + ":00", in));
  }
  first.responseModels = rows;
  screen->handleResponseResult(first, [] {});
  window->layoutIfNeeded();

  const auto visible = screen->tableView()->visibleCells();
  ASSERT_GE(visible.size(), 8u);
  EXPECT_EQ(std::static_pointer_cast<RecordCell>(visible.front())->title->text(), "Deposit · Card");
  EXPECT_EQ(ui::LoadMoreFooter::of(*screen->tableView())->state(), ui::RefreshState::Idle);

  const auto out = std::filesystem::temp_directory_path() / "vuvuz_fixture_list.png";
  EXPECT_TRUE(ui::renderViewToPng(*window, out.string()));
}

TEST_F(FixtureListTest, EmptyFirstPageRendersTheEmptyPicture) {
  auto screen = std::make_shared<RecordsScreen>();
  auto nav = std::make_shared<ui::NavigationController>(screen);
  nav->navigationBar()->setTranslucent(false);
  show(nav);

  OVResponse empty;
  empty.responseCode = 200;
  screen->handleResponseResult(empty, [] {});
  window->layoutIfNeeded();

  auto cover = ov_existingPageLoadView(*screen->tableView());
  ASSERT_NE(cover, nullptr);
  EXPECT_NE(cover->imageView()->image(), nullptr);
  EXPECT_FALSE(cover->textLable()->isHidden());
  const auto out = std::filesystem::temp_directory_path() / "vuvuz_fixture_list_empty.png";
  EXPECT_TRUE(ui::renderViewToPng(*window, out.string()));
}

}  // namespace
