#pragma once
// The content of a shared card: the title, a picture with the summary beside it, a line and the
// source. The picture comes from the chat's picture cache; until it answers the button keeps what
// it showed. Owned by the share row; main thread only.

#include "CHAT/ML/IM/OVIMMessageModel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVIMShareButton : public ui::Button {
 public:
  const std::shared_ptr<OVIMMessageModel>& messageModel() const { return messageModel_; }
  // Reads "summary" and "source" from the message's file key and asks for the picture.
  void setMessageModel(std::shared_ptr<OVIMMessageModel> model);
  void layoutSubviews() override;

  // Made and added on first read; held by the button as its subviews.
  std::shared_ptr<ui::ImageView> imageV();
  std::shared_ptr<ui::Label> nameLabel();
  std::shared_ptr<ui::Label> descLabel();
  std::shared_ptr<ui::Label> fromLabel();
  std::shared_ptr<ui::View> lineView();

 private:
  std::shared_ptr<ui::Label> label(std::weak_ptr<ui::Label>& slot, double size, const char* colour, int lines);

  std::shared_ptr<OVIMMessageModel> messageModel_;
  std::weak_ptr<ui::ImageView> imageV_;
  std::weak_ptr<ui::Label> nameLabel_, descLabel_, fromLabel_;
  std::weak_ptr<ui::View> lineView_;
};
