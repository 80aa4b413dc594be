#pragma once
// The signed-in user's own line of the daily profit ranking, floating over the list's bottom:
// avatar, name, then the day's profit and the user's rank, each a number over its caption.
// Before an answer it shows the captions only. Built by create(); main thread only.

#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTitleValueNewView;

class OVApplicationsProfitRankCurrentView : public ui::View {
 public:
  static constexpr double kHeight = 74;
  static std::shared_ptr<OVApplicationsProfitRankCurrentView> create();

  // Stores the line (none shows the placeholder, an empty name, "--" and an empty rank).
  void setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& model);

  std::shared_ptr<OVApplicationsProfitRankListModel> model;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nickNameLabel;
  std::shared_ptr<OVTitleValueNewView> profitView, rankView;
};
