#include "MARKETS/VW/OVMarketsShareLogoQrCodeView.h"

#include "CATEGORY/UIImage+NEAQRCode.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/PngStripImageView.h"

std::shared_ptr<OVMarketsShareLogoQrCodeView> OVMarketsShareLogoQrCodeView::initWithInviteUrl(const std::string& inviteUrl) {
  auto view = std::make_shared<OVMarketsShareLogoQrCodeView>();
  view->inviteUrl = inviteUrl;
  view->p_setupViews();
  return view;
}

void OVMarketsShareLogoQrCodeView::p_setupViews() {
  auto self = shared_from_this();
  logoImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_home_logo"));
  qrCodeImageView = std::make_shared<ui::ImageView>();
  addSubview(logoImageView);
  addSubview(qrCodeImageView);
  ui::makeConstraints(*logoImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{120, 20});
    m.left().equalTo(self).offset(16);
    m.centerY().equalTo(self);
  });
  ui::makeConstraints(*qrCodeImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{45, 45});
    m.right().equalTo(self).offset(-15);
    m.top().equalTo(self).offset(10.5);
  });
  auto target = qrCodeImageView;
  gd_QRCodeImageWithQRCodeImageSize(45, ui::Color{0, 0, 0, 1}, ui::Color::whiteColor(), nullptr, inviteUrl,
                                    [target](ui::ImagePtr image) { target->setImage(std::move(image)); });
}

double ov_buildSharePosterCard(ui::View& poster, ui::View& card, const ui::ImagePtr& image, const std::string& inviteUrl) {
  // The poster keeps the portrait width whatever the orientation.
  const double m = OVBasePopup::shorterScreenSide();
  const double s = (m - 50) / m;
  const double h = image ? image->size().height : 0;
  const double width = m * s, height = (h + 44) * s + 66;
  setCorner(poster, 5);
  card.setBackgroundColor(ui::Color::whiteColor());
  card.setClipsToBounds(true);
  card.setFrame({{0, 0}, {width, height}});
  // A snapshot kept as PNG bytes is drawn from them, never held decoded.
  auto imageView = std::make_shared<ui::PngStripImageView>(image);
  imageView->setContentMode(ui::ContentMode::ScaleToFill);
  imageView->setFrame({{0, 44 * s}, {width, h * s}});
  card.addSubview(imageView);
  auto strip = OVMarketsShareLogoQrCodeView::initWithInviteUrl(inviteUrl);
  strip->setFrame({{0, height - OVMarketsShareLogoQrCodeView::kHeight}, {width, OVMarketsShareLogoQrCodeView::kHeight}});
  card.addSubview(strip);
  poster.setFrame({{0, 0}, {width, height}});
  return s;
}
