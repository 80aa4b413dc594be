#include "MARKETS/VW/OVMarketsSettingExampleView.h"

#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <string>
#include <vector>

using quoterow::p;
using A = ui::LayoutAttribute;

namespace {

ui::Color hex(const char* text) { return ui::Color::hexOr(text, ui::Color::clear()); }

const std::vector<std::string>& sampleLine() {
  static const std::vector<std::string> values{
      "1.00372", "1.00379", "1.00362", "1.00369", "1.00385", "1.00361", "1.00356", "1.00340", "1.00346", "1.00337",
      "1.00337", "1.00342", "1.00347", "1.00371", "1.00349", "1.00366", "1.00363", "1.00361", "1.00380", "1.00377",
      "1.00380", "1.00370", "1.00379", "1.00389", "1.00387", "1.00391", "1.00400", "1.00408", "1.00412", "1.00407"};
  return values;
}

// "25." small, "85" large, "8" small and raised: the look of a live price.
ui::AttributedString samplePrice(const ui::Color& color) {
  const auto part = [&](double size, double raise) {
    ui::TextAttributes a;
    a.font = ui::Font::boldSystemFont(size);
    a.foregroundColor = color;
    a.baselineOffset = raise;
    return a;
  };
  ui::AttributedString text("25.", part(12, 0));
  text.append("85", part(20, 0));
  text.append("8", part(12, 5));
  return text;
}

std::shared_ptr<ui::Label> caption(const std::string& text, ui::FontWeight weight, double radius) {
  auto l = labelWithText(text, ui::Font::systemFont(10, weight), hex("4D5484"), ui::TextAlignment::Center);
  l->setBackgroundColor(hex("D7E1F4"));
  l->setCornerRadius(radius);
  l->setClipsToBounds(true);
  return l;
}

}  // namespace

std::shared_ptr<OVMarketsSettingExampleView> OVMarketsSettingExampleView::init() {
  auto view = std::make_shared<OVMarketsSettingExampleView>();
  view->p_setupViews();
  return view;
}

