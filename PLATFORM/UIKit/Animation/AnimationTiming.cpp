#include "UIKit/Animation/AnimationTiming.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The spring is tuned so that what is left of its swing by the end is this share of the distance.
constexpr double kSettledShare = 1e-3;

double bezierAt(double a, double b, double t) {
  // One coordinate of a cubic Bézier from 0 to 1 with inner control values a and b.
  double u = 1 - t;
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

double bezierSlope(double a, double b, double t) {
  double u = 1 - t;
  return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

}  // namespace

AnimationTiming AnimationTiming::curve(AnimationCurve c) {
  AnimationTiming t;
  switch (c) {
    case AnimationCurve::EaseInOut: t.x1_ = 0.42, t.y1_ = 0, t.x2_ = 0.58, t.y2_ = 1; break;
    case AnimationCurve::EaseIn: t.x1_ = 0.42, t.y1_ = 0, t.x2_ = 1, t.y2_ = 1; break;
    case AnimationCurve::EaseOut: t.x1_ = 0, t.y1_ = 0, t.x2_ = 0.58, t.y2_ = 1; break;
    case AnimationCurve::Linear: t.x1_ = 0, t.y1_ = 0, t.x2_ = 1, t.y2_ = 1; break;
  }
  return t;
}

AnimationTiming AnimationTiming::bezier(const TimingControlPoints& points) {
  auto unit = [](double v, double fallback) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : fallback; };
  auto finite = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
  AnimationTiming t;
  t.x1_ = unit(points.x1, 0), t.y1_ = finite(points.y1, 0), t.x2_ = unit(points.x2, 1), t.y2_ = finite(points.y2, 1);
  return t;
}

AnimationTiming AnimationTiming::spring(double dampingRatio, double initialVelocity) {
  AnimationTiming t;
  t.spring_ = true;
  // A ratio of 0 would ring for ever; a tiny one still settles within the duration.
  t.damping_ = std::isfinite(dampingRatio) ? std::max(dampingRatio, 0.01) : 1;
  t.velocity_ = std::isfinite(initialVelocity) ? initialVelocity : 0;
  return t;
}

double AnimationTiming::progress(double fraction, double duration) const {
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  if (spring_) {
    double tau = fraction * duration;
    if (damping_ < 1) {
      // Envelope e^(-ζωτ) falls to the settled share at the end.
      double omega = -std::log(kSettledShare) / (damping_ * duration);
      double omegaD = omega * std::sqrt(1 - damping_ * damping_);
      double b = (damping_ * omega - velocity_) / omegaD;
      return 1 - std::exp(-damping_ * omega * tau) * (std::cos(omegaD * tau) + b * std::sin(omegaD * tau));
    }
    // Critically damped: e^(-x)(1 + x) reaches the settled share at x ≈ 9.23.
    double omega = 9.23 / duration;
    return 1 - std::exp(-omega * tau) * (1 + (omega - velocity_) * tau);
  }
  if (x1_ == 0 && y1_ == 0 && x2_ == 1 && y2_ == 1) return fraction;
  // Solve x(t) = fraction: Newton from a good start, bisection when the slope is flat.
  double t = fraction;
  for (int i = 0; i < 8; ++i) {
    double err = bezierAt(x1_, x2_, t) - fraction;
    if (std::abs(err) < 1e-7) return bezierAt(y1_, y2_, t);
    double slope = bezierSlope(x1_, x2_, t);
    if (std::abs(slope) < 1e-6) break;
    t = std::clamp(t - err / slope, 0.0, 1.0);
  }
  double lo = 0, hi = 1;
  t = fraction;
  for (int i = 0; i < 40; ++i) {
    double x = bezierAt(x1_, x2_, t);
    if (std::abs(x - fraction) < 1e-7) break;
    (x < fraction ? lo : hi) = t;
    t = (lo + hi) / 2;
  }
  return bezierAt(y1_, y2_, t);
}

}  // namespace ui
