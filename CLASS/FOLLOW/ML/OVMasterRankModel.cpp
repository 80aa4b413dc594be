#include "FOLLOW/ML/OVMasterRankModel.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/OVDateFormatter.h"
#include "NETWORK/OVModelClass.h"

bool OVMasterRankInfoModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  profitPercent = mx_decimalNumberString(profitPercent);
  return true;
}

bool OVMasterRankModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  rankingList.clear();
  if (const auto* list = dic.if_contains("rankingList"); list && list->is_array())
    for (const auto& entry : list->get_array())
      if (entry.is_object()) rankingList.push_back(entry.get_object());
  return true;
}

const std::vector<std::shared_ptr<OVMasterRankInfoModel>>& OVMasterRankModel::rankingModelList() const {
  if (rankingModelList_) return *rankingModelList_;
  rankingModelList_.emplace();
  const auto mapper = OVModelClass::of<OVMasterRankInfoModel>();
  for (const auto& entry : rankingList) {
    auto model = OVModelClass::modelOf<OVMasterRankInfoModel>(mapper.map(entry));
    if (!model) continue;
    model->rank_number = std::to_string(rankingModelList_->size() + 1);
    rankingModelList_->push_back(std::move(model));
  }
  return *rankingModelList_;
}

const std::string& OVMasterRankModel::timeString() const {
  if (timeString_) return *timeString_;
  auto day = [](std::int64_t milliseconds) { return foundation::Date(double(milliseconds / 1000)); };
  timeString_ = ov_dayRangeText(day(startTime), day(endTime));
  return *timeString_;
}
