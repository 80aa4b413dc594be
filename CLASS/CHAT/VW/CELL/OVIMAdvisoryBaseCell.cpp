#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "CHAT/VW/MORE/OVIMHeadImageView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "USER/MANAGER/OVCustomerManager.h"

namespace {
constexpr double kBubbleCap = 16;
}

ui::ImagePtr OVIMAdvisoryBaseCell::bubbleImage(bool isSender) {
  const auto image = ui::Image::named(isSender ? "icon_chat_bubble_blue" : "icon_chat_bubble_white");
  return image ? image->resizableWithCapInsets({kBubbleCap, kBubbleCap, kBubbleCap, kBubbleCap}) : nullptr;
}

void OVIMAdvisoryBaseCell::buildViews() {
  ui::TableViewCell::buildViews();
  const auto& content = contentView();
  bubbleView = std::make_shared<ui::ImageView>();
  content->addSubview(bubbleView);

  auto weak = foundation::weakSelf(this);
  headImageView = OVIMHeadImageView::create();
  headImageView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->headClicked();
  }));
  content->addSubview(headImageView);

  activityView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
  activityView->setHidden(true);
  content->addSubview(activityView);

  retryButton = std::make_shared<ui::Button>();
  retryButton->setImage(ui::Image::named("button_retry_comment"));
  retryButton->setHidden(true);
  retryButton->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->retryButtonClick();
  }, ui::ControlEventTouchUpInside);
  content->addSubview(retryButton);

  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(OVAdvisoryFrame::kTimeFontSize));
  timeLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter);
  timeLabel->setTextAlignment(ui::TextAlignment::Center);
  content->addSubview(timeLabel);

  setBackgroundColor(ui::Color::clear());
  content->setBackgroundColor(ui::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto me = weak.lock()) me->longPressRecognizer(r);
  });
  press->setMinimumPressDuration(0.5);
  addGestureRecognizer(press);
}

void OVIMAdvisoryBaseCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  dataModel_ = std::move(message);
  modelFrame_ = dataModel_ ? dataModel_->messageFrame() : nullptr;
  if (!modelFrame_ || !modelFrame_->model() || !modelFrame_->model()->message) return;
  const OVAdvisoryFrame& L = *modelFrame_;
  const OVIMMessageModel& V = *L.model();
  const OVAdvisory& D = *V.message;

  headImageView->setFrame(L.headImageViewF());
  bubbleView->setFrame(L.bubbleViewF());

  if (V.isSender && dataModel_->u_hasRead()) {
    ui::AttributedString text(D.dateString());
    text.append(ui::AttributedString::withAttachment({ui::Image::named("icon_chat_read"), {0, -1, 20, 14}}));
    timeLabel->setAttributedText(std::move(text));
    ui::Rect f = L.timeLabelF;
    f.origin.x -= 20;
    f.size.width += 20;
    timeLabel->setFrame(f);
  } else {
    timeLabel->setAttributedText(std::nullopt);
    timeLabel->setText(D.dateString());
    timeLabel->setFrame(L.timeLabelF);
  }

  const auto placeholder = ui::Image::named("icon_avatar_default");
  if (V.isSender) {
    activityView->setFrame(L.activityF());
    retryButton->setFrame(L.retryButtonF());
    switch (D.deliveryState) {
      case 1:
        activityView->setHidden(false);
        activityView->startAnimating();
        retryButton->setHidden(true);
        break;
      case 2:
        activityView->stopAnimating();
        activityView->setHidden(true);
        retryButton->setHidden(true);
        break;
      case 3:
        activityView->stopAnimating();
        activityView->setHidden(true);
        retryButton->setHidden(false);
        break;
      default:
        break;
    }
    bubbleView->setImage(bubbleImage(true));
    const auto user = OVCustomerManager::sharedManager().user();
    const std::string photo = user && user->imUserInfo ? user->imUserInfo->profilePhoto : std::string();
    ov_setImageWithURL(headImageView->imageView(), photo, placeholder);
  } else {
    // A reused own row may have left its indicator spinning.
    activityView->stopAnimating();
    activityView->setHidden(true);
    retryButton->setHidden(true);
    bubbleView->setImage(bubbleImage(false));
    ov_setImageWithURL(headImageView->imageView(), dataModel_->imUserFromProfilePhoto, placeholder);
  }
}

void OVIMAdvisoryBaseCell::headClicked() {
  auto delegate = longPressDelegate.lock();
  if (delegate && modelFrame_ && modelFrame_->model() && modelFrame_->model()->message)
    delegate->headImageClicked(modelFrame_->model()->message->from);
}

void OVIMAdvisoryBaseCell::longPressRecognizer(ui::GestureRecognizer& recognizer) {
  if (auto delegate = longPressDelegate.lock()) delegate->longPress(recognizer);
}

void OVIMAdvisoryBaseCell::retryButtonClick() {
  if (auto delegate = longPressDelegate.lock()) delegate->reSendMessage(*this);
}
