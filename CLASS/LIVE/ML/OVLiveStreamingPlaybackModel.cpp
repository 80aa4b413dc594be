#include "LIVE/ML/OVLiveStreamingPlaybackModel.h"

#include "NETWORK/OVModelClass.h"

std::uint64_t OVLiveStreamingPlaybackModel::u_status() const {
  if (status == "LIVING") return 1;
  if (status == "END") return 2;
  return 0;
}

void OVLiveStreamingPlaybackModel::setCategoryList(boost::json::value list) {
  categoryList = std::move(list);
  const auto* elements = categoryList.if_array();
  if (!elements || elements->empty()) return;
  categoryModelList.clear();
  for (const auto& element : *elements) {
    if (auto symbol = OVModelClass::modelOf<OVMarketsSymbolModel>(OVModelClass::of<OVMarketsSymbolModel>().map(element)))
      categoryModelList.push_back(std::move(symbol));
  }
}

bool OVLiveStreamingPlaybackModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  setCategoryList(categoryList);
  return OVApplicationBaseModel::modelCustomTransformFromDictionary(dic);
}
