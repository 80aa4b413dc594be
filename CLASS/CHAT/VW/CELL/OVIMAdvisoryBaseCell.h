#pragma once
// The base of every bubble row of the chat: avatar, bubble, time label (with the read mark on the
// user's own read messages), sending indicator and retry button, all placed at the message's
// layout; long presses, avatar taps and retries go to the delegate. Subclasses call setDataModel
// first and then place their own views. The table owns the cell; main thread only.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVIMAdvisoryBaseCell;
class OVIMHeadImageView;
class OVIMViewController;

class BaseCellDelegate {
 public:
  virtual ~BaseCellDelegate() = default;
  virtual void longPress(ui::GestureRecognizer& recognizer) = 0;
  virtual void headImageClicked(const std::string& /*userId*/) {}
  virtual void reSendMessage(OVIMAdvisoryBaseCell& /*cell*/) {}
};

class OVIMAdvisoryBaseCell : public ui::TableViewCell {
 public:
  using ui::TableViewCell::TableViewCell;

  std::weak_ptr<BaseCellDelegate> longPressDelegate;
  std::weak_ptr<OVIMViewController> weakChatViewController;

  const std::shared_ptr<OVAdvisoryFrame>& modelFrame() const { return modelFrame_; }
  const std::shared_ptr<OVIMMessageDataModel>& dataModel() const { return dataModel_; }
  virtual void setDataModel(std::shared_ptr<OVIMMessageDataModel> message);

  // Views ---
  std::shared_ptr<OVIMHeadImageView> headImageView;
  std::shared_ptr<ui::ImageView> bubbleView;
  std::shared_ptr<ui::ActivityIndicatorView> activityView;
  std::shared_ptr<ui::Button> retryButton;
  std::shared_ptr<ui::Label> timeLabel;

  // Actions ---
  void headClicked();
  void longPressRecognizer(ui::GestureRecognizer& recognizer);
  void retryButtonClick();

  // The bubble backgrounds, stretched to the bubble with their corners kept.
  static ui::ImagePtr bubbleImage(bool isSender);

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<OVAdvisoryFrame> modelFrame_;
  std::shared_ptr<OVIMMessageDataModel> dataModel_;
};
