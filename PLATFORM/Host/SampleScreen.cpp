#include "Host/SampleScreen.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/TabBar.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Views/TabBarItem.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <cstdio>
#include <string_view>

namespace host {

namespace {

using A = ui::LayoutAttribute;

const ui::Color kAccent = ui::Color::rgb255(255, 102, 0);

std::vector<SampleQuote> sampleQuotes() {
  static const char* const bases[] = {"EUR", "GBP", "AUD", "NZD", "USD", "CAD", "CHF", "XAU", "XAG", "NOK", "SGD"};
  static const char* const quotesIn[] = {"USD", "JPY", "CHF", "CAD", "SEK"};
  std::vector<SampleQuote> out;
  for (const char* q : quotesIn)
    for (const char* b : bases) {
      if (std::string_view(b) == q || out.size() == size_t(SampleQuotesViewController::kRows)) continue;
      char price[32];
      std::snprintf(price, sizeof price, "%.5f", 0.6 + 0.0137 * double(out.size()));
      out.push_back({std::string(b) + q, price});
    }
  return out;
}

}  // namespace

// Cell --------------------------------------------------------------------------------------------

void SampleQuoteCell::buildViews() {
  TableViewCell::buildViews();
  const ui::ViewPtr& content = contentView();
  name_ = std::make_shared<ui::Label>();
  name_->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  price_ = std::make_shared<ui::Label>();
  price_->setFont(ui::Font::systemFont(16));
  price_->setTextAlignment(ui::TextAlignment::Right);
  trade_ = std::make_shared<ui::Button>();
  trade_->setTitle("Trade");
  trade_->setTitleColor(ui::Color::whiteColor());
  trade_->setBackgroundColor(kAccent);
  trade_->setCornerRadius(4);
  for (ui::ViewPtr v : {ui::ViewPtr(name_), ui::ViewPtr(price_), ui::ViewPtr(trade_)}) content->addSubview(v);

  ui::makeConstraints(*name_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(kMargin);
    m.centerY().equalTo(content);
  });
  ui::makeConstraints(*trade_, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-kMargin);
    m.centerY().equalTo(content);
    m.size().equalTo(kButtonSize);
  });
  ui::makeConstraints(*price_, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(trade_, A::Left)).offset(-kPriceGap);
    m.centerY().equalTo(content);
  });
}

void SampleQuoteCell::configure(const SampleQuote& quote) {
  name_->setText(quote.symbol);
  price_->setText(quote.price);
}

// Screen ------------------------------------------------------------------------------------------

class SampleQuotesViewController::Source : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit Source(SampleQuotesViewController& owner) : owner_(owner) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(owner_.quotes_.size()); }

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& p) override {
    auto cell = std::static_pointer_cast<SampleQuoteCell>(table.dequeueReusableCellWithIdentifier(kCellIdentifier, p));
    cell->configure(owner_.quotes_[size_t(p.row)]);
    // The row a cell shows changes with reuse, so the button reads it when tapped.
    cell->tradeButton()->removeAllTargets();
    std::string symbol = owner_.quotes_[size_t(p.row)].symbol;
    cell->tradeButton()->addTarget([this, symbol](ui::Control&, ui::ControlEvent) { owner_.lastTraded_ = symbol; },
                                   ui::ControlEventTouchUpInside);
    return cell;
  }

  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override { owner_.lastSelected_ = int(p.row); }

 private:
  SampleQuotesViewController& owner_;  // owns this source
};

SampleQuotesViewController::SampleQuotesViewController() : quotes_(sampleQuotes()) {
  setTitle("Quotes");
}

SampleQuotesViewController::~SampleQuotesViewController() = default;

void SampleQuotesViewController::viewDidLoad() {
  const ui::ViewPtr& root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  source_ = std::make_shared<Source>(*this);
  table_ = std::make_shared<ui::TableView>();
  table_->registerClass<SampleQuoteCell>(kCellIdentifier);
  table_->setRowHeight(kRowHeight);
  table_->setDataSource(source_);
  table_->setDelegate(source_);
  root->addSubview(table_);
  ui::makeConstraints(*table_, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    bottom_ = m.bottom().equalTo(root).group();
  });
}

void SampleQuotesViewController::viewWillLayoutSubviews() {
  // The table stops where the tab bar (and the home indicator below it) begins.
  if (bottom_) bottom_->setOffset(-safeAreaInsets().bottom);
}

void SampleQuotesViewController::updatePrice(int row, std::string price) {
  if (row < 0 || size_t(row) >= quotes_.size()) return;
  quotes_[size_t(row)].price = std::move(price);
  if (!table_) return;
  if (auto cell = std::dynamic_pointer_cast<SampleQuoteCell>(table_->cellForRowAtIndexPath({0, row})))
    cell->configure(quotes_[size_t(row)]);
}

SampleScreen makeSampleScreen() {
  SampleScreen screen;
  screen.quotes = std::make_shared<SampleQuotesViewController>();
  auto icon = ui::Image::filled({24, 24}, ui::Color::black());
  std::vector<ui::ViewControllerPtr> tabs;
  auto quotesNav = std::make_shared<ui::NavigationController>(screen.quotes);
  quotesNav->navigationBar()->setTranslucent(false);
  tabs.push_back(quotesNav);
  for (const char* name : {"Positions", "News", "Me"}) {
    auto other = std::make_shared<ui::ViewController>();
    other->setTitle(name);
    tabs.push_back(std::make_shared<ui::NavigationController>(other));
  }
  const char* titles[] = {"Quotes", "Positions", "News", "Me"};
  for (size_t i = 0; i < tabs.size(); ++i)
    tabs[i]->setTabBarItem(std::make_shared<ui::TabBarItem>(titles[i], icon, nullptr, int64_t(i)));
  tabs.back()->tabBarItem()->setShowsBadgeDot(true);
  screen.root = std::make_shared<ui::TabBarController>();
  // Colours first: the tab selected by setViewControllers is styled as it is selected.
  screen.root->tabBar()->setBarTintColor(ui::Color::whiteColor());
  screen.root->tabBar()->setTintColor(kAccent);
  screen.root->setViewControllers(tabs);
  return screen;
}

}  // namespace host
