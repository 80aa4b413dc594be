#include "UIKit/Views/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kRubberBandCoefficient = 0.55;
// Free flight ends below this speed (1 point per second), half a point short of its projection.
constexpr double kRestingVelocity = 0.001;
// Closer than half a point counts as arrived.
constexpr double kArrived = 0.5;
// The bounce spring's stiffness (1/ms): a 3 pt/ms hit on an edge overshoots by about 70 points.
constexpr double kBounceOmega = 0.016;
// Approach rates for gliding to a target: the fastest and slowest per ms.
constexpr double kGlideMin = 0.004, kGlideMax = 0.03, kGlideDefault = 0.01;
}  // namespace

double rubberBand(double overshoot, double dimension) {
  if (dimension <= 0 || overshoot <= 0) return 0;
  return (1 - 1 / (overshoot * kRubberBandCoefficient / dimension + 1)) * dimension;
}

double rubberBandInverse(double offset, double dimension) {
  if (dimension <= 0 || offset <= 0) return 0;
  double f = std::min(offset / dimension, 0.999);
  return dimension / kRubberBandCoefficient * (1 / (1 - f) - 1);
}

double ScrollAxisMotion::projectedRest(double position, double velocity, double rate) {
  return position + velocity / -std::log(rate);
}

ScrollAxisMotion ScrollAxisMotion::decelerate(double position, double velocity, double min, double max,
                                              bool bounces, double rate) {
  ScrollAxisMotion m;
  m.position_ = position;
  m.velocity_ = velocity;
  m.rate_ = rate;
  m.bounces_ = bounces;
  if (position < min || position > max) {
    double edge = position < min ? min : max;
    if (!bounces) {
      m.position_ = edge;
      return m;
    }
    m.startBounce(edge);
  } else if (std::fabs(velocity) >= kRestingVelocity) {
    m.kind_ = Kind::Decelerating;
  }
  return m;
}

ScrollAxisMotion ScrollAxisMotion::glide(double position, double velocity, double target) {
  ScrollAxisMotion m;
  m.position_ = position;
  m.velocity_ = velocity;
  m.target_ = target;
  double distance = target - position;
  if (std::fabs(distance) < kArrived) {
    m.position_ = target;
    return m;
  }
  m.kind_ = Kind::Gliding;
  // Match the finger's speed when it already heads to the target, so the hand-over is smooth.
  m.k_ = velocity * distance > 0 ? std::clamp(std::fabs(velocity / distance), kGlideMin, kGlideMax) : kGlideDefault;
  return m;
}

ScrollAxisMotion ScrollAxisMotion::animate(double position, double target, double durationMs) {
  ScrollAxisMotion m;
  m.position_ = position;
  m.target_ = target;
  if (position == target || durationMs <= 0) {
    m.position_ = target;
    return m;
  }
  m.kind_ = Kind::Animating;
  m.from_ = position;
  m.duration_ = durationMs;
  return m;
}

void ScrollAxisMotion::startBounce(double edge) {
  kind_ = Kind::Bouncing;
  target_ = edge;
  bounceStart_ = position_ - edge;
  bounceVelocity_ = velocity_;
  elapsed_ = 0;
}

void ScrollAxisMotion::step(double ms, double min, double max) {
  if (ms <= 0) return;
  switch (kind_) {
    case Kind::Resting: return;
    case Kind::Decelerating: {
      double decay = std::pow(rate_, ms);
      double next = position_ + velocity_ * (decay - 1) / std::log(rate_);
      double v = velocity_ * decay;
      if (next < min || next > max) {
        double edge = next < min ? min : max;
        if (!bounces_) {
          position_ = edge;
          velocity_ = 0;
          kind_ = Kind::Resting;
          return;
        }
        position_ = next;
        velocity_ = v;
        startBounce(edge);
        return;
      }
      position_ = next;
      velocity_ = v;
      if (std::fabs(velocity_) < kRestingVelocity) {
        velocity_ = 0;
        kind_ = Kind::Resting;
      }
      return;
    }
    case Kind::Bouncing: {
      // y(t) = (y0 + (v0 + w y0) t) e^(-w t): back to the edge without swinging through it.
      elapsed_ += ms;
      const double w = kBounceOmega, t = elapsed_;
      const double y0 = bounceStart_, v0 = bounceVelocity_;
      double e = std::exp(-w * t);
      double y = (y0 + (v0 + w * y0) * t) * e;
      velocity_ = (v0 - w * (v0 + w * y0) * t) * e;
      // The limits may have moved (content resized): bounce towards the current edge.
      target_ = target_ <= min ? min : (target_ >= max ? max : target_);
      position_ = target_ + y;
      if (t * w > 1 && std::fabs(y) < kArrived) {
        position_ = target_;
        velocity_ = 0;
        kind_ = Kind::Resting;
      }
      return;
    }
    case Kind::Gliding: {
      double remaining = (target_ - position_) * std::exp(-k_ * ms);
      velocity_ = k_ * remaining;
      position_ = target_ - remaining;
      if (std::fabs(remaining) < kArrived) {
        position_ = target_;
        velocity_ = 0;
        kind_ = Kind::Resting;
      }
      return;
    }
    case Kind::Animating: {
      elapsed_ += ms;
      double u = std::min(elapsed_ / duration_, 1.0);
      double eased = u < 0.5 ? 4 * u * u * u : 1 - std::pow(-2 * u + 2, 3) / 2;
      position_ = from_ + (target_ - from_) * eased;
      if (u >= 1) {
        position_ = target_;
        kind_ = Kind::Resting;
      }
      return;
    }
  }
}

}  // namespace ui
