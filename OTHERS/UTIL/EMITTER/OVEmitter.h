#pragma once
// The like animation of a live room: a transparent view from whose bottom centre every like
// sends one small heart up to a random point of the top edge along a random curve, turning with
// the curve, shrinking and fading out. Each heart is one image view with one animation group;
// finished hearts wait in a pool for the next like. Owned by the room; main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVEmitter : public ui::View {
 public:
  static constexpr std::int64_t kCountWrap = 2147483647;
  static constexpr double kHeartSide = 30;

  OVEmitter() : OVEmitter(ui::Rect{}) {}
  explicit OVEmitter(const ui::Rect& frame) : ui::View(frame) {}
  OVEmitter(const OVEmitter&) = delete;
  OVEmitter& operator=(const OVEmitter&) = delete;

  // Sends one heart; nothing while the view is less than a point wide or high.
  void sendUpEmitter();
  // A heart's group stopped: that heart leaves the flight for the pool.
  void animationDidStop(const std::string& key, bool finished);

  // Hearts in flight, oldest first, and finished ones ready for reuse.
  const std::vector<std::shared_ptr<ui::ImageView>>& keepArray() const { return keepArray_; }
  const std::vector<std::shared_ptr<ui::ImageView>>& deletArray() const { return deletArray_; }
  // The key of a heart's current group ("animation" + the send count).
  std::string keyOf(const ui::ImageView& heart) const;
  std::int64_t zanCount = 0;  // hearts sent; names each heart's group

 private:
  std::shared_ptr<ui::ImageView> p_makeHeart() const;
  void animationKeyFrameWithLayer(const std::shared_ptr<ui::ImageView>& heart);

  std::vector<std::shared_ptr<ui::ImageView>> keepArray_, deletArray_;
  std::vector<std::pair<const ui::ImageView*, std::string>> keys_;  // the current key per heart in flight
};
