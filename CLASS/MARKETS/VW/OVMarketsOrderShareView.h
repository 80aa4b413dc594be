#pragma once
// The closed-position poster: an image of the closed position's page on a white card titled with
// the side, the symbol and its description, with the logo and invitation QR strip below. Built
// complete by its class call; the share screen renders it. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

struct OVTradeClosePositionModel;

class OVMarketsOrderShareView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsOrderShareView> viewWithImage(const ui::ImagePtr& image,
                                                                const std::shared_ptr<OVTradeClosePositionModel>& postionModel,
                                                                const std::string& inviteUrl);

  ui::ViewPtr centerContainerView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVTradeClosePositionModel> postionModel;
  ui::ImagePtr image;
  std::string inviteUrl;

 private:
  void p_setupViews();
};
