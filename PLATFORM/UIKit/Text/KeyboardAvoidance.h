#pragma once
// Keeps the focused field of one form above the software keyboard: the nearest scroll view around
// the field takes the keyboard's overlap into its adjusted bottom inset and scrolls the field into
// sight; when the keyboard hides, the overlap goes and the offset returns to where it was. Fields
// outside any scroll view stay where they are. Owned by the form (FormEditing); main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Drawing/Geometry.h"

#include <functional>
#include <memory>

namespace ui {

class ScrollView;
class View;

class KeyboardAvoidance {
 public:
  // Room kept between the field and the keyboard's top edge.
  static constexpr double kMargin = 10;
  // Whether `responder` is one of this form's fields.
  using Claims = std::function<bool(const View& responder)>;

  explicit KeyboardAvoidance(Claims claims);
  KeyboardAvoidance(const KeyboardAvoidance&) = delete;
  KeyboardAvoidance& operator=(const KeyboardAvoidance&) = delete;

  // Brings the current first responder above the keyboard that is up (the return key moved on).
  void revealFirstResponder(bool animated);

 private:
  void reveal(View& field, const Rect& keyboard, bool animated);
  void release(bool animated);

  Claims claims_;
  foundation::NotificationCenter::Token willShow_, willHide_;
  std::weak_ptr<ScrollView> scroll_;  // the scroll view that holds the keyboard's overlap
  Point restingOffset_;               // its offset before the keyboard came
};

}  // namespace ui
