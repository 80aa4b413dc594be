#include "MARKETS/VW/OVMarketsChangeCell.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

using A = ui::LayoutAttribute;

OV_REGISTER_TABLE_CELL(OVMarketsChangeCell);
OV_REGISTER_HEADER_FOOTER(OVMarketsChangeSectionHeader);

namespace {

std::shared_ptr<ui::Label> label(const ui::Font& font, const ui::Color& color, ui::TextAlignment align) {
  return labelWithText("", font, color, align);
}

}  // namespace

void OVMarketsChangeCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  watchButton = std::make_shared<ui::Button>();
  watchButton->setImage(ui::Image::named("icon_add_star"), ui::ControlStateNormal);
  watchButton->setImage(ui::Image::named("icon_minus_star"), ui::ControlStateSelected);
  watchButton->setAccessibilityLabel(OVLocalizedString("Market_WatchList"));
  std::weak_ptr<OVMarketsChangeCell> weak = std::static_pointer_cast<OVMarketsChangeCell>(shared_from_this());
  ov_addEvent(*watchButton, ui::ControlEventTouchUpInside, [weak](ui::Button& star) {
    auto self = weak.lock();
    if (!self || !self->model) return;
    // The watch list is the user's: logged out, the star asks for log-in and stays as it was.
    if (!OVCustomerManager::sharedManager().isLogin()) {
      OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
      return;
    }
    auto& markets = OVMarketsManager::sharedInstance();
    const std::string code = self->model->symbolCode;
    if (star.isSelected())
      markets.removeWatch(code, nullptr);
    else
      markets.addWatch(code, nullptr);
    // What the list now holds: a code outside the catalogue stays unwatched.
    star.setSelected(markets.isWatchedWithSymbolCode(code));
  });
  content->addSubview(watchButton);
  titleLabel = label(ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor_new, ui::TextAlignment::Left);
  content->addSubview(titleLabel);
  priceLabel = label(OVCommon::numberFontWithFontName("Roboto-Medium", 14), theme.titleColor_new, ui::TextAlignment::Right);
  content->addSubview(priceLabel);
  chgLabel = label(OVCommon::numberFontWithFontName("Roboto-Regular", 12), theme.titleColor_new, ui::TextAlignment::Right);
  content->addSubview(chgLabel);
  auto star = watchButton;
  auto price = priceLabel;
  ui::makeConstraints(*watchButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.centerY().equalTo(content);
    m.size().equalTo(ui::Size{20, 20});
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(star, A::Right)).offset(10);
    m.centerY().equalTo(content);
  });
  ui::makeConstraints(*priceLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-15);
    m.top().equalTo(content).offset(8);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(price, A::Right));
    m.top().equalTo(ui::anchor(price, A::Bottom)).offset(2);
    m.height().equalTo(16);
  });
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVMarketsChangeCell>(shared_from_this()));
}

void OVMarketsChangeCell::setModel(const std::shared_ptr<OVMarketsSymbolModel>& m) {
  model = m;
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  watchButton->setSelected(OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(model->symbolCode));
  titleLabel->setText(model->symbolCode);
  priceLabel->setText(model->bid.text());
  const bool moved = model->bidRiseType == 1 || model->bidRiseType == 2;
  priceLabel->setTextColor(moved ? OVMarketsUtil::textColorWithRise(model->bidRiseType) : theme.titleColor_new);
  const std::string change = model->u_amplitude();
  chgLabel->setText(change);
  chgLabel->setTextColor(OVMarketsUtil::currencyColor(std::string_view(change), OVMarketsUtil::priceTextColors(), theme.titleColor_new));
}

void OVMarketsChangeCell::setSelectFlag(bool flag) {
  selectFlag = flag;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(flag ? theme.backgroundColor_new : theme.backgroundColor);
}

void OVMarketsChangeCell::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (!model || quote.s != model->symbolCode) return;
  model->syncAsk(quote.a, quote.b);
  setModel(model);
}

void OVMarketsChangeSectionHeader::p_setupViews() {
  OVApplicationBaseTableViewHeaderFooterView::p_setupViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  leftLabel = label(ui::Font::systemFont(11), theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  leftLabel->setText(OVLocalizedString("Market_Product"));
  rightLabel = label(ui::Font::systemFont(11), theme.subTitleColor_new_lighter, ui::TextAlignment::Right);
  rightLabel->setText(OVLocalizedString("Deal_Price") + "/" + OVLocalizedString("Deal_Change"));
  content->addSubview(leftLabel);
  content->addSubview(rightLabel);
  ui::makeConstraints(*leftLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.centerY().equalTo(content);
  });
  ui::makeConstraints(*rightLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-15);
    m.centerY().equalTo(content);
  });
}
