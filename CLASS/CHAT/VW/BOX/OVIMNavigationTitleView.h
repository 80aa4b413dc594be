#pragma once
// The chat screen's title: the conversation's name over a smaller second line, centred in at most
// two lines, with the mute icon at the right for a muted conversation. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVIMNavigationTitleView : public ui::View {
 public:
  static std::shared_ptr<OVIMNavigationTitleView> init();
  // An empty second line leaves the name alone on the first.
  void updateWithTitle(const std::string& title, const std::string& subtitle, bool mute);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> muteImageView;

 private:
  void p_setupViews();
  void p_placeLabel(bool mute);
  void p_fillText(double subtitleSize);
  void p_fitSubtitle();

  static constexpr double kSubtitleSize = 13;
  std::string title_, subtitle_;
  double subtitleSize_ = kSubtitleSize;
};
