#pragma once
// The bottom strip of the share posters: the application's logo on the left and a QR code of the
// user's invitation link on the right. Built once from the link; no background of its own.
// Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVMarketsShareLogoQrCodeView : public ui::View {
 public:
  static constexpr double kHeight = 66;
  static std::shared_ptr<OVMarketsShareLogoQrCodeView> initWithInviteUrl(const std::string& inviteUrl);

  std::string inviteUrl;
  std::shared_ptr<ui::ImageView> logoImageView;
  std::shared_ptr<ui::ImageView> qrCodeImageView;  // no image for an empty or too long link

 private:
  void p_setupViews();
};

// The white card both posters share: snapshot under a title band, the strip at the bottom, corners
// rounded, the poster's frame at (0, 0) with its final size. Answers the band's scale s.
double ov_buildSharePosterCard(ui::View& poster, ui::View& card, const ui::ImagePtr& image, const std::string& inviteUrl);
