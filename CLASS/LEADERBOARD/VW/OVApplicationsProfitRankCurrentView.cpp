#include "LEADERBOARD/VW/OVApplicationsProfitRankCurrentView.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>

namespace {

// The bar's grey-blue is light: white on it does not read, so its texts take darker tones.
ui::Color barColour() { return ui::Color::hexOr("ACBAC2", OVApplicationThemeManager::sharedManager().subTitleColor); }
ui::Color barText() { return ui::darkenedToContrast(ui::Color::whiteColor(), barColour(), ui::kTextContrast); }

// A number over its caption.
std::shared_ptr<OVTitleValueNewView> figure(const char* captionKey, const ui::Color& numberColour) {
  auto view = OVTitleValueView::initWithDirection<OVTitleValueNewView>(
      1, "", OVCommon::numberFontWithFontName("Roboto-Medium", 13), numberColour, ui::TextAlignment::Center,
      OVLocalizedString(captionKey), ui::Font::systemFont(12), barText(), ui::TextAlignment::Center);
  view->setSpacing(4);
  return view;
}

// A number-over-caption pair as high as its texts, centred in the line.
void centreInLine(OVTitleValueNewView& block) {
  const ui::Rect f = block.frame();
  const double line = OVApplicationsProfitRankCurrentView::kHeight;
  const double h = std::min(line, block.intrinsicContentSize().height);
  if (h > 0) block.setFrame({{f.minX(), (line - h) / 2}, {f.width(), h}});
}

}  // namespace

std::shared_ptr<OVApplicationsProfitRankCurrentView> OVApplicationsProfitRankCurrentView::create() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = std::make_shared<OVApplicationsProfitRankCurrentView>();
  const double margin = theme.xPadding;
  const double w = OVMasterRankHeaderView::screenWidth() - 2 * margin;
  view->setFrame({{0, 0}, {w, kHeight}});
  view->setBackgroundColor(barColour());
  view->setCornerRadius(13);
  view->setClipsToBounds(true);

  view->avatarImageView = std::make_shared<ui::ImageView>();
  view->avatarImageView->setFrame({{margin, (kHeight - 34) / 2}, {34, 34}});
  view->avatarImageView->setCornerRadius(17);
  view->avatarImageView->setClipsToBounds(true);
  view->avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  view->addSubview(view->avatarImageView);

  const double nameX = margin + 34 + 6;
  view->nickNameLabel = std::make_shared<ui::Label>(ui::Rect{{nameX, 0}, {70, kHeight}});
  view->nickNameLabel->setFont(ui::Font::systemFont(12));
  view->nickNameLabel->setTextColor(barText());
  view->nickNameLabel->setNumberOfLines(1);
  view->addSubview(view->nickNameLabel);

  const double lineX = nameX + 70 + 6;
  auto line = std::make_shared<ui::View>(ui::Rect{{lineX, (kHeight - 20) / 2}, {1, 20}});
  line->setBackgroundColor(theme.separatorColor_new);
  view->addSubview(line);

  // The two blocks share what is left, 15 apart, the rank block ending at the margin.
  const double blocksX = lineX + 1 + 15;
  const double blockWidth = (w - margin - blocksX - 15) / 2;
  view->profitView = figure("Profit_Value_Today", barText());
  view->profitView->setFrame({{blocksX, 0}, {blockWidth, kHeight}});
  view->rankView = figure("Ranking_Mine", theme.mainTextColorOn(barColour()));
  view->rankView->setFrame({{blocksX + blockWidth + 15, 0}, {blockWidth, kHeight}});
  view->addSubview(view->profitView);
  view->addSubview(view->rankView);
  // Before an answer: the captions over empty numbers, no avatar.
  view->profitView->setTitle("", OVLocalizedString("Profit_Value_Today"));
  view->rankView->setTitle("", OVLocalizedString("Ranking_Mine"));
  centreInLine(*view->profitView);
  centreInLine(*view->rankView);
  return view;
}

void OVApplicationsProfitRankCurrentView::setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& line) {
  model = line;
  ov_setImageWithURL(avatarImageView, line ? line->profilePhoto : std::string(), ui::Image::named("icon_avatar_default"));
  nickNameLabel->setText(line ? line->nickname : std::string());
  profitView->setTitle(OVMarketsUtil::currencyString(line ? line->profit : std::string()),
                       OVLocalizedString("Profit_Value_Today"));
  rankView->setTitle(line ? line->ranking : std::string(), OVLocalizedString("Ranking_Mine"));
  centreInLine(*profitView);
  centreInLine(*rankView);
}
