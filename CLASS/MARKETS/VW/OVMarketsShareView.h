#pragma once
// The chart poster: a snapshot of the symbol detail screen on a white card titled with the symbol
// code, with the logo and invitation QR strip below. Built complete by its class call; the share
// screen renders it. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

struct OVMarketsSymbolInfoModel;

class OVMarketsShareView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsShareView> viewWithImage(const ui::ImagePtr& image,
                                                           const std::shared_ptr<OVMarketsSymbolInfoModel>& symbolInfo,
                                                           const std::string& inviteUrl);

  ui::ViewPtr centerContainerView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVMarketsSymbolInfoModel> symbolInfo;
  ui::ImagePtr image;
  std::string inviteUrl;

 private:
  void p_setupViews();
};
