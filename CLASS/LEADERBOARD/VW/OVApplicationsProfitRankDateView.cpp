#include "LEADERBOARD/VW/OVApplicationsProfitRankDateView.h"

#include "CATEGORY/OVCommon.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "RUNINFO/OVApplicationThemeManager.h"

namespace {
const std::string kDayCell = "OVApplicationsProfitRankDateCell";
}  // namespace

std::shared_ptr<OVApplicationsProfitRankDateView> OVApplicationsProfitRankDateView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVApplicationsProfitRankDateView>();
  const double w = OVMasterRankHeaderView::screenWidth();
  view->setFrame({{0, 0}, {w, kHeight}});
  view->setBackgroundColor(theme.backgroundColor);
  view->setClipsToBounds(true);
  view->table = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, {w, kHeight}}, ui::TableViewStyle::Plain);
  view->table->setBackgroundColor(theme.backgroundColor);
  view->table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  view->table->setContentInset({kInset, 0, kInset, 0});
  view->table->setScrollEnabled(false);
  view->table->registerClass<ui::TableViewCell>(kDayCell);
  view->table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(view));
  view->table->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(view));
  view->addSubview(view->table);
  return view;
}

void OVApplicationsProfitRankDateView::setDatas(std::vector<std::shared_ptr<OVApplicationsProfitTimeModel>> days) {
  datas = std::move(days);
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationsProfitRankDateView::cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& path) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = t.dequeueReusableCellWithIdentifier(kDayCell, path);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  auto label = cell->textLabel();
  label->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 13));
  label->setTextColor(theme.titleColor_new);
  const std::size_t row = std::size_t(path.row);
  label->setText(row < datas.size() && datas[row] ? datas[row]->time : std::string());
  return cell;
}

void OVApplicationsProfitRankDateView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const std::size_t row = std::size_t(path.row);
  if (row < datas.size() && block_) block_(datas[row]);
}
