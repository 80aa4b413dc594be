#pragma once
// The sample screen built from the view layer alone, for the host's driver, the layer's tests and
// the screen benchmark: a tab bar (the last tab with a dot badge) over a navigation stack titled
// "Quotes" whose screen is a table of 50 reusable rows, each with a name, a price and a "Trade"
// button. Made and used on the main thread; the root controller owns everything.

#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class ConstraintGroup;
class Label;
class TableView;
class TabBarController;
}  // namespace ui

namespace host {

struct SampleQuote {
  std::string symbol;
  std::string price;
};

// One row: the name at the left, the button at the right, the price just left of the button.
class SampleQuoteCell : public ui::TableViewCell {
 public:
  static constexpr double kMargin = 15;
  static constexpr double kPriceGap = 10;
  static constexpr ui::Size kButtonSize{64, 28};

  using TableViewCell::TableViewCell;

  const std::shared_ptr<ui::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return price_; }
  const std::shared_ptr<ui::Button>& tradeButton() const { return trade_; }
  void configure(const SampleQuote& quote);

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<ui::Label> name_, price_;
  std::shared_ptr<ui::Button> trade_;
};

// The quotes screen: a table filling the area between the navigation and the tab bar.
class SampleQuotesViewController : public ui::ViewController {
 public:
  static constexpr int kRows = 50;
  static constexpr double kRowHeight = 56;
  static constexpr const char* kCellIdentifier = "SampleQuoteCell";

  SampleQuotesViewController();
  ~SampleQuotesViewController() override;

  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }
  const std::vector<SampleQuote>& quotes() const { return quotes_; }
  // A new price for one row: the row's cell shows it if the row is on screen, nothing reloads.
  void updatePrice(int row, std::string price);
  // The symbol whose "Trade" button was tapped last, and the row selected last.
  const std::optional<std::string>& lastTraded() const { return lastTraded_; }
  const std::optional<int>& lastSelectedRow() const { return lastSelected_; }

  void viewDidLoad() override;
  void viewWillLayoutSubviews() override;

 private:
  class Source;
  std::vector<SampleQuote> quotes_;
  std::shared_ptr<Source> source_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::ConstraintGroup> bottom_;
  std::optional<std::string> lastTraded_;
  std::optional<int> lastSelected_;
};

struct SampleScreen {
  std::shared_ptr<ui::TabBarController> root;
  std::shared_ptr<SampleQuotesViewController> quotes;
};

SampleScreen makeSampleScreen();

}  // namespace host
