#pragma once
// One podium place of the master ranking: a crown over a round avatar with a coloured border and
// the place badge over the avatar's lower edge. Position 0 is the first place (larger, gold),
// 1 the second (silver) and every other position the third (copper); the badge number is always
// position + 1. A tap runs the block. Main thread only.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVMasterRankHeaderAvatarView : public ui::View {
 public:
  static std::shared_ptr<OVMasterRankHeaderAvatarView> viewWithRank(std::int64_t rank);

  // Loads a given master's picture; none keeps what is shown.
  void setModel(const std::shared_ptr<OVMasterRankInfoModel>& model);
  // Back to the placeholder picture of a place nobody holds, dropping a picture still loading.
  void showNoEntry();
  void setBlock(std::function<void()> block) { this->block = std::move(block); }
  void tapAction();

  ui::Size getViewSize() const;
  ui::Size getCrowSize() const;
  double getRankNumberSize() const;
  double getTopOffset() const;
  double getBottomOffset() const;
  double getAvatarBorderWidth() const;
  ui::Color getBorderColor() const;
  std::string getCrownImageName() const;
  std::string getRankNumberImageName() const;

  std::int64_t rank = 0;
  std::shared_ptr<OVMasterRankInfoModel> model;
  std::function<void()> block;
  std::shared_ptr<ui::ImageView> avatar;
  std::shared_ptr<ui::ImageView> crown;
  std::shared_ptr<ui::ImageView> rankNumber;

 private:
  void p_setupViews();
};
