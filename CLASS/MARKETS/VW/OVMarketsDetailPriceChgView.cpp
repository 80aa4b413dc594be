#include "MARKETS/VW/OVMarketsDetailPriceChgView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/VW/OVMarketsDayChange.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <cstdlib>

using A = ui::LayoutAttribute;

namespace {

int64_t riseOfNumber(const std::string& text) {
  const double v = std::strtod(text.c_str(), nullptr);
  return v > 0 ? 1 : v < 0 ? 2 : 0;
}

void showFigure(OVTitleValueNewView& cell, const std::string& percent, int64_t rise) {
  cell.titleLabel()->setText(ov_percentChangeText(percent));
  cell.titleLabel()->setTextColor(OVMarketsUtil::textColorWithRise(rise));
}

}  // namespace

std::shared_ptr<OVMarketsDetailPriceChgView> OVMarketsDetailPriceChgView::init() {
  auto view = std::make_shared<OVMarketsDetailPriceChgView>();
  view->p_setupViews();
  OVMarketsSocket::sharedInstance().addDelegate(view);
  return view;
}

OVMarketsDetailPriceChgView::~OVMarketsDetailPriceChgView() {
  // The socket holds listeners weakly, so a released block hears no more quotes.
  if (timer_) timer_->invalidate();
}

void OVMarketsDetailPriceChgView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double W = OVBasePopup::shorterScreenSide();
  setFrame({{0, 0}, {W, viewHeight()}});
  setBackgroundColor(theme.backgroundColor);
  auto self = shared_from_this();
  titleLabel = labelWithText(OVLocalizedString("Market_Detail_Chg"), ui::Font::systemFont(14, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  infoImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_info"));
  ov_addActionWithClosure(*infoImageView, [] {
    auto sheet = OVApplicationCommonTextSheetView::viewWithTitle(OVLocalizedString("Market_Detail_Chg"),
                                                                 OVLocalizedString("Market_Detail_Chg_Desc"));
    sheet->ov_showSheetPopupOn(OVRouter::currentViewController());
  });
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor_new);
  setCorner(*container, 4);
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleLabel), ui::ViewPtr(infoImageView), container}) addSubview(v);
  auto cell = [&](const std::string& caption) {
    auto c = OVTitleValueView::initWithDirection<OVTitleValueNewView>(1, "--", OVCommon::numberFontWithFontName("Roboto-Medium", 16),
                                                    theme.subTitleColor_new_lighter, ui::TextAlignment::Center, caption,
                                                    ui::Font::systemFont(12), theme.subTitleColor_new, ui::TextAlignment::Center);
    c->setSpacing(4);
    container->addSubview(c);
    return c;
  };
  five_minutes = cell("5 " + OVLocalizedString("Minutes"));
  sixty_minutes = cell("60 " + OVLocalizedString("Minutes"));
  today = cell(OVLocalizedString("Calendar_Today"));
  const double cellW = (W - 62) / 3;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.top().equalTo(self).offset(10);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*infoImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(5);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(10);
    m.height().equalTo(66);
  });
  ui::makeConstraints(*five_minutes, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(cellW);
    m.left().equalTo(container).offset(8);
    m.centerY().equalTo(container);
  });
  ui::makeConstraints(*sixty_minutes, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(cellW);
    m.center().equalTo(container);
  });
  ui::makeConstraints(*today, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(cellW);
    m.right().equalTo(container).offset(-8);
    m.centerY().equalTo(container);
  });
}

void OVMarketsDetailPriceChgView::setRiseFallList(std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>> list) {
  riseFallList = std::move(list);
  if (riseFallList.size() != 3) return;
  const std::shared_ptr<OVTitleValueNewView> cells[3] = {five_minutes, sixty_minutes, today};
  for (size_t i = 0; i < 3; ++i) {
    const std::string v = riseFallList[i] ? riseFallList[i]->volatility : "";
    showFigure(*cells[i], mx_decimalWithType(2, v, "100").value_or("0"), riseOfNumber(v));
  }
}

const std::shared_ptr<foundation::Timer>& OVMarketsDetailPriceChgView::timer() {
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(kRefreshSeconds, true, [weak](foundation::Timer&) {
      if (auto self = weak.lock()) self->requestRiseFallList();
    });
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return timer_;
}

void OVMarketsDetailPriceChgView::setModel(const std::shared_ptr<OVMarketsSymbolDetailNewModel>& m) {
  model = m;
  setRiseFallList(m ? m->u_priceRiseFallList : std::vector<std::shared_ptr<OVMarketsSymbolPriceUpDownModel>>{});
  // One rhythm only: the old timer goes for good, the new one asks at once and then every minute.
  if (timer_) timer_->invalidate();
  timer_.reset();
  timer()->setFireDate(foundation::Timer::distantPast);
}

void OVMarketsDetailPriceChgView::requestRiseFallList() {
  if (!model || model->symbolCode.empty()) return;
  auto weak = foundation::weakSelf(this);
  OVMarketsNetwork::getRiseFallListWithModelClass(OVModelClass::of<OVMarketsSymbolPriceUpDownModel>(), model->symbolCode,
                                                  [weak](const OVResponse& r) {
                                                    auto self = weak.lock();
                                                    if (!self || r.responseCode != 200) return;
                                                    self->setRiseFallList(r.models<OVMarketsSymbolPriceUpDownModel>());
                                                    if (self->onRiseFallListBlock) self->onRiseFallListBlock(self->riseFallList);
                                                  });
}

void OVMarketsDetailPriceChgView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!model || model->symbolCode.empty() || quote.s != model->symbolCode) return;
  const std::string close = model->symbolTradeDetailsDTO ? model->symbolTradeDetailsDTO->c : "";
  const OVMarketsDayChange day = ov_dayChangeOfBid(quote.b, close);
  showFigure(*today, day.percent, riseOfNumber(day.percent));
}
