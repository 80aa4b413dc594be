#include "TRADE/VW/OVTradeCardCell.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/OVTradeCardText.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

void OVTradeCardCell::p_addCardHead() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor_new);
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  addLongPressToShowQuickTranscationWithBlock(*contentView(), [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self) return std::nullopt;
    const auto shown = self->p_cardSymbol();
    if (!shown) return std::nullopt;
    return OVSymbolDirectionModel::modelWithSymbol(shown->symbol, OVMarketsUtil::sideWithDirection(shown->direction));
  });

  auto head = tradeCardHeader(*contentView());
  container = head.container;
  titleLabel = head.titleLabel;
  sideLabel = head.sideLabel;
}

void OVTradeCardCell::p_addCardFoot(const ui::ViewPtr& stopsBelow, std::optional<double> stopsHeight,
                                    const std::string& settingTitle) {
  auto weak = foundation::weakSelf(this);
  auto stops = tradeCardStopLabels(*container, stopsBelow, stopsHeight);
  slLabel = stops.slLabel;
  tpLabel = stops.tpLabel;

  auto foot = tradeCardFooter(
      *container, slLabel, settingTitle,
      [weak](ui::Button& b) {
        if (auto self = weak.lock()) self->p_onCloseAction(b);
      },
      [weak](ui::Button& b) {
        if (auto self = weak.lock()) self->p_onSettingAction(b);
      });
  line = foot.line;
  closeButton = foot.closeButton;
  settingButton = foot.settingButton;
  timeLabel = foot.timeLabel;

  for (ui::View* tappable : {static_cast<ui::View*>(titleLabel.get()), static_cast<ui::View*>(sideLabel.get())}) {
    tappable->setUserInteractionEnabled(true);
    ov_addActionWithClosure(*tappable, [weak] {
      if (auto self = weak.lock()) self->p_openSymbol();
    });
  }
}

void OVTradeCardCell::p_showStops(const std::string& sl, const std::string& tp) {
  slLabel->setAttributedText(tradeCardStopLine("Position_SL", sl));
  tpLabel->setAttributedText(tradeCardStopLine("Position_TP", tp));
}

void OVTradeCardCell::p_showTime(double time) {
  if (shownTime_ && *shownTime_ == time) return;
  shownTime_ = time;
  timeLabel->setText(timeSpane(time));
}

void OVTradeCardCell::p_openSymbol() {
  const auto shown = p_cardSymbol();
  if (!shown) return;
  OVMarketsUtil::pushQuotationDetailWithParams({{"symbolCode", shown->symbol}, {"desc", shown->symbolDesc}});
}
