#pragma once
// Pull-to-refresh and load-more for any scroll view. RefreshHeader sits above the content: a pull
// past its height and a release start refreshing (the inset holds it open) and run its block.
// LoadMoreFooter sits below the content and starts loading by itself when the content's end
// comes into view, unless it is in its no-more-data state. Both are subviews of the scroll view,
// found again with of(); the scroll view owns them. Main thread only.

#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

enum class RefreshState { Idle = 1, Pulling = 2, Refreshing = 3, WillRefresh = 4, NoMoreData = 5 };

class RefreshHeader : public View {
 public:
  static constexpr double kHeight = 54;
  // Added to `scrollView` above its content; `block` runs each time refreshing starts.
  static std::shared_ptr<RefreshHeader> install(const std::shared_ptr<ScrollView>& scrollView,
                                                std::function<void()> block);
  static std::shared_ptr<RefreshHeader> of(const ScrollView& scrollView);

  RefreshState state() const { return state_; }
  bool isRefreshing() const { return state_ == RefreshState::Refreshing || state_ == RefreshState::WillRefresh; }
  void beginRefreshing();
  void endRefreshing();

  // Look: the animation frames and one cycle's duration for a state.
  void setImages(RefreshState state, std::vector<ImagePtr> frames, double duration);
  const std::shared_ptr<ImageView>& imageView() const { return image_; }
  const std::shared_ptr<Label>& stateLabel() const { return stateLabel_; }
  const std::shared_ptr<Label>& lastUpdatedTimeLabel() const { return timeLabel_; }

 private:
  RefreshHeader() = default;
  void scrolled(ScrollView& scrollView);
  void setState(RefreshState s);
  std::shared_ptr<ScrollView> scrollView() const;

  RefreshState state_ = RefreshState::Idle;
  std::function<void()> block_;
  std::shared_ptr<ImageView> image_;
  std::shared_ptr<Label> stateLabel_, timeLabel_;
  std::map<RefreshState, std::pair<std::vector<ImagePtr>, double>> images_;
  double insetAdded_ = 0;
};

class LoadMoreFooter : public View {
 public:
  static constexpr double kHeight = 44;
  static std::shared_ptr<LoadMoreFooter> install(const std::shared_ptr<ScrollView>& scrollView,
                                                 std::function<void()> block);
  static std::shared_ptr<LoadMoreFooter> of(const ScrollView& scrollView);

  RefreshState state() const { return state_; }
  bool isRefreshing() const { return state_ == RefreshState::Refreshing; }
  void beginRefreshing();
  void endRefreshing();
  // Stops loading by itself until resetNoMoreData().
  void endRefreshingWithNoMoreData();
  void resetNoMoreData();

  // The text shown in a state (Idle, Refreshing, NoMoreData).
  void setTitle(RefreshState state, std::string title);
  const std::shared_ptr<Label>& stateLabel() const { return label_; }
  const std::shared_ptr<ActivityIndicatorView>& spinner() const { return spinner_; }

 private:
  LoadMoreFooter() = default;
  void scrolled(ScrollView& scrollView);
  void setState(RefreshState s);
  void place(const ScrollView& scrollView);
  std::shared_ptr<ScrollView> scrollView() const;

  RefreshState state_ = RefreshState::Idle;
  std::function<void()> block_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<ActivityIndicatorView> spinner_;
  std::map<RefreshState, std::string> titles_{{RefreshState::Refreshing, "Loading..."}};
};

}  // namespace ui
