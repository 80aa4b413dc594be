#include "MARKETS/VW/OVMarketsShareView.h"

#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/VW/OVMarketsShareLogoQrCodeView.h"
#include "RUNINFO/OVApplicationThemeManager.h"

std::shared_ptr<OVMarketsShareView> OVMarketsShareView::viewWithImage(
    const ui::ImagePtr& image, const std::shared_ptr<OVMarketsSymbolInfoModel>& symbolInfo, const std::string& inviteUrl) {
  auto view = std::make_shared<OVMarketsShareView>();
  view->image = image;
  view->symbolInfo = symbolInfo;
  view->inviteUrl = inviteUrl;
  view->p_setupViews();
  return view;
}

void OVMarketsShareView::p_setupViews() {
  centerContainerView = std::make_shared<ui::View>();
  addSubview(centerContainerView);
  const double s = ov_buildSharePosterCard(*this, *centerContainerView, image, inviteUrl);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel = labelWithText(symbolInfo ? symbolInfo->symbolCode : "", ui::Font::systemFont(14, ui::FontWeight::Medium),
                             theme.titleColor, ui::TextAlignment::Left);
  titleLabel->setFrame({{15 * s, 0}, {centerContainerView->bounds().size.width - 30 * s, 44 * s}});
  centerContainerView->addSubview(titleLabel);
}
