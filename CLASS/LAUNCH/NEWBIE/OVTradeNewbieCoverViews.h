#pragma once
// The four covers of the trade guide, laid over the Trade tab's screenshots: captions at fixed
// places for the screen's shape and scale, the skip control at the top right on pages 1 to 3, and
// on page 4 the close and see-again buttons instead. Made with OVNewbieBaseCoverView::create;
// main thread only.

#include "LAUNCH/NEWBIE/OVNewbieCoverViews.h"

#include <functional>
#include <memory>
#include <string>

class OVTradeNewbieCoverBase : public OVNewbieBaseCoverView {
 protected:
  // Fitted: its fitted size + 10 each way.
  std::shared_ptr<OVNewbieTextLabel> fitted(const std::string& key);
  // Wrapped at `measure`: measure + 10 wide, its lines' height + 11 high.
  std::shared_ptr<OVNewbieTextLabel> wrapped(const std::string& key, double measure);
  // Centre `d` right of the cover's quarter width; top `t`.
  void placeAtQuarter(ui::View& caption, double d, double top);
  void placeLeft(ui::View& caption, double left, double top);
  void placeRight(ui::View& caption, double right, double top);
  void placeCentre(ui::View& caption, double top);
  // The skip control of pages 1 to 3, moved to the top right.
  void moveSkipToTheRight();
  // The first value on the 2208 shape, the second on the 2688 one, both scaled.
  double v(double a, double b) const;
  double width() const;
};

class OVTradeNewbieCoverView1 : public OVTradeNewbieCoverBase {
 protected:
  void p_setupViews() override;
};
class OVTradeNewbieCoverView2 : public OVTradeNewbieCoverBase {
 protected:
  void p_setupViews() override;
};
class OVTradeNewbieCoverView3 : public OVTradeNewbieCoverBase {
 protected:
  void p_setupViews() override;
};
class OVTradeNewbieCoverView4 : public OVTradeNewbieCoverBase {
 public:
  void iknowAction();
  void againAction();
  std::function<void()> iknowBlock;
  std::function<void()> againBlock;
  std::shared_ptr<ui::Button> iknowButton, againButton;

 protected:
  void p_setupViews() override;
};
