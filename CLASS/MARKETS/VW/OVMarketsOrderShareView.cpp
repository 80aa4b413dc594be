#include "MARKETS/VW/OVMarketsOrderShareView.h"

#include "MARKETS/VW/OVMarketsShareLogoQrCodeView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVMarketsOrderShareView> OVMarketsOrderShareView::viewWithImage(
    const ui::ImagePtr& image, const std::shared_ptr<OVTradeClosePositionModel>& postionModel, const std::string& inviteUrl) {
  auto view = std::make_shared<OVMarketsOrderShareView>();
  view->image = image;
  view->postionModel = postionModel;
  view->inviteUrl = inviteUrl;
  view->p_setupViews();
  return view;
}

void OVMarketsOrderShareView::p_setupViews() {
  centerContainerView = std::make_shared<ui::View>();
  addSubview(centerContainerView);
  const double s = ov_buildSharePosterCard(*this, *centerContainerView, image, inviteUrl);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string desc = postionModel ? postionModel->symbolDesc : "";
  const std::string head = OVMarketsUtil::sideStringWithDirection(postionModel ? postionModel->openDirection : "") + " " +
                           (postionModel ? postionModel->symbol : "") + "\n";
  ui::TextAttributes whole;
  whole.font = ui::Font::systemFont(16 * s, ui::FontWeight::Medium);
  whole.foregroundColor = theme.titleColor;
  ui::AttributedString text(head + desc, whole);
  if (!desc.empty()) {
    ui::TextAttributes small;
    small.font = ui::Font::systemFont(12 * s);
    small.foregroundColor = theme.subTitleColor;
    text.setAttributes({head.size(), desc.size()}, small);
  }
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setNumberOfLines(2);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setAttributedText(text);
  const double cardWidth = centerContainerView->bounds().size.width;
  const double width = std::min(cardWidth, titleLabel->sizeThatFits({cardWidth, 44 * s}).width);
  titleLabel->setFrame({{(cardWidth - width) / 2, 0}, {width, 44 * s}});
  centerContainerView->addSubview(titleLabel);
}
