#include "LEADERBOARD/VW/OVApplicationsProfitRankDateView.h"

#include "CATEGORY/OVCommon.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/ImageView.h"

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
  // The rows sit between the insets, so the sixth day never shows its top under the fifth.
  view->table = std::make_shared<ui::TableView>(ui::Rect{{0, kInset}, {w, kHeight - 2 * kInset}},
                                                ui::TableViewStyle::Plain);
  view->table->setBackgroundColor(theme.backgroundColor);
  view->table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  view->table->setClipsToBounds(true);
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

void OVApplicationsProfitRankDateView::setSelectedDaysAgo(int64_t daysAgo) {
  selectedDaysAgo_ = daysAgo;
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationsProfitRankDateView::cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& path) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = t.dequeueReusableCellWithIdentifier(kDayCell, path);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  auto label = cell->textLabel();
  const std::size_t row = std::size_t(path.row);
  const auto& day = row < datas.size() ? datas[row] : nullptr;
  const bool chosen = day && day->daysAgo == selectedDaysAgo_;
  label->setFont(OVCommon::numberFontWithFontName(chosen ? "Roboto-Medium" : "Roboto-Regular", 13));
  label->setTextColor(chosen ? theme.mainTextColor : theme.titleColor_new);
  label->setText(day ? day->time : std::string());
  cell->setAccessoryView(chosen ? std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_checkmark1")) : nullptr);
  cell->setSelected(chosen);
  return cell;
}

void OVApplicationsProfitRankDateView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const std::size_t row = std::size_t(path.row);
  if (row < datas.size() && block_) block_(datas[row]);
}
