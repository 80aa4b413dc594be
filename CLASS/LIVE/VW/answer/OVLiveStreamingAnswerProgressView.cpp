#include "LIVE/VW/answer/OVLiveStreamingAnswerProgressView.h"

std::shared_ptr<OVLiveStreamingAnswerProgressView> OVLiveStreamingAnswerProgressView::create() {
  auto view = std::make_shared<OVLiveStreamingAnswerProgressView>();
  view->setBackgroundColor(ui::Color::hexOr("DBDBDB", ui::Color::whiteColor()));
  view->setClipsToBounds(true);
  view->progressView = std::make_shared<ui::View>();
  view->progressView->setBackgroundColor(ui::Color::hexOr("0057FF", ui::Color::black()));
  view->addSubview(view->progressView);
  return view;
}

void OVLiveStreamingAnswerProgressView::updateProgress(double value, double min, double max) {
  if (value <= min) ratio_ = 0;
  else if (value >= max) ratio_ = 1;
  else ratio_ = (value - min) / (max - min);
  setNeedsLayout();
}

void OVLiveStreamingAnswerProgressView::layoutSubviews() {
  ui::View::layoutSubviews();
  progressView->setFrame(ui::Rect{0, 0, bounds().width() * ratio_, bounds().height()});
}
