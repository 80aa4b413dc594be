#pragma once
// Stand-in for the rankings feature's podium avatar until it lands: the round picture of place
// 0, 1 or 2 at its fixed size (56 by 72 for the first, 47 by 60 for the others) in a ring of the
// place's colour, with the place number under it. A tap runs the block. Main thread only.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVMasterRankHeaderAvatarView : public ui::View {
 public:
  static std::shared_ptr<OVMasterRankHeaderAvatarView> viewWithRank(std::int64_t rank);

  // Loads the picture of a given entry; none changes nothing.
  void setModel(const std::shared_ptr<OVMasterRankInfoModel>& model);
  void setBlock(std::function<void()> block) { block_ = std::move(block); }

  std::int64_t rank = 0;
  std::shared_ptr<ui::ImageView> avatar;
  std::shared_ptr<ui::Label> rankLabel;

 private:
  std::function<void()> block_;
};
