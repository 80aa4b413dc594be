#pragma once
// The photo component's full-screen viewer: one page per picture, paged sideways, opened at a
// chosen picture. A page spins until its picture arrives (from the memory cache, else from the
// configuration's loader) and then shows it aspect-fitted; a picture that cannot be had shows a
// plain placeholder. Only the page on screen and its neighbours load. The navigation bar carries
// the position ("2/5") and a cancel button; the tool bar at the bottom shows the page dots.
// Owned by whoever presents it (normally a PhotoNavigationController); main thread only.

#include "Photos/PhotoConfiguration.h"
#include "Photos/PhotoModel.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/PageControl.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Controllers/ViewController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace photos {

// One page: spinner, picture or placeholder.
class PhotoPageView : public ui::View {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  static std::shared_ptr<PhotoPageView> create();

  State state() const { return state_; }
  // Spins until finishLoading.
  void startLoading();
  // The picture, or none for the placeholder; ignored unless loading (a loader answering twice).
  void finishLoading(ui::ImagePtr image);
  // Shows `image` (or the placeholder) without a load.
  void show(ui::ImagePtr image);

  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::ActivityIndicatorView>& indicator() const { return indicator_; }
  const std::shared_ptr<ui::View>& placeholderView() const { return placeholder_; }

  void layoutSubviews() override;

 private:
  PhotoPageView() = default;

  State state_ = State::Idle;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::ActivityIndicatorView> indicator_;
  std::shared_ptr<ui::View> placeholder_;
};

class PhotoBrowserController : public ui::ViewController {
 public:
  static constexpr double kToolBarHeight = 44;

  // An index past the pictures opens the first.
  PhotoBrowserController(std::vector<PhotoModel> models, size_t index);

  // Pictures and position ---
  const std::vector<PhotoModel>& models() const { return models_; }
  size_t currentIndex() const { return current_; }
  // Turns to `index` (ignored past the end).
  void setCurrentIndex(size_t index, bool animated);

  // Settings (before the view loads, or at any time for the tool bar) ---
  bool hideToolBar() const { return hideToolBar_; }
  void setHideToolBar(bool hide);
  // Run by the cancel button; without one the viewer dismisses itself, animated.
  void setCancelBlock(std::function<void()> block) { cancelBlock_ = std::move(block); }
  // The shared default unless one was set (its navigation screen sets its own).
  const std::shared_ptr<PhotoConfiguration>& configuration() const;
  void setConfiguration(std::shared_ptr<PhotoConfiguration> configuration) { configuration_ = std::move(configuration); }

  // The cancel button's action.
  void cancel();

  // What shows (tests and the host read these) ---
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }
  // The page of picture `index`; none past the end or before the view loads.
  std::shared_ptr<PhotoPageView> pageView(size_t index) const;
  const std::shared_ptr<ui::View>& toolBar() const { return toolBar_; }
  const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }

  // Controller overrides ---
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

 private:
  void scrolled();
  void pageChanged();
  void loadAround(size_t index);
  void load(size_t index);

  std::vector<PhotoModel> models_;
  size_t current_ = 0;
  bool hideToolBar_ = false;
  std::function<void()> cancelBlock_;
  std::shared_ptr<PhotoConfiguration> configuration_;

  std::shared_ptr<ui::ScrollView> scroll_;
  std::vector<std::shared_ptr<PhotoPageView>> pages_;
  std::shared_ptr<ui::View> toolBar_;
  std::shared_ptr<ui::PageControl> pageControl_;
  // Frames change during layout; the offset they move must not count as a page turn.
  bool layingOut_ = false;
  double laidOutWidth_ = 0;
};

}  // namespace photos
