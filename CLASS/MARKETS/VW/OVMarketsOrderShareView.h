#pragma once
// The poster of a closed deal for the share screen; stand-in that only shows the given picture
// until the poster with its QR code lands. Owned by the share screen; main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

struct OVTradeClosePositionModel;

class OVMarketsOrderShareView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsOrderShareView> viewWithImage(
      const ui::ImagePtr& image, const std::shared_ptr<OVTradeClosePositionModel>& postionModel,
      const std::string& inviteUrl);
};
