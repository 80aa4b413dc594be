#pragma once
// The full-screen back swipe: a pan anywhere on a pushed screen that goes back. Its recognizer's
// delegate is of this kind, so scroll views can tell that gesture from any other and give way to
// it where they choose. Main thread only.

#include "UIKit/GestureRecognizer.h"

namespace ui {

class FullScreenPopGestureDelegate : public GestureRecognizerDelegate {};

}  // namespace ui
