#include "MARKETS/VW/OVLandscapeSymbolSelectView.h"

#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/Touch.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"

namespace {
constexpr const char* kCellIdentifier = "OVLandscapeSymbolCell";
constexpr const char* kHeaderIdentifier = "UITableViewHeaderFooterView";
constexpr int64_t kHeaderLabelTag = 1000;

double screenHeight() { return ui::Screen::mainScreen().size().height; }
}  // namespace

// Row --------------------------------------------------------------------------------------------

void OVLandscapeSymbolCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
  if (!selected) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  contentView()->setBackgroundColor(theme.backgroundColor);
  textLabel()->setTextColor(theme.mainTextColor);
  detailTextLabel()->setTextColor(theme.mainTextColor);
}

// Picker -----------------------------------------------------------------------------------------

std::shared_ptr<OVLandscapeSymbolSelectView> OVLandscapeSymbolSelectView::showSymbolSelectViewWithCode(
    const std::string& code, const ui::ViewPtr& host, SelectBlock onSelctBlock) {
  auto picker = initWithSymbolCode(code);
  if (host) picker->setFrame(host->bounds());
  picker->onSelectBlock = std::move(onSelctBlock);
  picker->showOnView(host);
  return picker;
}

std::shared_ptr<OVLandscapeSymbolSelectView> OVLandscapeSymbolSelectView::initWithSymbolCode(const std::string& code) {
  return initWithSymbolCode(code, OVMarketsManager::sharedInstance().categorySymbolList());
}

std::shared_ptr<OVLandscapeSymbolSelectView> OVLandscapeSymbolSelectView::initWithSymbolCode(
    const std::string& code, std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> catalogue) {
  auto picker = std::make_shared<OVLandscapeSymbolSelectView>();
  picker->setup(code, std::move(catalogue));
  return picker;
}

const std::shared_ptr<ui::TableView>& OVLandscapeSymbolSelectView::tableView() {
  if (!tableView_) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
    tableView_->setBackgroundColor(theme.backgroundColor);
    tableView_->setSeparatorColor(theme.separatorColor);
    tableView_->registerCell(kCellIdentifier, [](const std::string& id) {
      return ui::ReusableView::create<OVLandscapeSymbolCell>(ui::TableViewCellStyle::Subtitle, id);
    });
    tableView_->registerHeaderFooterClass<ui::TableViewHeaderFooterView>(kHeaderIdentifier);
  }
  return tableView_;
}

void OVLandscapeSymbolSelectView::setup(const std::string& code,
                                        std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> catalogue) {
  auto self = std::static_pointer_cast<OVLandscapeSymbolSelectView>(shared_from_this());
  auto table = tableView();
  table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  addSubview(table);
  setBackgroundColor(ui::Color::clear());
  dataSourceArray = std::move(catalogue);
  listBottomInset = screenHeight();
  // The last category that lists the code wins.
  std::optional<ui::IndexPath> found;
  for (size_t s = 0; s < dataSourceArray.size(); ++s) {
    const auto& list = dataSourceArray[s] ? dataSourceArray[s]->symbolList
                                          : std::vector<std::shared_ptr<OVMarketsSymbolModel>>{};
    for (size_t r = 0; r < list.size(); ++r)
      if (list[r] && list[r]->symbolCode == code) {
        found = ui::IndexPath{int64_t(s), int64_t(r)};
        break;
      }
  }
  table->reloadData();
  if (found) {
    table->selectRowAtIndexPath(found, false);
    table->scrollToRowAtIndexPath(*found, ui::TableViewScrollPosition::Top, false);
  }
}

void OVLandscapeSymbolSelectView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double h = bounds().size.height;
  // Clear of the notch on the left, as the landscape chart's own margins are.
  tableView_->setFrame({OVNewLandscapeDetailHeader::leadingMargin(0), kListTop, kListWidth, std::max(0.0, h - listBottomInset - kListTop)});
}

