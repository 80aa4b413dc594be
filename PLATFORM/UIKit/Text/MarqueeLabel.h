#pragma once
// One line of text that runs leftward when it is wider than the view: one point every 0.03 s on
// the run loop's clock, and once it has wholly left the view it starts again at the left edge.
// Text that fits stands still at the left edge. It runs only while it is in a window and not
// paused (a notice tip that scrolls its long translation). Main thread only.

#include "UIKit/Views/View.h"

#include <memory>
#include <string>

namespace foundation {
class Timer;
}

namespace ui {

class Font;
class Label;

class MarqueeLabel : public View {
 public:
  static constexpr double kStepInterval = 0.03;
  static constexpr double kStepDistance = 1;

  static std::shared_ptr<MarqueeLabel> create(const Rect& frame = {});
  ~MarqueeLabel() override;

  // Text --------------------------------------------------------------------------------------
  // A change of text or font starts the run again at the left edge.
  const std::string& text() const;
  void setText(const std::string& text);
  const Font& font() const;
  void setFont(const Font& font);
  const Color& textColor() const;
  void setTextColor(const Color& color);

  // Running -----------------------------------------------------------------------------------
  // Running from the start; a paused label keeps its place.
  bool isPaused() const { return paused_; }
  void setPaused(bool paused);
  // How far the text has moved left of the view's left edge.
  double scrollOffset() const { return offset_; }
  // Whether the text moves now (too wide, in a window, not paused).
  bool isScrolling() const;
  // The text's own one-line width.
  double textWidth() const;

  void layoutSubviews() override;
  Size intrinsicContentSize() const override;

 protected:
  void didMoveToWindow() override;

 private:
  MarqueeLabel() = default;
  // Builds the text view; create() calls it.
  void setUp();
  void restart();
  void step();
  void updateTimer();
  void placeText();

  std::shared_ptr<Label> label_;
  std::shared_ptr<foundation::Timer> timer_;
  double offset_ = 0;
  bool paused_ = false;
};

}  // namespace ui
