#pragma once
// The list beside the K-line chart from which the user switches indicators: the main-pane names
// above the lower-pane names, one per row, the two the chart shows now in the title colour and
// the rest in the subtitle colour; a tap installs the name in its pane. Rows share the table's
// height evenly, so the list does not scroll. Holds the chart weakly. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewProtocols.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class KLineChart;
namespace ui {
class Label;
}

class EIChartIndexCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(EIChartIndexCell)
  void qrn_onInitViews() override;
  std::shared_ptr<ui::Label> nameLabel;
};

class OVChartIndexTable : public ui::TableView, public ui::TableViewDataSource, public ui::TableViewDelegate {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<OVChartIndexTable> create(const ui::Rect& frame = {}, ui::TableViewStyle style = ui::TableViewStyle::Plain);
  OVChartIndexTable(Token, const ui::Rect& frame, ui::TableViewStyle style);

  std::shared_ptr<KLineChart> kChart() const { return kChart_.lock(); }
  void setKChart(const std::shared_ptr<KLineChart>& chart) { kChart_ = chart; }
  std::function<void()> onSettingEventBlock;
  void onSettingButtonClicked() {
    if (onSettingEventBlock) onSettingEventBlock();
  }
  const std::vector<std::vector<std::string>>& menuDatas();
  void setMenuDatas(std::vector<std::vector<std::string>> datas) { menuDatas_ = std::move(datas); }

  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void configure();
  std::weak_ptr<KLineChart> kChart_;
  std::vector<std::vector<std::string>> menuDatas_;
};