void OVLandscapeSymbolSelectView::showOnView(const ui::ViewPtr& host) {
  if (!host) return;
  listBottomInset = screenHeight();
  setFrame(host->bounds());
  host->addSubview(shared_from_this());
  layoutIfNeeded();
  auto self = std::static_pointer_cast<OVLandscapeSymbolSelectView>(shared_from_this());
  ui::animate(kFoldSeconds, 0, ui::AnimationOptionLayoutSubviews, [&] {
    listBottomInset = 0;
    setNeedsLayout();
    layoutIfNeeded();
  }, [self](bool) {
    const auto& theme = OVApplicationThemeManager::sharedManager();
    self->tableView_->setShadow({theme.titleColor.withAlpha(0.1), 1, 6, {0, 0}, std::nullopt});
    self->tableView_->setClipsToBounds(false);
  });
}

void OVLandscapeSymbolSelectView::onDismiss() {
  layoutIfNeeded();
  auto self = std::static_pointer_cast<OVLandscapeSymbolSelectView>(shared_from_this());
  ui::animate(kFoldSeconds, 0, ui::AnimationOptionLayoutSubviews, [&] {
    listBottomInset = screenHeight();
    setNeedsLayout();
    layoutIfNeeded();
    setAlpha(0);
  }, [self](bool) { self->removeFromSuperview(); });
}

void OVLandscapeSymbolSelectView::touchesEnded(const ui::TouchSet& touches, const ui::TouchEvent& event) {
  ui::View::touchesEnded(touches, event);
  for (const auto& touch : touches) {
    if (!tableView_->ui::View::frame().contains(touch->locationInView(this))) {
      onDismiss();
      return;
    }
  }
}

// List -------------------------------------------------------------------------------------------

int64_t OVLandscapeSymbolSelectView::numberOfSectionsInTableView(ui::TableView&) {
  return int64_t(dataSourceArray.size());
}

int64_t OVLandscapeSymbolSelectView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || size_t(section) >= dataSourceArray.size() || !dataSourceArray[size_t(section)]) return 0;
  return int64_t(dataSourceArray[size_t(section)]->symbolList.size());
}

ui::TableViewCellPtr OVLandscapeSymbolSelectView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier, path);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& symbol = dataSourceArray[size_t(path.section)]->symbolList[size_t(path.row)];
  cell->textLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  cell->textLabel()->setTextColor(theme.titleColor);
  cell->textLabel()->setText(symbol ? symbol->symbolCode : "");
  cell->detailTextLabel()->setFont(ui::Font::systemFont(10));
  cell->detailTextLabel()->setTextColor(theme.subTitleColor);
  cell->detailTextLabel()->setText(symbol ? symbol->desc : "");
  return cell;
}

ui::ViewPtr OVLandscapeSymbolSelectView::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto header = table.dequeueReusableHeaderFooterViewWithIdentifier(kHeaderIdentifier);
  if (!header) return nullptr;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  std::shared_ptr<ui::Label> label;
  for (const auto& sub : header->contentView()->subviews())
    if (sub->tag() == kHeaderLabelTag) label = std::dynamic_pointer_cast<ui::Label>(sub);
  if (!label) {
    header->contentView()->setBackgroundColor(theme.darkBackgroundColor);
    label = std::make_shared<ui::Label>();
    label->setTag(kHeaderLabelTag);
    label->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
    label->setTextColor(theme.titleColor);
    header->contentView()->addSubview(label);
  }
  const auto& category = dataSourceArray[size_t(section)];
  label->setText(category ? category->categoryName : "");
  const ui::Size size = label->intrinsicContentSize();
  label->setFrame({13, (kHeaderHeight - size.height) / 2, size.width, size.height});
  return header;
}

void OVLandscapeSymbolSelectView::willDisplayHeaderView(ui::TableView&, ui::View& header, int64_t) {
  // The list's own background shows through the section headers.
  if (auto* view = dynamic_cast<ui::TableViewHeaderFooterView*>(&header)) {
    view->setBackgroundColor(ui::Color::clear());
    view->contentView()->setBackgroundColor(ui::Color::clear());
  }
}

void OVLandscapeSymbolSelectView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const auto& symbol = dataSourceArray[size_t(path.section)]->symbolList[size_t(path.row)];
  if (onSelectBlock) onSelectBlock(symbol);
  onDismiss();
}
