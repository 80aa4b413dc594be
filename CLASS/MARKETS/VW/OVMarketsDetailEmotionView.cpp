#include "MARKETS/VW/OVMarketsDetailEmotionView.h"

#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/VW/OVMarketsDetailPriceChgView.h"
#include "MARKETS/VW/OVMarketsDetailPriceRangeView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMarketsDetailEmotionView> OVMarketsDetailEmotionView::init() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide();
  auto view = std::make_shared<OVMarketsDetailEmotionView>();
  view->setFrame({{0, 0}, {W, viewHeight()}});
  view->setBackgroundColor(theme.backgroundColor);
  view->titleLabel = labelWithText(OVLocalizedString("Market_Detail_Emotion"), ui::Font::systemFont(14, ui::FontWeight::Semibold),
                                   theme.titleColor_new, ui::TextAlignment::Left);
  view->titleLabel->setFrame({{15, 10}, {W - 30, 18}});
  view->progressView = OVAskBidChooseProgress::init();
  view->progressView->setFrame({{0, viewHeight() - OVAskBidChooseProgress::kHeight}, {W, OVAskBidChooseProgress::kHeight}});
  view->addSubview(view->titleLabel);
  view->addSubview(view->progressView);
  return view;
}

double OVMarketsDetailEmotionPriceView::viewHeight() {
  return OVMarketsDetailEmotionView::viewHeight() + kGap + OVMarketsDetailPriceChgView::viewHeight() + kGap +
         OVMarketsDetailPriceRangeView::viewHeight();
}

std::shared_ptr<OVMarketsDetailEmotionPriceView> OVMarketsDetailEmotionPriceView::init() {
  const double W = OVBasePopup::shorterScreenSide();
  auto view = std::make_shared<OVMarketsDetailEmotionPriceView>();
  view->setFrame({{0, 0}, {W, viewHeight()}});
  view->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  view->emotionView = OVMarketsDetailEmotionView::init();
  view->chgView = OVMarketsDetailPriceChgView::init();
  view->rangeView = OVMarketsDetailPriceRangeView::init();
  double y = 0;
  for (const ui::ViewPtr& block : {ui::ViewPtr(view->emotionView), ui::ViewPtr(view->chgView), ui::ViewPtr(view->rangeView)}) {
    block->setFrame({{0, y}, block->frame().size});
    view->addSubview(block);
    y += block->frame().size.height + kGap;
  }
  std::weak_ptr<OVMarketsDetailPriceRangeView> range = view->rangeView;
  view->chgView->onRiseFallListBlock = [range](const auto& list) {
    if (auto r = range.lock()) r->updateRecentWindows(list);
  };
  return view;
}

void OVMarketsDetailEmotionPriceView::setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) {
  if (!m) return;
  model = m;
  emotionView->setModel(m);
  chgView->setModel(m);
  rangeView->setModel(m);
}
