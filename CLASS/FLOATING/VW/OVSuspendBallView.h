#pragma once
// One floating symbol window as a 55-point bubble in the application window: the code and the
// latest bid on a circle tinted by the bid against the previous close. It listens to the quote
// feed for its symbol, brings its symbol's screen back when tapped, and can be dragged: over the
// delete zone a release removes it, elsewhere it settles against the nearer side. Created and
// removed by the manager it was made for; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <memory>
#include <string>

class OVSuspendBallManager;
struct OVMarketsSymbolModel;
struct OVSuspendBallModel;

class OVSuspendBallView : public ui::View, public OVMarketsWebSocketDelegate {
 public:
  static constexpr double kWidth = 55;

  // Creation registers the bubble with the quote feed, which holds it weakly.
  static std::shared_ptr<OVSuspendBallView> initWithModel(const std::shared_ptr<OVSuspendBallModel>& model,
                                                          std::weak_ptr<OVSuspendBallManager> manager);
  OVSuspendBallView(const std::shared_ptr<OVSuspendBallModel>& model, std::weak_ptr<OVSuspendBallManager> manager);

  // Takes `model` as the record and redraws text and tint.
  void update(const std::shared_ptr<OVSuspendBallModel>& model);
  // The record's frame follows every move of the bubble.
  // Hides the view's own setter: callers move bubbles through this type.
  void setFrame(const ui::Rect& frame);

  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;

  // Gestures (public for tests that drive them as the recognisers do) ---
  void p_onTapAction(ui::GestureRecognizer& recognizer);
  void p_handlePan(ui::PanGestureRecognizer& recognizer);

  // The tint of a price against the previous close: 1 above, 2 below, 0 otherwise.
  static int64_t riseTypeOf(const std::string& price, const std::string& yc);

  const std::string& symbolCode() const { return symbolCode_; }
  std::shared_ptr<OVSuspendBallModel> viewModel;
  std::shared_ptr<ui::Label> contentL;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  ui::Rect originFrame;

 private:
  void p_setupViews();
  void p_setupGesture();
  void p_handleData();
  // Rounds the two corners away from the side the bubble rests on (all four while dragged).
  void p_roundCorners(bool dragging);
  // Pushes the record's screen (a new detail screen when it has none) on `nav`.
  void p_openTarget();

  std::weak_ptr<OVSuspendBallManager> manager_;
  std::string symbolCode_;
};
