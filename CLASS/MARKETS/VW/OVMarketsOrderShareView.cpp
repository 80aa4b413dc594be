#include "MARKETS/VW/OVMarketsOrderShareView.h"

#include "UIKit/Views/ImageView.h"

std::shared_ptr<OVMarketsOrderShareView> OVMarketsOrderShareView::viewWithImage(
    const ui::ImagePtr& image, const std::shared_ptr<OVTradeClosePositionModel>&, const std::string&) {
  auto poster = std::make_shared<OVMarketsOrderShareView>();
  const ui::Size size = image ? image->size() : ui::Size{};
  poster->setFrame({{0, 0}, size});
  auto picture = std::make_shared<ui::ImageView>();
  picture->setImage(image);
  picture->setFrame({{0, 0}, size});
  poster->addSubview(picture);
  return poster;
}
