#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "Photos/PhotoLibrary.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/PinchGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
struct ScreenSides {
  double shortSide, longSide;
};
ScreenSides screenSides() {
  const auto b = ui::Screen::mainScreen().bounds();
  return {std::min(b.width(), b.height()), std::max(b.width(), b.height())};
}
}  // namespace

std::shared_ptr<OVIMPhotoBrowserViewController> OVIMPhotoBrowserViewController::initWithImage(
    ui::ImagePtr image, std::shared_ptr<OVIMMessageDataModel> dataModel) {
  auto browser = std::make_shared<OVIMPhotoBrowserViewController>();
  // The chat stays visible through the veil.
  browser->setModalPresentationStyle(ui::ModalPresentationStyle::OverCurrentContext);
  browser->setupUI();
  browser->setImage(std::move(image));
  browser->setDataModel(std::move(dataModel));
  auto weak = foundation::weakSelf(browser.get());
  browser->view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->viewTap();
  }));
  return browser;
}

const std::shared_ptr<ui::ImageView>& OVIMPhotoBrowserViewController::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ui::ImageView>();
    imageView_->setUserInteractionEnabled(true);
    imageView_->setCornerRadius(15);
    imageView_->setClipsToBounds(true);
  }
  return imageView_;
}

const std::shared_ptr<ui::ScrollView>& OVIMPhotoBrowserViewController::scrollView() {
  if (!scrollView_) {
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setDelegate(std::static_pointer_cast<OVIMPhotoBrowserViewController>(shared_from_this()));
    scrollView_->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    auto weak = foundation::weakSelf(this);
    scrollView_->addGestureRecognizer(std::make_shared<ui::PinchGestureRecognizer>([weak](ui::GestureRecognizer& g) {
      auto me = weak.lock();
      if (!me) return;
      auto& pinch = static_cast<ui::PinchGestureRecognizer&>(g);
      if (g.state() == ui::GestureRecognizerState::Began) me->pinchStartScale_ = me->zoomScale_;
      me->setZoomScale(me->pinchStartScale_ * pinch.scale());
      if (g.state() == ui::GestureRecognizerState::Ended || g.state() == ui::GestureRecognizerState::Cancelled)
        me->scrollViewDidEndZooming(*me->scrollView_, me->imageView_.get(), me->zoomScale_);
    }));
  }
  return scrollView_;
}

const ui::ViewPtr& OVIMPhotoBrowserViewController::effectView() {
  if (!effectView_) {
    // Stands for the device's light blur, which leaves nothing of the chat readable: a veil
    // that lets the chat through would ghost its title and bubbles behind the picture.
    effectView_ = std::make_shared<ui::View>();
    effectView_->setBackgroundColor(ui::Color::whiteColor());
  }
  return effectView_;
}

const std::shared_ptr<OVIMPhotoBrowserHeader>& OVIMPhotoBrowserViewController::header() {
  if (!header_) {
    header_ = OVIMPhotoBrowserHeader::create();
    auto weak = foundation::weakSelf(this);
    header_->closeBlock = [weak] {
      if (auto me = weak.lock()) me->dismissViewController(false);
    };
    header_->downloadBlock = [weak] {
      if (auto me = weak.lock()) me->saveImage();
    };
  }
  return header_;
}

const std::shared_ptr<OVIMPhotoBrowserQuoteView>& OVIMPhotoBrowserViewController::quoteView() {
  if (!quoteView_) quoteView_ = OVIMPhotoBrowserQuoteView::create();
  return quoteView_;
}

void OVIMPhotoBrowserViewController::setupUI() {
  const auto [S, L] = screenSides();
  const auto& root = view();
  root->setBackgroundColor(ui::Color::clear());
  effectView()->setFrame(root->bounds());
  root->addSubview(effectView());
  root->addSubview(header());
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(5);
  quoteView()->setFrame({15, L - bottom - OVIMPhotoBrowserQuoteView::kHeight, S - 30, OVIMPhotoBrowserQuoteView::kHeight});
  root->addSubview(quoteView());
  const double top = header()->frame().maxY() + 15;
  scrollView()->setFrame({15, top, S - 30, L - header()->frame().maxY() - 15 - bottom - OVIMPhotoBrowserQuoteView::kHeight - 32});
  root->addSubview(scrollView());
  scrollView()->addSubview(imageView());
}

void OVIMPhotoBrowserViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::clear());
  auto weak = foundation::weakSelf(this);
  imageView()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->gestureTapAction();
  }));
}

void OVIMPhotoBrowserViewController::setImage(ui::ImagePtr image) {
  image_ = std::move(image);
  imageView()->setImage(image_);
  zoomScale_ = 1;
  const auto& scroll = scrollView();
  const double w = scroll->bounds().size.width;
  const double h = image_ && image_->size().width > 0 ? w * image_->size().height / image_->size().width : 0;
  fittedSize_ = {w, h};
  imageView()->setFrame({0, 0, w, h});
  const double areaHeight = scroll->bounds().size.height;
  const double inset = areaHeight > h ? (areaHeight - h) / 2 : 0;
  scroll->setContentInset({inset, 0, inset, 0});
  scroll->setContentSize({w, h});
  // An inset does not move what shows: the picture starts at rest in the middle.
  scroll->setContentOffset({0, -inset});
}

void OVIMPhotoBrowserViewController::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  dataModel_ = std::move(message);
  header()->setDataModel(dataModel_);
}

void OVIMPhotoBrowserViewController::closeAndRun(bool animated, std::function<void()> then) {
  dismissViewController(animated, std::move(then));
}

void OVIMPhotoBrowserViewController::setShareBlock(std::function<void()> block) {
  shareBlock_ = std::move(block);
  auto weak = foundation::weakSelf(this);
  header()->shareBlock = [weak] {
    auto me = weak.lock();
    if (!me) return;
    me->closeAndRun(false, [weak] {
      if (auto again = weak.lock(); again && again->shareBlock_) again->shareBlock_();
    });
  };
}

void OVIMPhotoBrowserViewController::setQuoteBlock(std::function<void(const std::string&)> block) {
  quoteBlock_ = std::move(block);
  auto weak = foundation::weakSelf(this);
  quoteView()->quoteBlock = [weak](const std::string& text) {
    auto me = weak.lock();
    if (!me) return;
    me->closeAndRun(true, [weak, text] {
      if (auto again = weak.lock(); again && again->quoteBlock_) again->quoteBlock_(text);
    });
  };
}

void OVIMPhotoBrowserViewController::setZoomScale(double scale) {
  zoomScale_ = std::clamp(scale, kMinimumZoomScale, kMaximumZoomScale);
  const ui::Rect f = imageView()->frame();
  imageView()->setFrame({f.origin, {fittedSize_.width * zoomScale_, fittedSize_.height * zoomScale_}});
  scrollView()->setContentSize(imageView()->frame().size);
  scrollViewDidZoom(*scrollView());
}

ui::ViewPtr OVIMPhotoBrowserViewController::viewForZoomingInScrollView(ui::ScrollView&) { return imageView(); }

void OVIMPhotoBrowserViewController::centreImage() {
  const ui::Size area = scrollView()->bounds().size;
  const ui::Size shown = imageView()->frame().size;
  const double v = std::max(0.0, (area.height - shown.height) / 2);
  const double h = std::max(0.0, (area.width - shown.width) / 2);
  scrollView()->setContentInset({v, h, v, h});
}

void OVIMPhotoBrowserViewController::scrollViewDidZoom(ui::ScrollView&) { centreImage(); }

void OVIMPhotoBrowserViewController::scrollViewDidEndZooming(ui::ScrollView&, ui::View*, double) {
  const ui::Rect f = imageView()->frame();
  imageView()->setFrame({0, 0, f.size.width, f.size.height});
  centreImage();
}

void OVIMPhotoBrowserViewController::viewTap() { dismissViewController(false); }

void OVIMPhotoBrowserViewController::gestureTapAction() { dismissViewController(false); }

void OVIMPhotoBrowserViewController::saveImage() {
  if (!image_) return;
  auto weak = foundation::weakSelf(this);
  photos::PhotoLibrary::saveImage(image_, [weak](const std::optional<std::string>& error) {
    if (auto me = weak.lock()) me->image(error);
  });
}

void OVIMPhotoBrowserViewController::image(const std::optional<std::string>& didFinishSavingWithError) {
  if (didFinishSavingWithError) {
    ov_showHUDMessage(*didFinishSavingWithError);
    return;
  }
  ov_showHUDSuccess(view(), OVLocalizedString("Share_Save_Success"));
}
