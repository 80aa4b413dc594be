#pragma once
// The safe-service banner of the deposit and withdrawal screens: a shield beside a gradient pill
// whose text says the trading environment is being verified and, 3 seconds after the banner is
// placed, that it is safe. It checks nothing: the text is reassurance only. A tap anywhere runs
// the owning screen's block. Made by create(); owned by its screen; main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationSafeServiceView : public ui::View {
 public:
  // The width of a one-line text of the pill.
  using TextMeasurer = std::function<double(const std::string& text)>;
  // The system font of 12 within an unlimited width and a height of 24.
  static TextMeasurer systemMeasurer();

  static constexpr double kHeight = 48;
  static constexpr double kSafeTextDelay = 3;

  static std::shared_ptr<OVApplicationSafeServiceView> create(const TextMeasurer& measure = systemMeasurer());

  void setBlock(std::function<void()> block) { block_ = std::move(block); }
  void p_tapAction();

  // Views ---
  ui::ViewPtr bgView;
  std::shared_ptr<ui::ImageView> serviceImageView;
  std::shared_ptr<ui::Label> textLabel;
  std::shared_ptr<ui::ImageView> arrowImageView;

 protected:
  // Every move to or from a superview schedules the safe text.
  void didMoveToSuperview() override;

 private:
  void p_setupViews(const TextMeasurer& measure);

  std::function<void()> block_;
};
