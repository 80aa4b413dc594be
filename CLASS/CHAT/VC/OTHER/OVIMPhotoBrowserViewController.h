#pragma once
// One chat picture full screen over a light veil of the chat: a header naming the sender and the
// time with close, save to the album and share, the picture in a pinch-zoomable area (0.5 to 2,
// kept centred), and a quote field whose Send replies to the picture. Share and quote run the
// opener's blocks only after the browser has gone. Presented by the picture rows; main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/VW/PHOTO/OVIMPhotoBrowserHeader.h"
#include "CHAT/VW/PHOTO/OVIMPhotoBrowserQuoteView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/ScrollView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVIMPhotoBrowserViewController : public OVApplicationBaseViewController, public ui::ScrollViewDelegate {
 public:
  static std::shared_ptr<OVIMPhotoBrowserViewController> initWithImage(ui::ImagePtr image,
                                                                        std::shared_ptr<OVIMMessageDataModel> dataModel);

  const ui::ImagePtr& image() const { return image_; }
  // Shows the picture at the area's full width, centred when shorter than the area.
  void setImage(ui::ImagePtr image);
  const std::shared_ptr<OVIMMessageDataModel>& dataModel() const { return dataModel_; }
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message);
  void setShareBlock(std::function<void()> block);
  void setQuoteBlock(std::function<void(const std::string&)> block);

  // Views, made on first read ---
  const std::shared_ptr<ui::ImageView>& imageView();
  const std::shared_ptr<ui::ScrollView>& scrollView();
  const ui::ViewPtr& effectView();
  const std::shared_ptr<OVIMPhotoBrowserHeader>& header();
  const std::shared_ptr<OVIMPhotoBrowserQuoteView>& quoteView();

  // Zoom ---
  static constexpr double kMinimumZoomScale = 0.5;
  static constexpr double kMaximumZoomScale = 2;
  double zoomScale() const { return zoomScale_; }
  // Scales the picture about its fitted size, clamped to the limits, and centres it.
  void setZoomScale(double scale);
  ui::ViewPtr viewForZoomingInScrollView(ui::ScrollView& scrollView);
  void scrollViewDidZoom(ui::ScrollView& scrollView);
  void scrollViewDidEndZooming(ui::ScrollView& scrollView, ui::View* view, double scale);

  // Actions ---
  void viewTap();
  void gestureTapAction();
  void saveImage();
  // The album's answer: none, or the error's description.
  void image(const std::optional<std::string>& didFinishSavingWithError);

  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

 private:
  void setupUI();
  void centreImage();
  void closeAndRun(bool animated, std::function<void()> then);

  ui::ImagePtr image_;
  std::shared_ptr<OVIMMessageDataModel> dataModel_;
  std::function<void()> shareBlock_;
  std::function<void(const std::string&)> quoteBlock_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  ui::ViewPtr effectView_;
  std::shared_ptr<OVIMPhotoBrowserHeader> header_;
  std::shared_ptr<OVIMPhotoBrowserQuoteView> quoteView_;
  ui::Size fittedSize_;
  double zoomScale_ = 1;
  double pinchStartScale_ = 1;
};
