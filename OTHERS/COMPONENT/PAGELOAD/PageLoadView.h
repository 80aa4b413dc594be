#pragma once
// The cover that shows a page state over a host view: the looping "loading" animation, or an
// image, a text and a button centred in the host's visible area. A host holds at most one cover
// (UIView+PageLoad.h); the host owns it until it is dismissed. Main thread only.

#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>

class PageLoadView : public ui::View {
 public:
  static std::shared_ptr<PageLoadView> defaultPageLoadView();
  ~PageLoadView() override;

  // Shows the state on `host`: stays in it, moves over from another host, or is added; raised
  // above the host's other subviews.
  void showLoadConfig(const std::shared_ptr<PageLoadConfig>& config, const ui::ViewPtr& host);
  void dismiss();

  // Parts ---
  const std::shared_ptr<ui::ImageView>& indicatorView() const { return indicator_; }
  const std::shared_ptr<ui::ImageView>& imageView() const { return image_; }
  const std::shared_ptr<ui::Label>& textLable() const { return text_; }
  const std::shared_ptr<ui::Button>& retryButton() const { return retry_; }
  const std::shared_ptr<ui::View>& contentView() const { return content_; }
  const std::shared_ptr<PageLoadConfig>& config() const { return config_; }
  // Runs once on the next tap anywhere on the cover; each display clears it.
  std::function<void()> touchedBlock;
  // Where the content starts below the cover's top; none centres it vertically.
  std::optional<double> contentTop;

  void layoutSubviews() override;

 private:
  PageLoadView() = default;
  void onInitUI();
  void onRetryButtonAction();
  void handlerTapGesture();
  // The part of the bounds inside every clipping ancestor and the outermost one.
  ui::Rect p_visiblePart() const;

  std::shared_ptr<ui::ImageView> indicator_, image_;
  std::shared_ptr<ui::Label> text_;
  std::shared_ptr<ui::Button> retry_;
  std::shared_ptr<ui::View> content_;
  std::shared_ptr<PageLoadConfig> config_;
  std::weak_ptr<ui::View> host_;
};
