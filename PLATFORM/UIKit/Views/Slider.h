#pragma once
// A horizontal value slider: a thumb on a track between a minimum and a maximum, in single
// precision as on the device. Dragging the thumb moves the value and sends ValueChanged while it
// moves (or once at the end when not continuous); setting the value from code sends nothing.
// A touch that does not start on the thumb is not tracked. The thumb is a subview, so an
// animated change glides it on the clock. Main thread only.

#include "UIKit/Views/Control.h"
#include "UIKit/Drawing/Image.h"

#include <map>
#include <memory>

namespace ui {

class Slider : public Control {
 public:
  Slider();
  explicit Slider(const Rect& frame);
  ~Slider() override;

  // Value -------------------------------------------------------------------------------------
  float value() const { return value_; }
  // Clamped to the bounds. Animated, the thumb glides there over a quarter of a second.
  void setValue(float v, bool animated = false);
  float minimumValue() const { return min_; }
  void setMinimumValue(float v);  // raises the maximum when it would fall below
  float maximumValue() const { return max_; }
  void setMaximumValue(float v);  // lowers the minimum when it would rise above
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool c) { continuous_ = c; }

  // Look --------------------------------------------------------------------------------------
  void setThumbImage(ImagePtr image, uint8_t state = ControlStateNormal);
  ImagePtr thumbImageForState(uint8_t state) const;
  void setMinimumTrackTintColor(std::optional<Color> c);
  void setMaximumTrackTintColor(const Color& c);
  void setThumbTintColor(const Color& c);

  // Geometry (in bounds) ------------------------------------------------------------------------
  Rect trackRect() const;
  // Where the value puts the thumb (a gliding thumb is on its way there).
  Rect thumbRect() const;
  // The thumb as drawn now.
  const View& thumbView() const;
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 31}; }
  void layoutSubviews() override;
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  bool beginTrackingWithTouch(Point p) override;
  void continueTrackingWithTouch(Point p) override;
  void endTrackingWithTouch(Point p) override;
  void stateChanged() override;

 private:
  class Thumb;
  Size thumbSize() const;
  void placeThumb(bool animated);
  float valueAtThumbCentre(double x) const;
  void moveTo(Point p);

  float value_ = 0, min_ = 0, max_ = 1;
  bool continuous_ = true;
  double grabOffset_ = 0;  // finger minus thumb centre, so the thumb does not jump under it
  std::map<uint8_t, ImagePtr> thumbImages_;
  std::optional<Color> minimumTrack_;
  Color maximumTrack_ = Color::rgb255(229, 229, 234);
  Color thumbTint_ = Color::whiteColor();
  std::shared_ptr<Thumb> thumb_;
};

}  // namespace ui
