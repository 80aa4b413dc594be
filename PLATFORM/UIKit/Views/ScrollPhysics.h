#pragma once
// The motion of a scroll view's content along one axis after the finger lifts, and the rubber
// band felt while dragging past an edge. Positions are content offsets in points, velocities in
// points per millisecond in the direction the offset moves, time in milliseconds. Pure values:
// the scroll view steps one per axis on its display link.

namespace ui {

// How far the content follows a finger dragged `overshoot` points past an edge of a view
// `dimension` points long: at first nearly all the way, never more than the dimension.
double rubberBand(double overshoot, double dimension);
// The drag distance that gives `offset` of rubber band (for a drag that starts past an edge).
double rubberBandInverse(double offset, double dimension);

class ScrollAxisMotion {
 public:
  // The platform's normal deceleration: velocity falls to 0.998 of itself every millisecond.
  static constexpr double kDecelerationRate = 0.998;

  enum class Kind {
    Resting,
    Decelerating,  // free flight that slows down, bouncing at an edge when allowed
    Bouncing,      // a critically damped spring pulling back to an edge
    Gliding,       // an approach to a chosen target (paging, a target set by the delegate)
    Animating,     // a timed ease to a target (an animated offset change)
  };

  // Where free flight from `position` at `velocity` would come to rest.
  static double projectedRest(double position, double velocity, double rate = kDecelerationRate);

  ScrollAxisMotion() = default;
  // Free flight within [min, max]; out of range it bounces back first.
  static ScrollAxisMotion decelerate(double position, double velocity, double min, double max, bool bounces,
                                     double rate = kDecelerationRate);
  static ScrollAxisMotion glide(double position, double velocity, double target);
  static ScrollAxisMotion animate(double position, double target, double durationMs);

  // Advances by `ms` against the current limits (the content may change size meanwhile).
  void step(double ms, double min, double max);
  bool isResting() const { return kind_ == Kind::Resting; }
  Kind kind() const { return kind_; }
  double position() const { return position_; }
  double velocity() const { return velocity_; }

 private:
  void startBounce(double edge);

  Kind kind_ = Kind::Resting;
  double position_ = 0, velocity_ = 0;
  double rate_ = kDecelerationRate;
  bool bounces_ = true;
  double target_ = 0;          // gliding, animating, bouncing: where it ends
  double from_ = 0;            // animating: the start
  double elapsed_ = 0, duration_ = 0;
  double k_ = 0;               // gliding: approach rate per ms
  double bounceStart_ = 0, bounceVelocity_ = 0;  // bouncing: displacement and velocity at its start
};

}  // namespace ui
