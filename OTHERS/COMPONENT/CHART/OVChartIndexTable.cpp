#include "COMPONENT/CHART/OVChartIndexTable.h"

#include "CHART/StockChart/Charts/KLineChart.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

void EIChartIndexCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto grey = ui::Color::rgb255(223, 223, 223);
  setBackgroundColor(grey);
  contentView()->setBackgroundColor(grey);
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setTextAlignment(ui::TextAlignment::Center);
  nameLabel->setFont(ui::Font::boldSystemFont(10));
  nameLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  nameLabel->setAdjustsFontSizeToFitWidth(true);
  addSubview(nameLabel);
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) { make.edges().equalTo(std::static_pointer_cast<ui::View>(shared_from_this())); });
}

std::shared_ptr<OVChartIndexTable> OVChartIndexTable::create(const ui::Rect& frame, ui::TableViewStyle style) {
  auto table = std::make_shared<OVChartIndexTable>(Token{}, frame, style);
  table->setDataSource(std::shared_ptr<ui::TableViewDataSource>(table, table.get()));
  table->setDelegate(std::shared_ptr<ui::TableViewDelegate>(table, table.get()));
  table->configure();
  return table;
}

OVChartIndexTable::OVChartIndexTable(Token, const ui::Rect& frame, ui::TableViewStyle style) : ui::TableView(frame, style) {}

void OVChartIndexTable::configure() {
  setUserInteractionEnabled(true);
  setShowsVerticalScrollIndicator(false);
  setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  setSeparatorInset({0, 5, 0, 5});
  registerClass<EIChartIndexCell>(EIChartIndexCell::cellID());
}

const std::vector<std::vector<std::string>>& OVChartIndexTable::menuDatas() {
  if (menuDatas_.empty()) menuDatas_ = {KLineChart::kLineIndexLayerClazzName(), KLineChart::kVolumIndexLayerClazzName()};
  return menuDatas_;
}

int64_t OVChartIndexTable::numberOfSectionsInTableView(ui::TableView&) { return static_cast<int64_t>(menuDatas().size()); }

int64_t OVChartIndexTable::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return static_cast<int64_t>(menuDatas()[static_cast<std::size_t>(section)].size());
}

std::optional<double> OVChartIndexTable::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  std::size_t rows = 0;
  for (const auto& group : menuDatas()) rows += group.size();
  const double header = tableHeaderView() ? tableHeaderView()->frame().height() : 0;
  return rows == 0 ? 0 : (bounds().height() - header) / static_cast<double>(rows);
}

ui::TableViewCellPtr OVChartIndexTable::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<EIChartIndexCell>(dequeueReusableCellWithIdentifier(EIChartIndexCell::cellID(), indexPath));
  const std::string& name = menuDatas()[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)];
  cell->nameLabel->setText(name);
  const auto chart = kChart();
  const bool current = chart && (name == chart->volumIndexIndexName() || name == chart->kLineIndexIndexName());
  const auto& theme = OVApplicationThemeManager::sharedManager();
  cell->nameLabel->setTextColor(current ? theme.titleColor : theme.subTitleColor);
  return cell;
}

void OVChartIndexTable::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto chart = kChart();
  if (!chart) return;
  chart->setIndex(menuDatas()[static_cast<std::size_t>(indexPath.section)][static_cast<std::size_t>(indexPath.row)]);
  reloadData();
}
