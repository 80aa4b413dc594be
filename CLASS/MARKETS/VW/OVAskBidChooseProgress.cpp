#include "MARKETS/VW/OVAskBidChooseProgress.h"

#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"


namespace {
constexpr double kCap = 8, kMargin = 15;

std::string shareText(float rate, const char* key) {
  return ov_percentText(double(rate) * 100.0) + " " + OVLocalizedString(key);
}
}  // namespace

std::shared_ptr<OVAskBidChooseProgress> OVAskBidChooseProgress::init() {
  auto view = std::make_shared<OVAskBidChooseProgress>();
  view->p_setupViews();
  return view;
}

void OVAskBidChooseProgress::p_setupViews() {
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(ui::Color::whiteColor());
  const ui::Color sell = OVMarketsUtil::colorForSide(1), buy = OVMarketsUtil::colorForSide(0);
  // The shares are words on the white ground: the sides' text tones; the bars keep the side colours.
  const auto tone = [](const ui::Color& c) { return OVApplicationThemeManager::textToneOn(c, ui::Color::whiteColor()); };
  bidL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Semibold), tone(sell), ui::TextAlignment::Left);
  askL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Semibold), tone(buy), ui::TextAlignment::Right);
  auto solid = [](const ui::Color& c) {
    auto v = std::make_shared<ui::View>();
    v->setBackgroundColor(c);
    return v;
  };
  leftCap_ = solid(sell), bidV = solid(sell), rightCap_ = solid(buy), askV = solid(buy);
  centerImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_seperator"));
  for (const ui::ViewPtr& v : {ui::ViewPtr(bidL), ui::ViewPtr(askL), leftCap_, bidV, rightCap_, askV, ui::ViewPtr(centerImageView)})
    addSubview(v);
  layoutSubviews();
  mx_addRoundedCorners(*leftCap_, ui::CornerTopLeft | ui::CornerBottomLeft, {2, 2});
  mx_addRoundedCorners(*rightCap_, ui::CornerTopRight | ui::CornerBottomRight, {2, 2});
  updateWithBidRate(0, 0);
}

double OVAskBidChooseProgress::trackLength() const { return bounds().size.width - 2 * kMargin - 2 * kCap; }

void OVAskBidChooseProgress::updateWithBidRate(float bid, float ask) {
  if (bid == 0 && ask == 0) bid = ask = 0.5f;
  bidRate = bid, askRate = ask;
  bidL->setText(shareText(bidRate, "Deal_Sell"));
  askL->setText(shareText(askRate, "Deal_Buy"));
  layoutSubviews();
}

void OVAskBidChooseProgress::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width, T = trackLength();
  bidL->setFrame({{kMargin, 8}, {w / 2 - kMargin, 17}});
  askL->setFrame({{w / 2, 8}, {w / 2 - kMargin, 17}});
  const double y = 8 + 17 + 4;
  leftCap_->setFrame({{kMargin, y}, {kCap, kCap}});
  rightCap_->setFrame({{w - kMargin - kCap, y}, {kCap, kCap}});
  const double bidW = double(bidRate) * T, askW = double(askRate) * T;
  bidV->setFrame({{kMargin + kCap, y}, {bidW, kCap}});
  askV->setFrame({{w - kMargin - kCap - askW, y}, {askW, kCap}});
  centerImageView->setFrame({{kMargin + kCap + bidW - 19.0 / 2, y}, {19, kCap}});
}