void OVMarketsSettingExampleView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  std::weak_ptr<OVMarketsSettingExampleView> weak =
      std::static_pointer_cast<OVMarketsSettingExampleView>(shared_from_this());
  settingsToken_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kQuotationSettingChangedNotification, [weak](const auto&) {
        if (auto self = weak.lock()) self->p_reload();
      });
  const double W = quoterow::shorterSide();
  setFrame({0, 0, W, 25 + W * 82 / 375});
  setBackgroundColor(theme.backgroundColor_new);

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(4.5);
  container->setClipsToBounds(true);
  addSubview(container);
  auto self = shared_from_this();
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(self).offset(10);
    m.left().equalTo(self).offset(p(15));
    m.right().equalTo(self).offset(-p(15));
    m.height().equalTo(p(82));
  });

  titleL = std::make_shared<ui::Label>();
  titleL->setBackgroundColor(hex("D7E1F4"));
  titleL->setCornerRadius(3);
  titleL->setClipsToBounds(true);
  updateTimeL = caption(OVLocalizedString("Deal_Setting_Update_Time"), ui::FontWeight::Medium, 3);
  lineImageV = OVMarketsLineView::initWithFrame({});
  lineImageV->setBackgroundColor(hex("D7E1F4"));
  riseFallL = caption(OVLocalizedString("Deal_Setting_RiseFall"), ui::FontWeight::Semibold, 3);
  riseFallL->setHidden(true);
  const auto priceBox = [&](const ui::Color& fill) {
    auto l = std::make_shared<ui::Label>();
    l->setAttributedText(samplePrice(ui::Color::whiteColor()));
    l->setTextAlignment(ui::TextAlignment::Center);
    l->setBackgroundColor(fill);
    l->setCornerRadius(3);
    l->setClipsToBounds(true);
    return l;
  };
  bidL = priceBox(theme.increasePriceColor);
  askL = priceBox(theme.decreasePriceColor);
  spreadL = caption("19", ui::FontWeight::Medium, 2);
  maxL = caption(OVLocalizedString("Deal_Setting_Max"), ui::FontWeight::Medium, 3);
  minL = caption(OVLocalizedString("Deal_Setting_Min"), ui::FontWeight::Medium, 3);
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleL), ui::ViewPtr(updateTimeL), ui::ViewPtr(lineImageV),
                               ui::ViewPtr(riseFallL), ui::ViewPtr(bidL), ui::ViewPtr(askL), ui::ViewPtr(spreadL),
                               ui::ViewPtr(maxL), ui::ViewPtr(minL)})
    container->addSubview(v);

  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(p(12));
    m.top().equalTo(container).offset(p(15));
    m.size().equalTo(ui::Size{p(55), p(24)});
  });
  ui::makeConstraints(*updateTimeL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(titleL, A::Bottom)).offset(8);
    m.left().equalTo(titleL);
    m.size().equalTo(ui::Size{p(70), p(16)});
  });
  ui::makeConstraints(*lineImageV, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(updateTimeL, A::Right)).offset(p(15));
    m.top().equalTo(titleL).offset(p(4));
    m.size().equalTo(ui::Size{p(70), p(38)});
  });
  ui::makeConstraints(*riseFallL, [&](ui::ConstraintMaker& m) {
    m.left().width().centerY().equalTo(lineImageV);
    m.height().equalTo(16);
  });
  ui::makeConstraints(*askL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(container).offset(-p(8));
    m.top().equalTo(container).offset(p(18));
    m.size().equalTo(ui::Size{p(60), p(27)});
  });
  ui::makeConstraints(*bidL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(askL, A::Left)).offset(-p(12));
    m.top().width().height().equalTo(askL);
  });
  ui::makeConstraints(*spreadL, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(askL, A::Left)).offset(p(5));
    m.centerY().equalTo(askL);
    m.size().equalTo(ui::Size{p(22), p(13)});
  });
  ui::makeConstraints(*maxL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(bidL, A::Bottom)).offset(3);
    m.centerX().equalTo(bidL);
    m.size().equalTo(ui::Size{p(49), p(16)});
  });
  ui::makeConstraints(*minL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(maxL);
    m.centerX().equalTo(askL);
    m.size().equalTo(maxL);
  });
  lineImageV->setValues(sampleLine());
  p_reload();
}

void OVMarketsSettingExampleView::p_reload() {
  const auto& settings = OVMaketsSettingManager::shared();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  spreadL->setHidden(!settings.showSpread);
  if (settings.showColor) {
    bidL->setBackgroundColor(theme.increasePriceColor);
    askL->setBackgroundColor(theme.decreasePriceColor);
    bidL->setAttributedText(samplePrice(ui::Color::whiteColor()));
    askL->setAttributedText(samplePrice(ui::Color::whiteColor()));
  } else {
    bidL->setBackgroundColor(ui::Color::clear());
    askL->setBackgroundColor(ui::Color::clear());
    bidL->setAttributedText(samplePrice(theme.increasePriceColor));
    askL->setAttributedText(samplePrice(theme.decreasePriceColor));
  }
  for (const auto& l : {bidL, askL}) l->setTextAlignment(ui::TextAlignment::Center);
  maxL->setHidden(!settings.showPrice);
  minL->setHidden(!settings.showPrice);
  layoutIfNeeded();
  if (!settings.showDesc && !settings.showUpdateTime) {
    updateTimeL->setHidden(true);
    riseFallL->setHidden(true);
    lineImageV->setHidden(true);
    return;
  }
  updateTimeL->setHidden(false);
  if (settings.showDesc) {
    updateTimeL->setText(OVLocalizedString("Deal_Setting_Detail"));
    riseFallL->setHidden(false);
  } else {
    riseFallL->setHidden(true);
  }
  if (settings.showUpdateTime) {
    updateTimeL->setText(OVLocalizedString("Deal_Setting_Update_Time"));
    lineImageV->setHidden(false);
  } else {
    lineImageV->setHidden(true);
  }
}
