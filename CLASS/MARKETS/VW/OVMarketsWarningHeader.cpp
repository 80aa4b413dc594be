#include "MARKETS/VW/OVMarketsWarningHeader.h"

#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVMarketsWarningHeader> OVMarketsWarningHeader::create() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  auto header = std::make_shared<OVMarketsWarningHeader>();
  header->setFrame({0, 0, w, 60});
  header->setBackgroundColor(ui::Color::whiteColor());
  auto band = std::make_shared<ui::View>(ui::Rect{0, 55, w, 5});
  band->setBackgroundColor(warningBandColor());
  header->addSubview(band);
  header->titleL = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor,
                                 ui::Color::clear(), ui::TextAlignment::Left);
  header->titleL->setFrame({15, 8, w - 30, 19});
  header->addSubview(header->titleL);
  header->priceL = labelWithText("", ui::Font::systemFont(13), theme.subTitleColor, ui::Color::clear(),
                                 ui::TextAlignment::Left);
  header->priceL->setFrame({15, 32, w - 30, 17});
  header->addSubview(header->priceL);
  return header;
}

void OVMarketsWarningHeader::setModel(std::shared_ptr<OVMarketsSymbolModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  titleL->setText(model_->symbolCode);
  auto price = [](const OVQuotePriceText& text) { return text.empty() ? std::string("--") : text.text(); };
  ui::AttributedString line;
  line.append(OVLocalizedString("Market_Bid") + ": ", {.foregroundColor = theme.subTitleColor});
  line.append(price(model_->bid) + " ", {.foregroundColor = OVMarketsUtil::textColorWithRise(model_->bidRiseType)});
  line.append(OVLocalizedString("Market_Ask") + ": ", {.foregroundColor = theme.subTitleColor});
  line.append(price(model_->ask), {.foregroundColor = OVMarketsUtil::textColorWithRise(model_->askRiseType)});
  priceL->setAttributedText(line);
}
