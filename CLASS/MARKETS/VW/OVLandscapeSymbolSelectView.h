#pragma once
// A symbol picker for a landscape chart: a 180-point list of the whole catalogue, grouped by
// category, that unfolds downwards from below the header line over the host, preselects the
// current symbol, reports the row chosen and folds away (also on a touch beside the list). It
// keeps the catalogue it was given at creation. Its rows are OVLandscapeSymbolCell. Main thread.

#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Lists/TableViewProtocols.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVMarketsCategorySymbolModel;
struct OVMarketsSymbolModel;
namespace ui {
class TableView;
}

// One picker row: the code over the description; the selected row in the main colour.
class OVLandscapeSymbolCell : public ui::TableViewCell {
 public:
  using ui::TableViewCell::TableViewCell;
  void setSelected(bool selected, bool animated = false) override;
};

class OVLandscapeSymbolSelectView : public ui::View,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  static constexpr double kListTop = 44, kListWidth = 180, kRowHeight = 50, kHeaderHeight = 30, kFoldSeconds = 0.25;
  using SelectBlock = std::function<void(const std::shared_ptr<OVMarketsSymbolModel>&)>;

  // Creates a picker over `host` (its bounds) and unfolds it.
  static std::shared_ptr<OVLandscapeSymbolSelectView> showSymbolSelectViewWithCode(const std::string& code,
                                                                                  const ui::ViewPtr& host,
                                                                                  SelectBlock onSelctBlock);
  // On the market manager's catalogue as it is now.
  static std::shared_ptr<OVLandscapeSymbolSelectView> initWithSymbolCode(const std::string& code);
  static std::shared_ptr<OVLandscapeSymbolSelectView> initWithSymbolCode(
      const std::string& code, std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> catalogue);

  void showOnView(const ui::ViewPtr& host);
  void onDismiss();
  void touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) override;
  void layoutSubviews() override;

  // List ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  // Tall enough for the category's name in medium 16.
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void willDisplayHeaderView(ui::TableView&, ui::View& header, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  const std::shared_ptr<ui::TableView>& tableView();
  std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> dataSourceArray;
  SelectBlock onSelectBlock;
  // Where the list's bottom edge stands above the picker's bottom: one screen height folded, 0 open.
  double listBottomInset = 0;

 private:
  void setup(const std::string& code, std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> catalogue);
  std::shared_ptr<ui::TableView> tableView_;
};
