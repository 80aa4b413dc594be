#pragma once
// The owner of the floating symbol windows: up to five records, one bubble each, placed in the
// application window above the root screen. It chooses where a new bubble goes and where a
// released one settles, shows and highlights the delete zone, keeps the records per user in the
// defaults store, seeds their prices, and rebuilds everything whenever the signed-in user's record
// changes. Around one bubble push or pop it is the navigation controller's delegate, answering
// with the bubble transitions. One per process (sharedManager), created at start-up after the
// root tab bar; tests make their own. Main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Controllers/NavigationController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVSuspendBallDeleteView;
class OVSuspendBallView;
struct OVMarketsSymbolModel;
struct OVSuspendBallModel;
namespace ui {
class Window;
}

class OVSuspendBallManager : public ui::NavigationControllerDelegate,
                             public std::enable_shared_from_this<OVSuspendBallManager> {
 public:
  static constexpr std::size_t kMaxFloatingWindows = 5;

  // Creation ---
  // The process's manager, on the key window of the first call.
  static OVSuspendBallManager& sharedManager();
  // A manager on `window` (the shared one uses the key window).
  static std::shared_ptr<OVSuspendBallManager> create(const std::shared_ptr<ui::Window>& window);
  ~OVSuspendBallManager() override;
  OVSuspendBallManager(const OVSuspendBallManager&) = delete;
  OVSuspendBallManager& operator=(const OVSuspendBallManager&) = delete;

  // Windows ---
  // Adds a window of `symbol` (its code, bid and previous close) returning to `targetVC`.
  // Refused with a tip at five windows, silently for a symbol that already floats, and with the
  // tip when no place on screen holds the whole bubble.
  void addSuspendBall(const OVMarketsSymbolModel& symbol, const ui::ViewControllerPtr& targetVC);
  void deleteSuspendBall(const std::string& symbolCode);
  bool judgeHasSymbolWithCode(const std::string& symbolCode) const;
  std::shared_ptr<OVSuspendBallView> floatingWindowViewWithSymbolCode(const std::string& symbolCode) const;
  // Makes the manager the controller's delegate and pops its top screen animated (into the
  // current bubble); the caller clears the delegate afterwards.
  void popAnimation(ui::NavigationController& navigationController);
  // Shows hidden bubbles, except the one whose screen is on top now.
  void showAllHiddenSuspendBallViews();

  // Delete zone and settling ---
  void popSuspendBallDeleteView();
  void dismissSuspendBallDeleteView();
  // Whether a bubble at `frame` is over the delete zone; highlights the zone accordingly.
  bool handlePaningSuspendBallViewFrame(const ui::Rect& frame);
  ui::Rect calculateFinalFrame(const OVSuspendBallView& bubble) const;
  bool judgeHasConflict(const OVSuspendBallView& bubble, const ui::Rect& frame) const;

  // Stored list (per user) ---
  void persistence();
  void getLocalData();
  // "kSuspendBallCacheKey_" and the signed-in user's id ("UNLOGIN" without one).
  static std::string cacheKey();

  // Navigation delegate ---
  std::shared_ptr<ui::ViewControllerAnimatedTransitioning> animationControllerForOperation(
      ui::NavigationController& nav, ui::TransitionKind operation, ui::ViewController& from,
      ui::ViewController& to) override;
  std::weak_ptr<ui::NavigationControllerDelegate> weakSelf() { return weak_from_this(); }

  // State ---
  std::vector<std::shared_ptr<OVSuspendBallModel>> floatingWindowModels;  // in the order of adding
  std::vector<std::shared_ptr<OVSuspendBallView>> floatingWindowViews;    // one per record, same order
  // The bubble the next bubble transition grows from or shrinks into.
  std::weak_ptr<OVSuspendBallView> currentSuspendBallView;
  const std::shared_ptr<OVSuspendBallDeleteView>& floatingWindowDeleteView() const { return deleteView_; }
  std::shared_ptr<ui::Window> window() const { return window_.lock(); }
  ui::Rect defaultRightSuspendBallFrame, defaultLeftSuspendBallFrame;
  const double width = 55;
  const double margin = 40;

  explicit OVSuspendBallManager(const std::shared_ptr<ui::Window>& window);

 private:
  void start();
  void p_setupDefaultSuspendBallFrames();
  void p_setupSuspendBallDeleteView();
  void p_hanleLoginStatusChanged();
  void p_setupSuspendBallModels();
  void p_setupSuspendBallViews();
  void p_getLatestPriceData();
  // Where a new bubble goes by the placement rules; none when no place holds it on screen.
  std::optional<ui::Rect> p_newFrame() const;
  // Whether the whole frame lies inside the window's safe area.
  bool p_fitsOnScreen(const ui::Rect& frame) const;
  void p_layoutDeleteView(double bottomOffset, bool animated);
  static std::string p_previousCloseOf(const ui::ViewControllerPtr& screen);
  std::shared_ptr<OVSuspendBallView> p_addBubble(const std::shared_ptr<OVSuspendBallModel>& model);

  std::weak_ptr<ui::Window> window_;
  std::shared_ptr<OVSuspendBallDeleteView> deleteView_;
  std::vector<foundation::NotificationCenter::Token> observers_;
};
