#pragma once
// The daily profit ranking's day picker: one 33-point row per day's text in a box exactly five
// rows high, so days beyond the fifth are out of reach and none shows in part. The day in effect
// reads as chosen (bold, brand text tone, a tick). Choosing a row calls the block with that day.
// Built by create(); main thread only.

#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <vector>

class OVApplicationsProfitRankDateView : public ui::View,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  static constexpr double kRowHeight = 33;
  static constexpr double kInset = 8;
  static constexpr double kHeight = kInset + 5 * kRowHeight + kInset;  // 181

  static std::shared_ptr<OVApplicationsProfitRankDateView> create();

  void setDatas(std::vector<std::shared_ptr<OVApplicationsProfitTimeModel>> days);
  // The day in effect, by its daysAgo.
  void setSelectedDaysAgo(int64_t daysAgo);
  int64_t selectedDaysAgo() const { return selectedDaysAgo_; }
  void setBlock(std::function<void(const std::shared_ptr<OVApplicationsProfitTimeModel>&)> block) {
    block_ = std::move(block);
  }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(datas.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::vector<std::shared_ptr<OVApplicationsProfitTimeModel>> datas;
  std::shared_ptr<ui::TableView> table;

 private:
  std::function<void(const std::shared_ptr<OVApplicationsProfitTimeModel>&)> block_;
  int64_t selectedDaysAgo_ = -1;
};
