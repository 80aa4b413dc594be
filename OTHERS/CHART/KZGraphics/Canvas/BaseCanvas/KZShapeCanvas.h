#pragma once
// A shape layer that never animates implicitly: path, colour and frame changes show at once,
// which is what the platform's shape layers do already. Candles, bars and series lines go into
// these. Owned by its view; main thread only.

#include "UIKit/Drawing/Layer.h"

class KZShapeCanvas : public ui::ShapeLayer {};
