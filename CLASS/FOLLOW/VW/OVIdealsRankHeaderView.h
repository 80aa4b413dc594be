#pragma once
// The ranking header of the Community tab's copy-trading page: the podium, taller and without its
// period line, with its own week/month switch on the stage, a button to the full rankings under
// it and the feed's title below. A change of period calls the block; the places open profiles
// without a period. Built by create(); main thread only.

#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

#include <functional>
#include <memory>

class OVIdealsRankHeaderView : public OVMasterRankHeaderView {
 public:
  static constexpr const char* kRankingsRoute = "vuvuz://orv/app/master/ranking?type=master";

  static std::shared_ptr<OVIdealsRankHeaderView> create();

  double viewHeight() const override { return 320; }
  double topContainerHeight() const override { return 15; }
  double containerHeight() const override { return 216; }
  double whiteViewY() const override { return 100; }

  bool isMonth() const { return isMonth_; }
  // A change stores the period, moves the selection and calls the block; the same value does nothing.
  void setIsMonth(bool month);
  void setBlock(std::function<void()> block) { block_ = std::move(block); }

  std::shared_ptr<ui::Button> weekButton, monthButton, rankButton;
  std::shared_ptr<ui::ImageView> shapeImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::View> bottomContainer;

 protected:
  void p_setupViews() override;

 private:
  bool isMonth_ = false;
  std::function<void()> block_;
};
