#pragma once
// The full-screen player of a chat video: it fades in over a container (the key window's root
// view by default), plays the file in a loop with the picture stretched to a band the message's
// shape at full width, hides the status bar while it shows, and closes on a tap or its close button;
// play and pause, the progress and the time sit along its foot. Owned by the
// container's view tree while shown. Main thread.

#include "CHAT/TOOL/VIDEO/ICAVPlayerControls.h"
#include "Foundation/NotificationCenter.h"
#include "Media/MoviePlayer.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class ICAVPlayerDelegate {
 public:
  virtual ~ICAVPlayerDelegate() = default;
  // When the close begins, before the fade.
  virtual void closePlayerViewAction() {}
  // Once the fade has ended and the player has given its movie back.
  virtual void didClosePlayerView() {}
};

class ICAVPlayer : public ui::View {
 public:
  static std::shared_ptr<ICAVPlayer> initWithPlayerURL(const std::string& url);
  ~ICAVPlayer() override;

  const std::string& url() const { return url_; }
  void presentFromVideoView(const std::shared_ptr<ui::View>& from, ui::ViewPtr container, bool animated,
                            std::function<void()> completion);
  void dismissAnimated(bool animated, std::function<void()> completion);
  void playerItemDidPlayToEndTimeNotification(const foundation::Notification& n);
  void releasePlayer();

  std::weak_ptr<ICAVPlayerDelegate> delegate;
  std::weak_ptr<ui::View> fromView;
  std::weak_ptr<ui::View> toContainerView;
  bool fromNavigationBarHidden = false;
  const std::shared_ptr<media::MoviePlayer>& player() const { return player_; }
  const std::shared_ptr<ui::ImageView>& playerLayer() const { return playerLayer_; }
  const std::shared_ptr<ICAVPlayerControls>& controls() const { return controls_; }

 private:
  std::string url_;
  std::shared_ptr<media::MoviePlayer> player_;
  std::shared_ptr<ui::ImageView> playerLayer_;
  std::shared_ptr<ICAVPlayerControls> controls_;
  foundation::NotificationCenter::Token endToken_;
};
