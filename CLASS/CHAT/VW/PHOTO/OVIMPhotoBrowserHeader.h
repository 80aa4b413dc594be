#pragma once
// The image browser's top bar: close on the left, the sender's avatar, nickname and send time,
// and download and share on the right. A button runs its block only when one is set. Owned by the
// browser; main thread only.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>

class OVIMPhotoBrowserHeader : public ui::View {
 public:
  static std::shared_ptr<OVIMPhotoBrowserHeader> create();

  const std::shared_ptr<OVIMMessageDataModel>& dataModel() const { return dataModel_; }
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message);

  std::function<void()> closeBlock, downloadBlock, shareBlock;
  std::shared_ptr<ui::Button> closeButton, downloadButton, shareButton;
  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nicknameLabel, timeLabel;

  // Send time (milliseconds) as "HH:mma": 14:05PM.
  static std::string timeText(double sendTime);

 private:
  void p_setupViews();
  std::shared_ptr<OVIMMessageDataModel> dataModel_;
};
